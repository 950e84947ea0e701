/*
 * Makes two window materials from one source for two owners and follows them through their lives.
 * Both ways of giving the window are used, offset and scale directly and a pattern row, and a
 * write to one copy must reach neither the other nor the source. Then one owner is destroyed and
 * just its material may go.
 */
#include <gtest/gtest.h>
#include <memory>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"

namespace MyProject {
namespace {

// An empty component, there to be the owner whose end releases the material.
struct Owner final : Platform::Component {};

TEST(SamplePictureUtils, EachCallGetsItsOwnWindowHeldUntilItsOwnerGoes) {
    Platform::Engine engine;
    const auto source = Platform::Material::Create("MyProject/UVTransform");
    SamplePictureUtils utils;
    utils.m_materialSource.Set("Work/SamplePicture", source);
    auto* first = Platform::Node::Create("first")->AddComponent<Owner>();
    auto* second = Platform::Node::Create("second")->AddComponent<Owner>();

    // Kept as weak pointers: a shared one held here would keep the material alive and the expiry
    // at the end could not be seen.
    std::weak_ptr<Platform::Material> a = utils.CreateMaterial(first, {0.25f, 0.5f}, {0.5f, 0.5f});
    const WorkSamplePictureMaze1PatternMaster row(1, "picture", "a", "b", 0.1f, 0.2f, 0.3f, DifferentType{});
    std::weak_ptr<Platform::Material> b = utils.CreateMaterial(second, row);
    ASSERT_FALSE(a.expired()) << "held for its owner";
    ASSERT_NE(a.lock(), b.lock());
    EXPECT_EQ(a.lock()->GetVector(SamplePictureUtils::UV_OFFSET()), glm::vec4(0.25f, 0.5f, 0, 0));
    EXPECT_EQ(a.lock()->GetVector(SamplePictureUtils::UV_SCALE()), glm::vec4(0.5f, 0.5f, 0, 0));
    EXPECT_EQ(b.lock()->GetVector(SamplePictureUtils::UV_OFFSET()), glm::vec4(0.1f, 0.2f, 0, 0));
    // The row has a single scale, 0.3, which is used for both width and height.
    EXPECT_EQ(b.lock()->GetVector(SamplePictureUtils::UV_SCALE()), glm::vec4(0.3f, 0.3f, 0, 0));
    a.lock()->SetVector(SamplePictureUtils::UV_OFFSET(), {9, 9, 0, 0});
    EXPECT_EQ(b.lock()->GetVector(SamplePictureUtils::UV_OFFSET()), glm::vec4(0.1f, 0.2f, 0, 0)) << "copies are apart";
    EXPECT_EQ(source->GetVector(SamplePictureUtils::UV_OFFSET()), glm::vec4(0, 0, 0, 0)) << "the source stays as it was";

    Platform::Destroy(first->GetNode());
    // The release is looked for after a step of the engine, not straight after Destroy.
    engine.Step();
    EXPECT_TRUE(a.expired()) << "let go with its owner";
    EXPECT_FALSE(b.expired()) << "only its own";
}

}  // namespace
}  // namespace MyProject
