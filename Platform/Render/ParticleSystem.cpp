/*
 * Simulates particles on the CPU and draws them as textured quads. Each frame Update runs Step,
 * which ages, removes and moves the living particles and then emits new ones through EmitOne;
 * CollectDraws later builds the quads from what is left. Play restarts the clock and the random
 * generator, while Stop ends emission and lets living particles finish unless told to clear them.
 * Simulate drives the same Step in small slices. The shape, colour and timing settings are read as
 * particles are born or drawn, and particles live in world or node space depending on the
 * simulation space.
 */
#include "Platform/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(ParticleSystem, ParticleSystem);

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;

// Advances the caller's state and returns a scrambled value of it, so neighbouring seeds such as 1
// and 2 still give unrelated results. The products are meant to wrap, which unsigned arithmetic
// allows.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The random device is read on the first call only; later calls step the shared state, so systems
// started in the same frame still get different seeds.
uint64_t AutoSeed() {
    static uint64_t state = std::random_device{}();
    return SplitMix(state);
}

// Coverage of a five-pointed star (outer radius 1, inner 0.45) at p, by the crossing rule.
bool InStar(float x, float y) {
    glm::vec2 v[10];
    for (int i = 0; i < 10; ++i) {
        // Even corners are the outer points and odd ones the inner notches, 36 degrees apart,
        // starting with a point straight up the y axis.
        float r = (i % 2 == 0) ? 1.0f : 0.45f;
        float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        v[i] = {r * std::cos(a), r * std::sin(a)};
    }
    bool inside = false;
    // Each turn tests the edge from corner j to corner i, with j starting at 9 to close the
    // outline. The division cannot be by zero, as it is reached only when the two corners lie on
    // different sides of y.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
    return inside;
}

// The texels are white and the shape lies in alpha alone, so the particle's colour tints it
// without change.
std::shared_ptr<Texture2D> MakeTexture(ParticleTexture which) {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float alpha = 1.0f;
            if (which == ParticleTexture::SoftDot) {
                // Maps the texel's centre to -1..1 across the picture: x = 0 gives 0.5 / 64 * 2 -
                // 1 = -0.984.
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Solid up to a distance of 0.4 from the centre, clear from 1 on, with a smooth
                // step between: d = 0.7 gives t = 0.5 and alpha 0.25 * 2 = 0.5.
                float t = std::clamp((1.0f - d) / 0.6f, 0.0f, 1.0f);
                alpha = t * t * (3 - 2 * t);
            } else if (which == ParticleTexture::Star) {
                // 4x4 samples per texel for smooth edges.
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += InStar((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4) / kSize * 2 - 1,
                                       (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4) / kSize * 2 - 1);
                alpha = static_cast<float>(hits) / 16.0f;
            }
            image.SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255))));
        }
    auto texture = Texture2D::Create(std::move(image));
    texture->SetName(which == ParticleTexture::SoftDot ? "ParticleSoftDot" : which == ParticleTexture::Star ? "ParticleStar" : "ParticleSquare");
    return texture;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// The first call builds all three textures, and every system then shares them. A value other than
// Star or Square gets the soft dot.
const std::shared_ptr<Texture2D>& ParticleSystem::GeneratedTexture(ParticleTexture which) {
    static const std::shared_ptr<Texture2D> dot = MakeTexture(ParticleTexture::SoftDot);
    static const std::shared_ptr<Texture2D> star = MakeTexture(ParticleTexture::Star);
    static const std::shared_ptr<Texture2D> square = MakeTexture(ParticleTexture::Square);
    return which == ParticleTexture::Star ? star : which == ParticleTexture::Square ? square : dot;
}

void ParticleSystem::Seed() {
    // SplitMix works on this local copy, so m_randomSeed itself stays as set and the next Play
    // from a stop repeats the same sequence.
    uint64_t state = m_useAutoRandomSeed ? AutoSeed() : static_cast<uint64_t>(m_randomSeed);
    m_rng = SplitMix(state) | 1u;  // xorshift needs a non-zero state
}

