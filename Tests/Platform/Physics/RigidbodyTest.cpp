/*
 * Runs 2D bodies through the engine and compares the resulting node poses with values worked out
 * by hand. The pose travels both ways: a step writes a body's movement to its node, and a node
 * moved by code is taken over by the body. Around that, the tests cover mass, constraints,
 * simulation modes, which body a collider belongs to, composites, edges and the fixed step. The
 * lifetime tests build their own engines, because they count leftover bodies or destroy the engine
 * while contacts are live.
 */
#include <cmath>
#include <memory>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Platform/Physics/EdgeCollider2D.h"
#include "Platform/Physics/Physics2D.h"
#include "PhysicsTestSupport.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {
class Bodies : public PhysicsTestBase {};

// The first matrix column is the turned x axis, so atan2 of its y and x gives the angle, from -180
// to 180 degrees.
float ZDegrees(Node* n) {
    glm::mat3 m = glm::mat3_cast(n->Rotation());
    return glm::degrees(std::atan2(m[0][1], m[0][0]));
}
}  // namespace

TEST_F(Bodies, DynamicBodyFallsUnderGravityAndWritesItsPoseBack) {
    auto* box = MakeBox("box", {1, 10}, {1, 1});
    // A depth of 3 that the 2D simulation knows nothing about and must leave alone when it writes
    // the pose.
    box->GetNode()->SetPosition({1, 10, 3});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    engine.Step(60);
    // One second of free fall in 60 steps: 10 - g h^2 (60 * 61 / 2).
    EXPECT_NEAR(box->GetNode()->Position().y, 10.0f - 9.81f * 61.0f / 120.0f, 1e-3f);
    EXPECT_EQ(box->GetNode()->Position().x, 1.0f);
    EXPECT_EQ(box->GetNode()->Position().z, 3.0f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(rb->position(), XY(box->GetNode()));

    // Gravity and the speed from the fall are removed, so only the spin is left to measure.
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(90);
    engine.Step(60);
    // Angular drag 0.05 slows the spin by 1 / (1 + 0.05 h) per step.
    double w = 90.0, angle = 0.0;
    // Slows first and turns after, in the order of the simulation. The sum comes to about 88
    // degrees, well below the 180 where ZDegrees would wrap.
    for (int i = 0; i < 60; ++i) {
        w /= 1.0 + 0.05 / 60.0;
        angle += w / 60.0;
    }
    EXPECT_NEAR(ZDegrees(box->GetNode()), angle, 0.05);
    EXPECT_NEAR(rb->rotation(), ZDegrees(box->GetNode()), 1e-3f);
}

TEST_F(Bodies, NodeMovedByCodeIsPushedIntoTheBody) {
    MakeBox("ground", {0, 0}, {20, 1});
    auto* box = MakeBox("box", {0, 1}, {1, 1});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    // The box starts exactly at rest, with the ground's top at 0.5 plus its half height 0.5, so
    // 1.5 s are enough to fall asleep.
    engine.Step(90);
    ASSERT_TRUE(rb->IsSleeping());

    box->GetNode()->SetPosition({5, 4, 0});
    box->GetNode()->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    engine.Step();
    // Taken from the node, woken up, falling from there.
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
    EXPECT_LT(rb->position().y, 4.0f);
    // One step of fall is only 9.81 / 3600, about 0.003, so y must still be close to 4.
    EXPECT_GT(rb->position().y, 3.9f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
}

TEST_F(Bodies, KinematicBodyIgnoresGravityAndCarriesItsVelocity) {
    auto* box = MakeBox("box", {0, 0}, {1, 1});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Kinematic);
    rb->SetVelocity({3, 0});
    engine.Step(60);
    EXPECT_NEAR(box->GetNode()->Position().x, 3.0f, 1e-3f);
    EXPECT_EQ(box->GetNode()->Position().y, 0.0f);

    rb->SetVelocity({0, 0});
    rb->MoveRotation(45);
    // The target pose is reached within a single step, whatever the distance.
    rb->MovePosition({-2, 1});
    engine.Step();
    EXPECT_NEAR(box->GetNode()->Position().x, -2.0f, 1e-5f);
    EXPECT_NEAR(box->GetNode()->Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(ZDegrees(box->GetNode()), 45.0f, 1e-3f);
    // The move leaves no speed behind: ten steps later the body is still at the target.
    engine.Step(10);
    EXPECT_NEAR(box->GetNode()->Position().x, -2.0f, 1e-5f);
}

TEST_F(Bodies, StaticColliderMovedByItsNodeMovesItsShape) {
    auto* platform = MakeBox("platform", {0, 0}, {4, 0.5f});
    auto* box = MakeBox("box", {0, 3}, {1, 1});
    AddBody(box, RigidbodyType2D::Dynamic);
    engine.Step(90);
    // Platform top at 0.25 plus the box's half height 0.5.
    EXPECT_NEAR(box->GetNode()->Position().y, 0.75f, 0.03f);
    // The body sleeps on the platform; lifting the platform wakes it and carries it up.
    for (int i = 1; i <= 100; ++i) {
        // Raised by 0.02 a step, to y 2 in the end, slowly enough for the box to be carried along.
        platform->GetNode()->SetPosition({0, 0.02f * i, 0});
        engine.Step();
    }
    engine.Step(30);
    // The platform is now at 2, so the box rests at 2 + 0.25 + 0.5.
    EXPECT_NEAR(box->GetNode()->Position().y, 2.75f, 0.05f);
    // Moved out from under the box, the platform lets it fall.
    platform->GetNode()->SetPosition({10, 2, 0});
    engine.Step(60);
    EXPECT_LT(box->GetNode()->Position().y, 0.0f);
}

TEST_F(Bodies, MassConstraintsAndForcesAct) {
    // Without gravity, velocities change only through the impulses given below.
    Physics2D::SetGravity({0, 0});
    EXPECT_EQ(Physics2D::gravity(), glm::vec2(0, 0));
    auto* box = MakeBox("box", {0, 0}, {2, 2});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    // The set mass, not the area (4 at density 1), decides.
    rb->SetMass(2);
    // An impulse changes the velocity at once, without a step: 4 / 2 = 2.
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->mass(), 2.0f, 1e-5f);
    rb->SetUseAutoMass(true);
    // Automatic mass is area times density, 2 * 2 * 1. Switching it off again brings back the set
    // mass of 2, which is checked further down.
    EXPECT_NEAR(rb->mass(), 4.0f, 1e-4f);
    rb->SetUseAutoMass(false);

    rb->SetVelocity({0, 0});
    rb->SetFreezeRotation(true);
    // Applied one unit beside the centre, this would spin a free body. With rotation frozen it
    // only pushes: 10 / 2 = 5 a second, or 2.5 up in half a second.
    rb->AddForceAtPosition({0, 10}, {1, 0}, ForceMode2D::Impulse);
    engine.Step(30);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    EXPECT_NEAR(ZDegrees(box->GetNode()), 0.0f, 1e-4f);
    EXPECT_GT(box->GetNode()->Position().y, 1.0f);
    EXPECT_NEAR(rb->mass(), 2.0f, 1e-5f);  // freezing rotation keeps the set mass

    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    float y = box->GetNode()->Position().y;
    rb->SetVelocity({1, 5});
    engine.Step(30);
    // The upward 5 has no effect at all, hence the exact comparison, while the sideways 1 still
    // moves the box about 0.5.
    EXPECT_EQ(box->GetNode()->Position().y, y);
    EXPECT_GT(box->GetNode()->Position().x, 0.4f);
}

TEST_F(Bodies, SimulationModeDecidesWhenTheWorldSteps) {
    auto* box = MakeBox("box", {0, 0}, {1, 1});
    AddBody(box, RigidbodyType2D::Dynamic);
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    engine.Step(30);
    EXPECT_EQ(box->GetNode()->Position().y, 0.0f);
    // The 0.4 s are taken as one step, velocity first: the speed becomes -9.81 * 0.4 and the way
    // -9.81 * 0.4 * 0.4. Smaller steps would give a shorter fall.
    EXPECT_TRUE(Physics2D::Simulate(0.4f));
    EXPECT_NEAR(box->GetNode()->Position().y, -9.81f * 0.16f, 1e-3f);
    // A step of no length is refused and not counted.
    EXPECT_FALSE(Physics2D::Simulate(0));
    EXPECT_EQ(World().StepCount(), 1);

    Physics2D::SetSimulationMode(SimulationMode2D::FixedUpdate);
    engine.Step(3);
    // The scripted step plus one for each of the three frames.
    EXPECT_EQ(World().StepCount(), 4);

    // Per frame: a frame of two fixed steps' length still steps once.
    Engine::Settings settings;
    settings.fixedFrameStep = 2.0 / 60.0;
    Engine twoStepFrames(settings);
    auto& world = twoStepFrames.GetSystem<PhysicsWorld>();
    // Called on the world itself rather than through Physics2D, as two engines are alive here.
    world.SetSimulationMode(SimulationMode2D::Update);
    twoStepFrames.Step(3);
    EXPECT_EQ(world.StepCount(), 3);
    world.SetSimulationMode(SimulationMode2D::FixedUpdate);
    twoStepFrames.Step(3);
    // Three steps so far, plus two for each of three frames.
    EXPECT_EQ(world.StepCount(), 9);
}

TEST_F(Bodies, SimulateFromInsideAReportIsRefused) {
    auto* sensor = MakeBox("sensor", {0, 0}, {4, 4}, true);
    auto* ball = MakeCircle("ball", {0, 0}, 0.5f);
    AddBody(ball, RigidbodyType2D::Dynamic);
    Journal journal;
    // Starts as true, so the test fails if the hook never runs or if the nested call is accepted.
    bool nested = true;
    sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor", [&](ContactLog&, const std::string&, Collider2D*) {
        nested = Physics2D::Simulate(0.1f);
    });
    engine.Step();
    // The ball starts inside the sensor, so the first step gives one report. Stepping again from
    // the hook would change the world in the middle of handing out its reports.
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_FALSE(nested);
}

