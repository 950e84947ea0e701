/*
 * Checks the helpers around sprites: scaling a renderer to fit its picture, cutting a picture into
 * a grid, lending a renderer a colour for a while, fading a group and building an asset path. The
 * fixture offers one renderer and a maker of blank pictures, as size, pivot and pixels per unit
 * are what these helpers depend on. Steps inside a test often build on the scale or colour left by
 * the step before.
 */
#include "Base/Scripts/UI/Sprite/SpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteGridSplitter.h"
#include "Base/Scripts/UI/Sprite/SpritePathConst.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererColorScope.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererFadeExtensionMethods.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {
namespace {

using Platform::Sprite;
using Platform::Texture2D;

class SpriteHelpersTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::SpriteRenderer* renderer = Platform::Node::Create("Picture")->AddComponent<Platform::SpriteRenderer>();
    // Pixels per unit is left to the caller because the first scaling helper decides by it.
    static std::shared_ptr<Sprite> Picture(int w, int h, float ppu) { return Sprite::Create(Texture2D::Create(w, h), {0.5f, 0.5f}, ppu); }
    glm::vec3 Scale() { return renderer->GetNode()->LocalScale(); }
};

// At 200 pixels per unit the scale is left alone; at 100, x and y are halved and z is kept. The
// halving starts from the current scale, so setting a picture twice takes 1 to 0.5 and then 0.25.
TEST_F(SpriteHelpersTest, HundredPixelPicturesAreHalvedFromTheCurrentScale) {
    SpriteRendererExtensionMethods::SetSpriteAndScale(renderer, Picture(64, 64, 200));
    EXPECT_EQ(Scale(), glm::vec3(1, 1, 1));
    renderer->GetNode()->SetLocalScale({1, 1, 3});
    SpriteRendererExtensionMethods::SetSpriteAndScale(renderer, Picture(64, 64, 100));
    EXPECT_EQ(Scale(), glm::vec3(0.5f, 0.5f, 3));
    SpriteRendererExtensionMethods::SetSpriteAndScale(renderer, Picture(64, 64, 100));
    EXPECT_EQ(Scale(), glm::vec3(0.25f, 0.25f, 3)) << "halves again";
}

// This variant goes by width: 512 stays at 1 even at 100 pixels per unit. A 400 wide picture with
// rate 0.8 ends at 0.8 x 0.5 = 0.4.
TEST_F(SpriteHelpersTest, ScaleRateKeeps512WidePicturesAndHalvesOthers) {
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, Picture(512, 512, 100));
    EXPECT_EQ(Scale(), glm::vec3(1, 1, 1));
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, Picture(256, 256, 100));
    EXPECT_EQ(Scale(), glm::vec3(0.5f, 0.5f, 1));
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, Picture(400, 200, 200), 0.8f);
    EXPECT_NEAR(Scale().x, 0.4f, 1e-6);
}

// 300 x 200 cut 3 by 2 gives cells of 100 x 100. Rect y grows upwards, so the top row has y = 100:
// cell 2 ends that row at (200, 100), and cell 5 is the bottom right at (200, 0).
TEST_F(SpriteHelpersTest, SplitCutsTopLeftFirstRowByRow) {
    auto sprite = Sprite::Create(Texture2D::Create(300, 200), Platform::Rect{0, 0, 300, 200}, {0.5f, 0.25f}, 50);
    auto cells = SpriteGridSplitter::Split(*sprite, 3, 2);
    ASSERT_EQ(cells.size(), 6u);
    auto rectIs = [](const Sprite& s, float x, float y) { return s.rect().x == x && s.rect().y == y && s.rect().width == 100 && s.rect().height == 100; };
    EXPECT_TRUE(rectIs(*cells[0], 0, 100));
    EXPECT_TRUE(rectIs(*cells[2], 200, 100));
    EXPECT_TRUE(rectIs(*cells[5], 200, 0));
    // Cells inherit pivot and pixels per unit from the source, unless a value is passed, as with
    // the 25 below.
    EXPECT_EQ(cells[0]->pivot(), glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(cells[0]->pixelsPerUnit(), 50);
    EXPECT_EQ(SpriteGridSplitter::Split(*sprite, 1, 1, SpriteMeshType::FullRect, 25.0f)[0]->pixelsPerUnit(), 25);
}

TEST_F(SpriteHelpersTest, WidePicturesAndColourScopes) {
    EXPECT_FALSE(SpriteExtensionMethods::IsWide(Picture(8, 8, 100).get()));
    // Wide means strictly wider than high; a square picture doesn't count.
    EXPECT_TRUE(SpriteExtensionMethods::IsWide(Picture(9, 8, 100).get()));

    renderer->SetColor(Platform::Color(0.2f, 0.3f, 0.4f, 1));
    auto scope = SpriteRendererColorScopeExtensionMethods::ColorScope(renderer, Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->color(), Platform::Color(1, 0, 0, 1));
    scope->Dispose();
    EXPECT_EQ(renderer->color(), Platform::Color(0.2f, 0.3f, 0.4f, 1));
    renderer->SetColor(Platform::Color(0, 1, 0, 1));
    // A second Dispose must not bring the old colour back over one set since.
    scope->Dispose();
    EXPECT_EQ(renderer->color(), Platform::Color(0, 1, 0, 1)) << "restores once";

    // With two colours given, the first is the one Dispose leaves behind, whatever the renderer
    // had before.
    auto given = SpriteRendererColorScopeExtensionMethods::ColorScope(renderer, Platform::Color(0, 0, 1, 1), Platform::Color(1, 1, 1, 1));
    given->Dispose();
    EXPECT_EQ(renderer->color(), Platform::Color(0, 0, 1, 1));
}

TEST_F(SpriteHelpersTest, GroupFadeRunsTogetherAndAnEmptyGroupIsEmpty) {
    auto* other = Platform::Node::Create("Other")->AddComponent<Platform::SpriteRenderer>();
    Platform::Sequence s = SpriteRendererFadeExtensionMethods::DOFade({renderer, other}, 0.0f, 0.5f);
    // The fades run side by side: two of 0.5 s last 0.5 s, not 1.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    // 32 frames are a little over the 30 that 0.5 s needs.
    engine.Step(32);
    EXPECT_FLOAT_EQ(renderer->color().a, 0);
    EXPECT_FLOAT_EQ(other->color().a, 0);
    EXPECT_FLOAT_EQ(SpriteRendererFadeExtensionMethods::DOFade({}, 0.0f, 0.5f).Duration(), 0);
    EXPECT_EQ(SpritePathConst::GetFromAssets("a/b.png"), "Assets/@Project/Base/AssetInAssetBundle/a/b.png");
}

}  // namespace
}  // namespace MyProject