float ParticleSystem::Random01() {
    // Zero marks a generator that has not been seeded, which lets Emit work before the first Play.
    // Once seeded it never returns to zero, as xorshift maps only zero to zero.
    if (m_rng == 0) Seed();
    m_rng ^= m_rng >> 12;
    m_rng ^= m_rng << 25;
    m_rng ^= m_rng >> 27;
    uint64_t r = m_rng * 0x2545F4914F6CDD1Dull;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result lies in [0, 1) and
    // cannot round up to 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

// Does nothing while already emitting, so repeated calls do not restart the clock. Particles left
// from an earlier run stay alive.
void ParticleSystem::Play() {
    if (m_emitting) return;
    Seed();
    m_emitting = true;
    m_played = true;
    m_playTime = 0;
    m_rateCarry = 0;
    m_delayLeft = m_startDelay;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    m_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
}

// Works whether or not the system is playing. A count of zero or less emits nothing, and particles
// over the limit are dropped by EmitOne.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Cuts the time into slices of at most 1/60 s, so a long stretch is integrated finely: 0.04 s runs
// as two full slices and one of about 0.0067 s. The small threshold keeps a rounding remainder
// from causing one more step.
void ParticleSystem::Simulate(float seconds) {
    constexpr float kStep = 1.0f / 60.0f;
    while (seconds > 1e-6f) {
        float dt = std::min(seconds, kStep);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::SetColorOverLifetime(const Color& start, const Color& end) {
    m_colorOverLifetimeEnabled = true;
    m_colorOverLifetimeStart = start;
    m_colorOverLifetimeEnd = end;
}

void ParticleSystem::SetSizeOverLifetime(float start, float end) {
    m_sizeOverLifetimeEnabled = true;
    m_sizeOverLifetimeStart = start;
    m_sizeOverLifetimeEnd = end;
    // SizeOverLifetime prefers a curve that has keys, so an old one has to go for the two values
    // to take effect.
    m_sizeCurve = AnimationCurve();
}

// An empty curve leaves the linear start and end values in force.
void ParticleSystem::SetSizeOverLifetime(AnimationCurve curve) {
    m_sizeOverLifetimeEnabled = true;
    m_sizeCurve = std::move(curve);
}

Color ParticleSystem::ColorOverLifetime(float t) const {
    // White leaves the start colour unchanged when the two are multiplied.
    if (!m_colorOverLifetimeEnabled) return Color::White();
    return Color::Lerp(m_colorOverLifetimeStart, m_colorOverLifetimeEnd, t);
}

float ParticleSystem::SizeOverLifetime(float t) const {
    if (!m_sizeOverLifetimeEnabled) return 1.0f;
    if (m_sizeCurve.length() > 0) return m_sizeCurve.Evaluate(t);
    return m_sizeOverLifetimeStart + (m_sizeOverLifetimeEnd - m_sizeOverLifetimeStart) * std::clamp(t, 0.0f, 1.0f);
}

// The order of the random draws is part of the result: adding, removing or reordering one changes
// what a fixed seed produces. At the particle limit it returns before it draws any.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    glm::vec2 position(0.0f), direction(0.0f, 1.0f);
    switch (m_shapeType) {
        case ParticleSystemShapeType::Point: {
            float a = Random01() * 2 * kPi;
            direction = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleSystemShapeType::Circle: {
            float a = Random01() * 2 * kPi;
            // The square root spreads the points evenly over the disc: a random value of 0.25
            // gives half the radius, and that inner circle holds a quarter of the area. Without it
            // they would crowd at the centre.
            float r = m_shapeRadius * std::sqrt(Random01());
            direction = {std::cos(a), std::sin(a)};
            position = direction * r;
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // Particles start on a line along x, up to the radius on either side, and lean away
            // from +y by at most the shape angle. With an angle of 30, a random value of 0.75
            // gives 15 degrees and the direction (-0.26, 0.97).
            position.x = (Random01() * 2 - 1) * m_shapeRadius;
            float a = (Random01() * 2 - 1) * m_shapeAngle * kPi / 180.0f;
            direction = {-std::sin(a), std::cos(a)};
            break;
        }
    }
    Particle p{};
    float speed = Pick(m_startSpeed);
    p.position = glm::vec3(position, 0.0f);
    p.velocity = glm::vec3(direction * speed, 0.0f);
    // World particles are converted once, at birth, so later movement of the node does not carry
    // them along. Local ones stay in the node's frame and are converted when drawn.
    if (m_simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(p.position);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    p.rotation = Pick(m_startRotation);
    p.angularVelocity = Pick(m_angularVelocity);
    p.startSize = Pick(m_startSize);
    p.startColor = Color::Lerp(m_startColor.min, m_startColor.max, Random01());
    // Age is divided by lifetime for colour and size, so it must not be zero.
    p.lifetime = std::max(Pick(m_startLifetime), 1e-4f);
    p.age = 0;
    m_particles.push_back(p);
}

// Particles born in this step are added after the ageing and moving, so they first move in the
// next one. Once emission has ended, only the part for living particles runs.
void ParticleSystem::Step(float dt) {
    glm::vec3 gravity(0.0f, -kGravity * m_gravityModifier, 0.0f);
    // Local velocities are in the node's frame, so the pull is turned into it; otherwise a rotated
    // node would make particles fall sideways.
    if (m_simulationSpace == ParticleSystemSimulationSpace::Local && m_gravityModifier != 0)
        gravity = transform()->InverseTransformDirection(gravity);
    // The test also adds the time to the age, so it has to run exactly once per particle. Those
    // that die here are not moved any more.
    std::erase_if(m_particles, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
    for (Particle& p : m_particles) {
        // Velocity is updated first and the new value moves the particle; swapping the two lines
        // changes the paths.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    if (!m_emitting) return;
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0) return;
        // Only the time left after the delay emits: with 0.01 s of delay remaining, a step of
        // 0.016 s emits for 0.006 s.
        dt = -m_delayLeft;
        m_delayLeft = 0;
    }

    // The part [t0, t1) of each cycle this step covers.
    auto emitWindow = [&](float t0, float t1) {
        if (!m_emissionEnabled) return;
        for (const ParticleBurst& b : m_bursts) {
            float interval = std::max(b.repeatInterval, 1e-4f);
            // Skips repeats that are already past. For a burst at 1 repeating every 2 s, t0 = 5.5
            // gives floor(2.25) = 2, the repeat at 5; the test against t0 rejects it and the loop
            // goes on to 7.
            int first = std::max(0, static_cast<int>(std::floor((t0 - b.time) / interval)));
            // A cycle count of zero or less repeats without limit, and the loop then ends at the
            // first repeat at or after t1.
            for (int k = first; b.cycles <= 0 || k < b.cycles; ++k) {
                float at = b.time + static_cast<float>(k) * interval;
                if (at >= t1) break;
                // The window includes t0 but not t1, so a burst on the seam between two steps does
                // not fire in both.
                if (at >= t0) Emit(b.count);
            }
        }
        // Fractions of a particle are carried over: a rate of 90 with steps of 1/60 s gives 1.5
        // per step, so one is emitted, 0.5 is kept, and the next step emits two.
        m_rateCarry += std::max(m_rateOverTime, 0.0f) * (t1 - t0);
        auto n = static_cast<int>(m_rateCarry);
        m_rateCarry -= static_cast<float>(n);
        Emit(n);
    };
    float t0 = m_playTime, t1 = m_playTime + dt;
    // Handled apart, because taking a duration of zero off t1 below would never bring a looping
    // system to its end.
    if (m_duration <= 0) {
        emitWindow(0, 0);
        m_emitting = false;
        return;
    }
    // A step can cross the end of one or more cycles. With a duration of 1, a step from 0.9 to 1.2
    // emits for [0.9, 1), then wraps and emits for [0, 0.2).
    while (true) {
        emitWindow(t0, std::min(t1, m_duration));
        if (t1 < m_duration) {
            m_playTime = t1;
            return;
        }
        // The clock stops at the end and emission with it; living particles go on until their
        // lifetime is over.
        if (!m_looping) {
            m_playTime = m_duration;
            m_emitting = false;
            return;
        }
        t1 -= m_duration;
        t0 = 0;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Runs on every enabling, not just the first. A system disabled while emitting carries on
    // where it was, as Play is then skipped.
    if (m_playOnAwake && !m_emitting) Play();
}

// Takes the whole frame time as one step, unlike Simulate, which slices it.
void ParticleSystem::Update() { Step(Time::deltaTime()); }

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return {transform()->Position(), glm::vec3(0.0f)};
    const bool local = m_simulationSpace == ParticleSystemSimulationSpace::Local;
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    Bounds b;
    bool first = true;
    for (const Particle& p : m_particles) {
        glm::vec3 w = local ? glm::vec3(m * glm::vec4(p.position, 1.0f)) : p.position;
        float half = p.startSize * SizeOverLifetime(p.age / p.lifetime) * 0.75f;  // rotated quads reach sqrt(2)/2
        Bounds pb{w, glm::vec3(half, half, 0.0f)};
        // The first particle replaces the default box, which would otherwise add a place where
        // there may be no particle.
        if (first) b = pb;
        else {
            b.Encapsulate(pb.min());
            b.Encapsulate(pb.max());
        }
        first = false;
    }
    return b;
}

// Builds one quad per visible particle in the world's xy plane, not turned towards the camera, and
// sends them all as a single draw. A sprite, if set, takes precedence over the generated texture.
void ParticleSystem::CollectDraws(const Camera& camera, DrawList& list) {
    if (m_particles.empty()) return;
    DrawItem item = BaseItem(camera);
    glm::vec2 uvLo(0.0f), uvHi(1.0f);
    if (m_sprite) {
        item.texture = m_sprite->texture();
        uvLo = m_sprite->uvMin();
        uvHi = m_sprite->uvMax();
    } else {
        item.texture = GeneratedTexture(m_particleTexture).get();
    }
    const bool local = m_simulationSpace == ParticleSystemSimulationSpace::Local;
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    // Shared by all systems on the thread to keep their memory between calls, so they must be
    // cleared before use.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<uint32_t> indices;
    vertices.clear();
    indices.clear();
    for (const Particle& p : m_particles) {
        float t = p.age / p.lifetime;
        float half = p.startSize * SizeOverLifetime(t) * 0.5f;
        // A size curve may reach zero or below; such a particle has no quad this time but lives
        // on.
        if (half <= 0) continue;
        // Only the centre goes through the node's transform. Rotation and size are applied in
        // world axes, so the node's scale moves local particles apart without enlarging them.
        glm::vec3 c = local ? glm::vec3(m * glm::vec4(p.position, 1.0f)) : p.position;
        float a = p.rotation * kPi / 180.0f;
        glm::vec3 right(std::cos(a) * half, std::sin(a) * half, 0.0f), up(-std::sin(a) * half, std::cos(a) * half, 0.0f);
        Color32 color = Color32::FromColor(p.startColor * ColorOverLifetime(t));
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({c - right - up, {uvLo.x, uvLo.y}, color});
        vertices.push_back({c - right + up, {uvLo.x, uvHi.y}, color});
        vertices.push_back({c + right + up, {uvHi.x, uvHi.y}, color});
        vertices.push_back({c + right - up, {uvHi.x, uvLo.y}, color});
        // Two triangles over the corners lower left, upper left, upper right and lower right. The
        // second particle has base 4 and adds 4, 5, 6, 6, 7, 4.
        for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + k);
    }
    if (!indices.empty()) list.Add(item, vertices, indices);
}

// Visits settings only; the living particles, the play clock and the generator's state are not
// included.
void ParticleSystem::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_duration", ValueOf(m_duration));
    v.Visit("m_looping", ValueOf(m_looping));
    v.Visit("m_playOnAwake", ValueOf(m_playOnAwake));
    v.Visit("m_startDelay", ValueOf(m_startDelay));
    v.Visit("m_startLifetime", ValueOf(m_startLifetime));
    v.Visit("m_startSpeed", ValueOf(m_startSpeed));
    v.Visit("m_startSize", ValueOf(m_startSize));
    v.Visit("m_startRotation", ValueOf(m_startRotation));
    v.Visit("m_angularVelocity", ValueOf(m_angularVelocity));
    v.Visit("m_startColor", ValueOf(m_startColor));
    v.Visit("m_gravityModifier", ValueOf(m_gravityModifier));
    v.Visit("m_simulationSpace", ValueOf(m_simulationSpace));
    v.Visit("m_maxParticles", ValueOf(m_maxParticles));
    v.Visit("m_randomSeed", ValueOf(m_randomSeed));
    v.Visit("m_useAutoRandomSeed", ValueOf(m_useAutoRandomSeed));
    v.Visit("m_emissionEnabled", ValueOf(m_emissionEnabled));
    v.Visit("m_rateOverTime", ValueOf(m_rateOverTime));
    v.Visit("m_bursts", ValueOf(m_bursts));
    v.Visit("m_shapeType", ValueOf(m_shapeType));
    v.Visit("m_shapeRadius", ValueOf(m_shapeRadius));
    v.Visit("m_shapeAngle", ValueOf(m_shapeAngle));
    v.Visit("m_colorOverLifetimeEnabled", ValueOf(m_colorOverLifetimeEnabled));
    v.Visit("m_colorOverLifetimeStart", ValueOf(m_colorOverLifetimeStart));
    v.Visit("m_colorOverLifetimeEnd", ValueOf(m_colorOverLifetimeEnd));
    v.Visit("m_sizeOverLifetimeEnabled", ValueOf(m_sizeOverLifetimeEnabled));
    v.Visit("m_sizeOverLifetimeStart", ValueOf(m_sizeOverLifetimeStart));
    v.Visit("m_sizeOverLifetimeEnd", ValueOf(m_sizeOverLifetimeEnd));
    v.Visit("m_sprite", ValueOf(m_sprite));
    v.Visit("m_particleTexture", ValueOf(m_particleTexture));
}

}  // namespace Platform
