/*
 * Checks the text and line helpers by reading back the character transforms and line points they
 * leave behind. Vertical layout is tried on single labels and on a list, the animator on one
 * character at a time, and the line tween both by jumping to set times and by stepping the engine.
 * The tests build their nodes in the fixture's engine, and the colour test also needs the shipped
 * master data.
 */
#include "Base/Scripts/System/TweenExtensions/TweenTextExtensionMethods.h"
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/System/TweenExtensions/TweenTextAnimatorExtensionMethods.h"
#include "Base/Scripts/System/TweenExtensions/TweenUILineRendererExtensionMethods.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Color32.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject {
namespace {

class TweenTextTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    Platform::Text* MakeText(const std::string& text, float size) {
        Platform::Node* node = Platform::Node::Create("Label");
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({600, 100});
        auto* t = node->AddComponent<Platform::Text>();
        t->SetFontSize(size);
        t->SetText(text);
        return t;
    }
};

// Allows a small distance, since scaled offsets and angles are float results that need not match
// to the last bit.
bool Same(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < 1e-4f; }

TEST_F(TweenTextTest, ToVerticalTurnsCharactersButNotBrackets) {
    Platform::Text* text = MakeText("「あー」", 72);
    TweenTextExtensionMethods::ToVertical(text, JsonOffsets{});
    ASSERT_EQ(text->textInfo().characterCount, 4);
    // One angle for each character of the label: the brackets stay upright, the kana turns by 90
    // degrees, and the long vowel mark gets -2 instead of 90.
    const float angles[] = {0.0f, 90.0f, -2.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Same(text->GetCharacterTransform(i).rotation, {0, 0, angles[i]})) << i;
        EXPECT_TRUE(Same(text->GetCharacterTransform(i).offset, {0, 0, 0})) << "no offsets given: " << i;
    }
}

TEST_F(TweenTextTest, ToVerticalMovesListedCharactersScaledByFontSize) {
    Platform::Text* text = MakeText("あ　い", 36);
    // The first character is listed twice to show that the earlier entry wins, and the blank has
    // an entry to show that it is ignored. Offsets are meant for font size 72: {10, -4} becomes
    // {5, -2} at size 36 and {20, -8} at size 144.
    const JsonOffsets offsets({JsonOffset("あ", {10, -4}), JsonOffset("あ", {99, 99}), JsonOffset("　", {8, 8})});
    TweenTextExtensionMethods::ToVertical(text, offsets);
    ASSERT_EQ(text->textInfo().characterCount, 3);
    EXPECT_TRUE(Same(text->GetCharacterTransform(0).offset, {5, -2, 0})) << "the first entry, at half the size of 72";
    EXPECT_TRUE(Same(text->GetCharacterTransform(1).rotation, {0, 0, 90})) << "a blank is turned";
    EXPECT_TRUE(Same(text->GetCharacterTransform(1).offset, {0, 0, 0})) << "but never moved";
    EXPECT_TRUE(Same(text->GetCharacterTransform(2).offset, {0, 0, 0})) << "no entry";

    Platform::Text* other = MakeText("あ", 144);
    TweenTextExtensionMethods::ToVertical(std::vector<Platform::TextBase*>{text, other}, offsets);
    EXPECT_TRUE(Same(other->GetCharacterTransform(0).offset, {20, -8, 0}));
    EXPECT_THROW(TweenTextExtensionMethods::ToVertical(nullptr, offsets), Platform::NullReferenceException);
}

TEST_F(TweenTextTest, AnimatorSetsOneCharacterAtOnce) {
    // Colours are looked up in the master data, so this scope has to last until the final look-up,
    // the one that is expected to throw.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Text* text = MakeText("あいう", 40);
    const CharTweenAnimator animator(text);
    TweenTextAnimatorExtensionMethods::SetCharRotationY(animator, 1, 45.0f);
    EXPECT_TRUE(Same(text->GetCharacterTransform(1).rotation, {0, 45, 0}));
    EXPECT_TRUE(Same(text->GetCharacterTransform(0).rotation, {0, 0, 0}));

    TweenTextAnimatorExtensionMethods::MarkAdRedChar(animator, 2);
    const auto red = Platform::Color32::FromColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_EQ(Platform::Color32::FromColor(text->GetCharacterTransform(2).color), red);
    // The stored colour has been rounded to 8 bits and turned back to floats, so it is compared
    // with red.ToColor(); the unrounded master colour could differ by a fraction of a step.
    EXPECT_EQ(text->GetCharacterTransform(2).color, red.ToColor()) << "taken to 8 bits per channel";
    EXPECT_EQ(text->GetCharacterTransform(1).color, Platform::Color::White());
    EXPECT_THROW(TweenTextAnimatorExtensionMethods::SetCharColor(animator, 0, CommonSpriteColorType::NONE), Platform::NullReferenceException)
        << "a colour type without a row";
}

TEST_F(TweenTextTest, DOPointsRevealsTheLinePointByPoint) {
    Platform::Node* node = Platform::Node::Create("Line");
    node->AddComponent<Platform::RectTransform>();
    auto* line = node->AddComponent<Platform::UILineRenderer>();
    const std::vector<glm::vec2> points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    auto tween = TweenUILineRendererExtensionMethods::DOPoints(line, points, 1.0f).SetEase(Platform::Ease::Linear);
    struct Case { float at; size_t shown; };
    // With linear easing over one second, time equals progress, and the count is the whole part of
    // 5 times progress: 0.58 gives 2.9 and shows 2, 0.99 gives 4.95 and shows 4. Going from 0.58
    // back to 0.2 shows that points are also taken away again.
    for (const Case& c : {Case{0.0f, 0}, Case{0.58f, 2}, Case{0.2f, 1}, Case{0.99f, 4}, Case{1.0f, 5}}) {
        tween.Goto(c.at);
        EXPECT_EQ(line->points().size(), c.shown) << "at " << c.at;
    }
    EXPECT_EQ(line->points(), points);

    auto empty = TweenUILineRendererExtensionMethods::DOPoints(line, {}, 0.5f);
    // The first tween left five points on the line. They are cleared here, so the last look at the
    // line shows that the empty tween adds none.
    line->SetPoints({});
    int frames = 0;
    // The cap keeps a tween that never ends from hanging the test. Half a second in about 30 steps
    // means a step of roughly 1/60 second, and the bounds below leave a little room at either end.
    while (empty.IsActive() && frames < 100) {
        engine.Step();
        ++frames;
    }
    EXPECT_GE(frames, 29) << "runs for its duration";
    EXPECT_LE(frames, 32);
    EXPECT_TRUE(line->points().empty());
    EXPECT_THROW(TweenUILineRendererExtensionMethods::DOPoints(nullptr, points, 1.0f), Platform::NullReferenceException);
}

}  // namespace
}  // namespace MyProject