TEST_F(Bodies, CollidersFollowTheNearestBodyAndFallBackToStatic) {
    Node* root = MakeNode("root", {0, 5});
    auto* rb = root->AddComponent<Rigidbody2D>();
    // Created under the root before its collider, so the box finds the body by looking up through
    // its parents.
    Node* arm = MakeNode("arm", {2, 5}, 0, root);
    auto* armBox = arm->AddComponent<BoxCollider2D>();
    auto* rootCircle = root->AddComponent<CircleCollider2D>();
    EXPECT_EQ(armBox->attachedRigidbody(), rb);
    EXPECT_EQ(rootCircle->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliderCount(), 2);
    // Two colliders on two nodes, but one body.
    EXPECT_EQ(World().BodyCount(), 1);

    engine.Step(30);
    // The child's shape falls with the body: the arm node is carried by its parent.
    float fallen = 5.0f - root->Position().y;
    EXPECT_GT(fallen, 1.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 5 - fallen}), armBox);

    // Without the body, both stay where they are on static bodies of their own.
    DestroyImmediate(rb);
    EXPECT_EQ(armBox->attachedRigidbody(), nullptr);
    // Each collider's node gets a static body, hence two where there was one.
    EXPECT_EQ(World().BodyCount(), 2);
    glm::vec3 before = root->Position();
    engine.Step(30);
    EXPECT_EQ(root->Position(), before);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 5 - fallen}), armBox);
}

