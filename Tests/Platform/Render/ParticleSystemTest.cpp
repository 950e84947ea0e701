/*
 * Runs particle systems for a counted number of frames and checks how many particles live, where
 * they are and what they look like. Most tests take a silenced system from one helper, give it a
 * burst or a rate, call Play, step the engine and then read the particles back. Frame counts stand
 * for times at 60 frames a second, so 30 steps are half a second. One test keeps the component's
 * own defaults to check that it starts by itself, and another reads rendered pixels instead of
 * particle data.
 */
#include <cmath>
#include <string>
#include <glm/geometric.hpp>
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// A seeded system that emits only what the test asks for; 60 frames make a second.
ParticleSystem* MakeSystem(Node* parent = nullptr, uint32_t seed = 7) {
    Node* node = Node::Create("Particles", parent);
    auto* ps = node->AddComponent<ParticleSystem>();
    // A new component is already playing once it is added, so it is stopped and emptied before
    // anything is configured.
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->SetUseAutoRandomSeed(false);
    ps->SetRandomSeed(seed);
    ps->SetRateOverTime(0);
    ps->SetLoop(false);
    ps->SetDuration(1.0f);
    // Longer than the tests that keep it run, so a count there changes only through emission, not
    // through deaths.
    ps->SetStartLifetime(10.0f);
    return ps;
}

// Keeps the order of the particle list, and the vectors are compared exactly, so two systems are
// equal only if they hold the same particles in the same order.
std::vector<glm::vec3> Positions(const ParticleSystem& ps) {
    std::vector<glm::vec3> out;
    for (const auto& p : ps.GetParticles()) out.push_back(p.position);
    return out;
}

}  // namespace

