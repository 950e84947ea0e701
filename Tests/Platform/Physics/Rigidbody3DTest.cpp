// The 3D body: free fall, drag, impulses and the kinematic switch, one fixed step a frame.
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/Rigidbody.h"

namespace {

TEST(Rigidbody, FallsUnderGravityAndStopsWhenKinematic) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Body");
    node->SetPosition({1, 10, 3});
    auto* body = node->AddComponent<Platform::Rigidbody>();
    engine.Step(60);
    // One second of free fall in 60 steps, velocity first: 10 - g h^2 (60 * 61 / 2).
    EXPECT_NEAR(node->Position().y, 10.0f - 9.81f * 61.0f / 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(node->Position().x, 1.0f);
    EXPECT_FLOAT_EQ(node->Position().z, 3.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);

    body->SetKinematic(true);
    const glm::vec3 held = node->Position();
    body->AddImpulse({5, 0, 0});
    engine.Step(30);
    EXPECT_EQ(node->Position(), held) << "a kinematic body is moved only by code";
}

TEST(Rigidbody, ImpulseAndDragWithoutGravity) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Body");
    auto* body = node->AddComponent<Platform::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddImpulse({0, 0, 4});
    EXPECT_EQ(body->velocity(), glm::vec3(0, 0, 2));
    body->SetDrag(6);
    engine.Step();
    // Drag divides by 1 + 6 / 60 once a step.
    EXPECT_NEAR(body->velocity().z, 2.0f / 1.1f, 1e-5f);
    EXPECT_NEAR(node->Position().z, 2.0f / 1.1f / 60.0f, 1e-6f);
    EXPECT_FLOAT_EQ(node->Position().y, 0.0f);

    EXPECT_THROW(body->SetMass(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(body->SetDrag(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
}

}  // namespace