TEST_F(Bodies, CompositeReportsTheShapesOfItsPartsAsOne) {
    Node* root = MakeNode("root", {0, 3});
    root->AddComponent<Rigidbody2D>();
    auto* composite = root->AddComponent<CompositeCollider2D>();
    Node* left = MakeNode("left", {-1, 3}, 0, root);
    Node* right = MakeNode("right", {1, 3}, 0, root);
    auto* leftBox = left->AddComponent<BoxCollider2D>();
    auto* rightBox = right->AddComponent<BoxCollider2D>();
    // From here on the box's shape belongs to the composite, and queries name the composite
    // instead of the box.
    leftBox->SetUsedByComposite(true);
    rightBox->SetUsedByComposite(true);
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    Journal journal;
    ground->GetNode()->AddComponent<ContactLog>(journal, "ground");

    EXPECT_EQ(Physics2D::OverlapPoint({-1, 3}), composite);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 3}), composite);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    EXPECT_EQ(composite->shapeCount(), 2);
    EXPECT_EQ(leftBox->composite(), composite);
    Bounds b = composite->bounds();
    // The parts cover x -1.5 to -0.5 and 0.5 to 1.5: 3 wide in all, with the gap between them
    // still empty.
    EXPECT_NEAR(b.size().x, 3.0f, 1e-4f);

    engine.Step(120);
    // Both parts land on the same step, as one collider.
    auto enters = journal.With("CollisionEnter");
    // Two shapes touch the ground, but contacts are counted per collider, so there is a single
    // enter.
    ASSERT_EQ(enters.size(), 1u);
    // rfind from position 0 is a prefix test; the frame number after the @ is left open.
    EXPECT_EQ(enters[0].rfind("ground: CollisionEnter root@", 0), 0u);
    // Ground top at 0.5 plus the parts' half height 0.5.
    EXPECT_NEAR(root->Position().y, 1.0f, 0.03f);

    // Without the composite the parts stand alone again, still on the body.
    composite->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(XY(left)), leftBox);
    EXPECT_EQ(leftBox->composite(), nullptr);
    EXPECT_EQ(leftBox->attachedRigidbody(), root->GetComponent<Rigidbody2D>());
}