TEST(ParticleSystem, BurstsEmitTheirCountAtTheirTimes) {
    struct Case {
        const char* label;
        // Each burst is its time in seconds, its count, its number of cycles and the interval
        // between them: {0, 2, 3, 0.1f} gives 2 particles at 0, 0.1 and 0.2 s, 6 in all.
        std::vector<ParticleBurst> bursts;
        bool loop;
        float duration;
        int frames;
        int expected;
    };
    // The looping case runs 66 frames, 1.1 s, with a cycle of 0.5 s: bursts of 5 come at 0, 0.5
    // and 1.0 s, which makes 15. The burst at 0.5 s is due at frame 30, so 20 frames see nothing
    // and 40 see all 8.
    const Case cases[] = {
        {"one burst at the start", {{0, 25, 1, 0.01f}}, false, 1.0f, 1, 25},
        {"a later burst waits", {{0.5f, 8, 1, 0.01f}}, false, 1.0f, 20, 0},
        {"a later burst comes", {{0.5f, 8, 1, 0.01f}}, false, 1.0f, 40, 8},
        {"cycles repeat at the interval", {{0, 2, 3, 0.1f}}, false, 1.0f, 21, 6},
        {"a burst past the duration never comes", {{1.5f, 8, 1, 0.01f}}, false, 1.0f, 120, 0},
        {"a looping system bursts every cycle", {{0, 5, 1, 0.01f}}, true, 0.5f, 66, 15},
    };
    for (const Case& c : cases) {
        // Each case gets its own engine, so no system from an earlier case is stepped along with
        // this one.
        Engine engine;
        ParticleSystem* ps = MakeSystem();
        ps->SetBursts(c.bursts);
        ps->SetLoop(c.loop);
        ps->SetDuration(c.duration);
        ps->Play();
        engine.Step(c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.label;
    }
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetimeAndTheSystemStops) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->SetBursts({{0, 10, 1, 0.01f}});
    ps->SetStartLifetime(0.5f);
    ps->SetDuration(0.2f);
    ps->Play();
    engine.Step(24);  // 0.4 s
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FALSE(ps->isEmitting()) << "past its duration";
    EXPECT_TRUE(ps->isPlaying()) << "while particles live";
    engine.Step(12);  // 0.6 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // Lifetimes picked in a range end one by one.
    ps->SetStartLifetime({0.2f, 1.0f});
    ps->Play();
    // Half a second lies inside the range of 0.2 to 1 s, so some of the ten have died and some
    // still live.
    engine.Step(30);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 10);
    for (const auto& p : ps->GetParticles()) {
        // The step that emits a particle does not age it, so after 30 steps a survivor is 29
        // frames old and its lifetime cannot be shorter than that.
        EXPECT_GE(p.lifetime, 29.0f / 60.0f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
}

TEST(ParticleSystem, RateOverTimeAndMaxParticles) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->SetRateOverTime(30);
    ps->Play();
    engine.Step(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    engine.Step(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1) << "nothing after the duration";

    ParticleSystem* capped = MakeSystem();
    capped->SetMaxParticles(12);
    capped->SetBursts({{0, 50, 1, 0.01f}});
    capped->Play();
    engine.Step();
    EXPECT_EQ(capped->particleCount(), 12);
    // The burst of 50 is still set, so a count of zero shows that the switch holds back bursts
    // too.
    capped->SetEmissionEnabled(false);
    capped->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    capped->Play();
    engine.Step();
    EXPECT_EQ(capped->particleCount(), 0) << "emission off";
}

TEST(ParticleSystem, TheSeedRepeatsEveryParticle) {
    Engine engine;
    // Calls Play last, so whatever concerns the seed has to be set before this runs.
    auto setup = [](ParticleSystem* ps) {
        ps->SetShapeType(ParticleSystemShapeType::Circle);
        ps->SetStartSpeed({1.0f, 3.0f});
        ps->SetStartSize({0.1f, 0.3f});
        ps->SetBursts({{0, 20, 1, 0.01f}});
        ps->Play();
    };
    ParticleSystem* a = MakeSystem(nullptr, 42);
    ParticleSystem* b = MakeSystem(nullptr, 42);
    ParticleSystem* c = MakeSystem(nullptr, 43);
    setup(a);
    setup(b);
    setup(c);
    // Every comparison below is made 10 frames after Play, because positions match only at equal
    // ages.
    engine.Step(10);
    ASSERT_EQ(a->particleCount(), 20);
    EXPECT_EQ(Positions(*a), Positions(*b)) << "same seed, same particles";
    EXPECT_NE(Positions(*a), Positions(*c)) << "another seed, other particles";

    // Playing again from a stop starts the same sequence.
    std::vector<glm::vec3> first = Positions(*a);
    a->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    a->Play();
    engine.Step(10);
    EXPECT_EQ(Positions(*a), first);

    ParticleSystem* autoSeeded = MakeSystem(nullptr, 42);
    autoSeeded->SetUseAutoRandomSeed(true);
    setup(autoSeeded);
    engine.Step(10);
    EXPECT_NE(Positions(*autoSeeded), first) << "an automatic seed differs";
}

TEST(ParticleSystem, ShapesGravityAndSimulationSpace) {
    Engine engine;
    ParticleSystem* cone = MakeSystem();
    cone->SetShapeType(ParticleSystemShapeType::Cone);
    cone->SetShapeAngle(20);
    cone->SetShapeRadius(0.5f);
    cone->SetStartSpeed(2.0f);
    cone->SetBursts({{0, 200, 1, 0.01f}});
    ParticleSystem* point = MakeSystem();
    point->SetShapeType(ParticleSystemShapeType::Point);
    point->SetStartSpeed(2.0f);
    point->SetBursts({{0, 200, 1, 0.01f}});
    cone->Play();
    point->Play();
    engine.Step();
    float widest = 0;
    for (const auto& p : cone->GetParticles()) {
        // The angle away from straight up, seen in the x-y plane: 0 is up, 90 sideways, 180 down.
        float angle = std::atan2(std::abs(p.velocity.x), p.velocity.y) * 180.0f / 3.14159265f;
        widest = std::max(widest, angle);
        // The emission radius plus the sideways travel of one frame at the widest angle: 0.5 + 2 *
        // sin(20°) / 60, about 0.511.
        EXPECT_LE(std::abs(p.position.x), 0.5f + 2.0f * std::sin(20.0f * 3.14159265f / 180.0f) / 60.0f + 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    EXPECT_LE(widest, 20.0f + 1e-3f);
    EXPECT_GT(widest, 15.0f) << "the spread is used";
    int downwards = 0;
    // Adds one for each particle heading down. An even spread of 200 gives about 100, and the
    // limits of 60 and 140 leave room for chance.
    for (const auto& p : point->GetParticles()) downwards += p.velocity.y < 0;
    EXPECT_GT(downwards, 60) << "a point sends particles every way";
    EXPECT_LT(downwards, 140);

    ParticleSystem* falling = MakeSystem();
    falling->SetStartSpeed(0.0f);
    falling->SetGravityModifier(1.0f);
    falling->SetBursts({{0, 1, 1, 0.01f}});
    falling->Play();
    // The first step only emits and the other 60 apply gravity. One step more or less would shift
    // the speed by about 0.16, well outside the tolerance.
    engine.Step(61);
    ASSERT_EQ(falling->particleCount(), 1);
    EXPECT_NEAR(falling->GetParticles()[0].velocity.y, -9.81f, 0.01f) << "one second of gravity";

    // World particles stay where they were emitted when the node moves; local ones move with it.
    ParticleSystem* world = MakeSystem();
    world->SetSimulationSpace(ParticleSystemSimulationSpace::World);
    world->SetStartSpeed(0.0f);
    world->SetShapeRadius(0.0f);
    world->transform()->SetLocalPosition({3, 0, 0});
    world->SetBursts({{0, 1, 1, 0.01f}});
    ParticleSystem* local = MakeSystem();
    local->SetStartSpeed(0.0f);
    local->SetShapeType(ParticleSystemShapeType::Point);
    local->transform()->SetLocalPosition({3, 0, 0});
    local->SetBursts({{0, 1, 1, 0.01f}});
    world->Play();
    local->Play();
    // Both particles must be emitted at x = 3 before the nodes move, or there would be nothing to
    // tell the two spaces apart.
    engine.Step();
    world->transform()->SetLocalPosition({-3, 0, 0});
    local->transform()->SetLocalPosition({-3, 0, 0});
    engine.Step();
    EXPECT_NEAR(world->GetParticles()[0].position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(world->bounds().center.x, world->GetParticles()[0].position.x, 1e-4f);
    // Bounds are in world space for both systems, so they show that the local particle followed
    // its node.
    EXPECT_NEAR(local->bounds().center.x, -3.0f, 1e-4f);
}

TEST(ParticleSystem, StopKeepsOrClearsAndPlayOnAwakeStarts) {
    Engine engine;
    Node* node = Node::Create("Auto");
    auto* ps = node->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "plays when enabled";
    engine.Step(30);
    EXPECT_GT(ps->particleCount(), 0) << "the default rate emits";
    int alive = ps->particleCount();
    ps->Stop();
    engine.Step();
    EXPECT_EQ(ps->particleCount(), alive) << "stop emitting keeps what lives";
    EXPECT_FALSE(ps->isEmitting());
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    // No step follows: the particles are there as soon as the call returns.
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "emit works while stopped";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(HeadlessRender, ParticlesDrawAsTintedQuadsThatFadeOverTheirLife) {
    MakeCamera();
    ParticleSystem* ps = MakeSystem();
    ps->SetParticleTexture(ParticleTexture::Square);
    ps->SetShapeType(ParticleSystemShapeType::Point);
    ps->SetStartSpeed(0.0f);
    ps->SetStartSize(1.0f);
    ps->SetStartLifetime(1.0f);
    ps->SetStartColor(Color::Red());
    ps->SetColorOverLifetime(Color::White(), Color::White().WithAlpha(0.0f));
    ps->SetSizeOverLifetime(1.0f, 0.5f);
    ps->SetBursts({{0, 1, 1, 0.01f}});
    ps->Play();
    Image fresh = Frame();
    EXPECT_TRUE(PixelIs(fresh, 200, 150, kRed)) << "red at the node";
    // One unit is 100 pixels, so the square covers x from 150 to 250 and this pixel lies just
    // inside its left edge.
    EXPECT_TRUE(PixelIs(fresh, 155, 150, kRed)) << "a unit wide";
    // The first frame emitted the particle at age 0; these 29 steps and the next Frame make 30,
    // half of its one-second life.
    engine().Step(29);
    Image half = Frame();  // age 0.5 s
    Color32 c = half.GetPixel(200, 150);
    EXPECT_NEAR(c.r, 128, 6) << "half faded";
    // Size runs from 1 to 0.5, so at half life it is 0.75 and the left edge has moved to about x =
    // 162: 155 is now outside and 170 still inside.
    EXPECT_TRUE(PixelIs(half, 155, 150, kBlack)) << "and shrunk to three quarters";
    EXPECT_NE(half.GetPixel(170, 150), kBlack);

    ps->SetParticleTexture(ParticleTexture::Star);
    // Clearing and playing again brings the burst back, so the next picture shows one new particle
    // and not the half-faded one.
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->DisableColorOverLifetime();
    ps->DisableSizeOverLifetime();
    ps->Play();
    Image star = Frame();
    EXPECT_TRUE(PixelIs(star, 200, 150, Color32(255, 0, 0, 255), 3)) << "star centre";
    EXPECT_TRUE(PixelIs(star, 155, 105, kBlack)) << "a star leaves the corners empty";

    // A sprite replaces the generated picture, tinted by the start colour.
    ps->SetSprite(Sprite::Create(Texture2D::Create(Image(2, 2, Color32(255, 255, 0, 255))), {0.5f, 0.5f}, 2.0f));
    // The tint multiplies each channel: yellow (255, 255, 0) times (1, 0.5, 1) gives (255, 128,
    // 0).
    ps->SetStartColor(Color(1, 0.5f, 1, 1));
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    Image sprite = Frame();
    // The same corner pixel that the star left black, now covered because the sprite fills its
    // square.
    EXPECT_TRUE(PixelIs(sprite, 155, 105, Color32(255, 128, 0, 255))) << "the whole square sprite, tinted";
}

TEST(ParticleSystem, StartDelayHoldsTheFirstEmissionAndRestartsWithPlay) {
    Engine engine;
    ParticleSystem* ps = MakeSystem();
    ps->SetBursts({{0, 4, 1, 0.01f}});
    // The burst's time of 0 counts from the end of the delay, so it is due after 30 frames: 20
    // steps are too few, 40 are enough.
    ps->SetStartDelay(0.5f);
    ps->Play();
    engine.Step(20);
    EXPECT_EQ(ps->particleCount(), 0) << "a third of a second into a half-second delay";
    engine.Step(20);
    EXPECT_EQ(ps->particleCount(), 4);

    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->SetStartDelay(0);
    ps->Play();
    engine.Step(1);
    EXPECT_EQ(ps->particleCount(), 4) << "no delay: the burst comes on the first frame";
}