TEST_F(Bodies, EdgeCollidesOnBothSidesAndHasNoInside) {
    auto* edge = MakeNode("edge", {0, 0})->AddComponent<EdgeCollider2D>();
    // Three points make two edges: the chain stays open and is not closed back to the first point.
    edge->SetPoints({{-3, 0}, {0, 0}, {3, 0}});
    EXPECT_EQ(edge->edgeCount(), 2);
    auto* above = MakeCircle("above", {-1, 3}, 0.25f);
    AddBody(above, RigidbodyType2D::Dynamic);
    auto* below = MakeCircle("below", {1, -3}, 0.25f);
    // Negative gravity scale makes this one fall upwards from y -3.
    AddBody(below, RigidbodyType2D::Dynamic)->SetGravityScale(-1);
    engine.Step(120);
    // One lands on top, the other, falling upwards, against the underside.
    EXPECT_NEAR(above->GetNode()->Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(below->GetNode()->Position().y, -0.25f, 0.03f);
    EXPECT_FALSE(edge->OverlapPoint({0, 0}));
    // At x -1 the resting ball is in the way of the ray; at x 2 the line is free and the ray meets
    // the edge itself.
    EXPECT_EQ(Physics2D::Raycast({-1, 2}, {0, -1}).collider, above);
    RaycastHit2D hit = Physics2D::Raycast({2, 2}, {0, -1});
    EXPECT_EQ(hit.collider, edge);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

TEST(BodyLifetime, DestroyingNodesLeavesNoPhysicsObjectsBehind) {
    Engine engine;
    auto& world = engine.GetSystem<PhysicsWorld>();
    Node* root = MakeNode("root", {0, 0});
    root->AddComponent<Rigidbody2D>();
    MakeNode("a", {0, 0}, 0, root)->AddComponent<BoxCollider2D>();
    MakeNode("b", {1, 0}, 0, root)->AddComponent<CircleCollider2D>();
    auto* ground = MakeBox("ground", {0, -1}, {10, 1});
    engine.Step(30);
    // One body for the root with its two children, and a static one for the ground.
    EXPECT_EQ(world.BodyCount(), 2);
    EXPECT_EQ(world.ShapeCount(), 3);

    // Destroy is deferred, so a step runs before the counts are checked. DestroyImmediate below
    // needs none.
    Destroy(root);
    engine.Step();
    EXPECT_EQ(world.BodyCount(), 1);
    EXPECT_EQ(world.ShapeCount(), 1);
    // Removes just the collider component. Its static body goes with the last shape, although the
    // node remains.
    DestroyImmediate(ground);
    EXPECT_EQ(world.BodyCount(), 0);
    EXPECT_EQ(world.ShapeCount(), 0);
}

TEST(BodyLifetime, EngineShutsDownCleanlyWithLiveTouchingBodies) {
    // Declared outside the engine's scope, so it is still there for reports during shutdown and
    // can be read afterwards.
    Journal journal;
    {
        Engine engine;
        auto* ground = MakeBox("ground", {0, 0}, {10, 1});
        ground->GetNode()->AddComponent<ContactLog>(journal, "ground");
        auto* sensor = MakeBox("sensor", {0, 1}, {4, 2}, true);
        sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor");
        // Boxes at x -2 to 2, each 0.8 wide and so clear of its neighbours. They start 0.1 above
        // the ground and inside the sensor, which gives both collision and trigger contacts.
        for (int i = 0; i < 5; ++i) AddBody(MakeBox("box" + std::to_string(i), {i - 2.0f, 1.0f}, {0.8f, 0.8f}), RigidbodyType2D::Dynamic);
        engine.Step(60);
        EXPECT_FALSE(journal.With("Stay").empty());
        // Empties the journal while contacts are still live; whatever is in it after the scope was
        // written by the shutdown.
        journal.Take();
    }
    // Tearing the world down reports nothing to components that are going away.
    EXPECT_TRUE(journal.lines.empty());
    // A new engine starts from an empty world.
    Engine next;
    EXPECT_EQ(next.GetSystem<PhysicsWorld>().BodyCount(), 0);
}

// A screen that changes the physics step holds the change in a scope and gives the old step back.
TEST_F(Bodies, TheFixedStepCanBeSetForAWhileAndGivenBack) {
    struct StepScope {
        // Member initializers run before the constructor body, so this reads the old step before
        // the new one is set.
        float saved = Time::fixedDeltaTime();
        explicit StepScope(float seconds) { Time::SetFixedDeltaTime(seconds); }
        ~StepScope() { Time::SetFixedDeltaTime(saved); }
    };
    auto* box = MakeBox("box", {0, 0}, {1, 1});
    AddBody(box, RigidbodyType2D::Dynamic);
    const float before = Time::fixedDeltaTime();
    {
        StepScope scope(0.01f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
        // Ten frames of a sixtieth are a sixth of a second: about sixteen steps of a hundredth, not ten.
        const int start = World().StepCount();
        engine.Step(10);
        // 10 / 60 s divided by 0.01 is 16.7. Time left over between frames decides whether that
        // makes 16 or 17 steps.
        EXPECT_GE(World().StepCount() - start, 16);
        EXPECT_LE(World().StepCount() - start, 17);
    }
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), before);
    const int start = World().StepCount();
    engine.Step(10);
    // With the old step back, a frame is one step again.
    EXPECT_EQ(World().StepCount() - start, 10);
    // NaN is listed on its own because it compares false with everything, so a plain test for zero
    // or less would let it through.
    for (float bad : {0.0f, -0.01f, std::nanf("")}) EXPECT_THROW(Time::SetFixedDeltaTime(bad), ArgumentOutOfRangeException) << bad;
    // A refused value leaves the current step as it was.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), before);
}
