/*
 * Drives the title screen's decorations and checks what they show: random sun flips, a rainbow's
 * growth, a drifting cloud and a rocking logo. The cloud and the logo keep an exact value, DriftX
 * or Angle, next to a shown one that is rounded to steps of about a screen pixel, and the tests
 * compare the two. Scenery builds the scaled canvas for both from a JSON template, and one engine
 * step runs before positions and scale are read.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include "Base/Scenes/TitleScene/Scripts/Tween/PixelSteps.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleLoopTweens.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleMovers.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenRainbow.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"

namespace MyProject {
namespace {

TEST(TweenSun, NeverShowsTheSameFlipTwiceInARowAndNeverStartsUnflipped) {
    Platform::Engine engine;
    auto* sun = Platform::Node::Create("Sun")->AddComponent<TweenSun>();
    // The seed is set before the first draw, so the 400 flips repeat from run to run.
    Sorvel::EngineRandom::InitState(7);
    int last = sun->OldValue();
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int next = sun->NextValue();
        ASSERT_NE(next, last) << "flip " << i;
        // This has to stop the test at once, because next indexes the four-element array below.
        ASSERT_TRUE(next >= 0 && next <= 3);
        if (i == 0) {
            EXPECT_NE(next, 0) << "the first flip changes the look";
        }
        seen[next] = true;
        last = next;
    }
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; })) << "every look comes up";
}

TEST(TweenRainbow, StaysHiddenUntilPlayedAndCompleteShowsItAtOnce) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Rainbow");
    auto* rainbow = node->AddComponent<TweenRainbow>();
    engine.Step();
    EXPECT_EQ(node->LocalScale().x, 0.0f) << "hidden once awake";
    // No engine step lies between Complete or Play and the read that follows, so both must set the
    // scale themselves and not leave it to the next frame.
    rainbow->Complete();
    EXPECT_EQ(node->LocalScale().x, 1.0f);
    rainbow->Play(false);
    EXPECT_EQ(node->LocalScale().x, 0.0f) << "a play grows it from nothing";
    engine.Step(180);
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-3);
}

TEST(PixelSteps, LandOnWholePixelsOfTheCanvasScale) {
    struct Case {
        float units, pixelsPerUnit, expected;
    };
    // At 1.5 pixels a unit, 10.4 units are 15.6 pixels, rounded to 16 and divided back to 10.667,
    // while 10.2 units are 15.3 pixels and land on 15, which is 10 units. A scale of 0 gives the
    // input back unchanged.
    for (const Case& c : {Case{10.2f, 1.0f, 10.0f}, Case{10.2f, 1.5f, 10.0f}, Case{10.4f, 1.5f, 10.0f + 2.0f / 3.0f},
                          Case{-3.4f, 2.0f, -3.5f}, Case{7.3f, 0.0f, 7.3f}}) {
        EXPECT_NEAR(ToWholePixels(c.units, c.pixelsPerUnit), c.expected, 1e-5) << c.units << " at " << c.pixelsPerUnit;
    }
    // A point 100 units out at 2 pixels a unit moves a pixel in 1/200 of a radian.
    EXPECT_NEAR(DegreesPerPixel(100.0f, 2.0f), 180.0f / 3.14159265f / 200.0f, 1e-5);
    EXPECT_EQ(DegreesPerPixel(0.4f, 1.0f), 0.0f) << "every turn of a point this close is below a pixel";
}

// A canvas of 1.5 screen pixels a unit, its screen, and one decoration of 400 x 100 units.
Platform::Node* Scenery(const std::string& decoration) {
    // Thing is anchored at the centre of the canvas, so its anchored position counts from there.
    // The decoration text must be one JSON object, as it is pasted in as the last entry of Thing's
    // component list.
    const std::string json = R"({"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "m_uiScaleMode": "ConstantPixelSize", "m_scaleFactor": 1.5}],
      "children": [
        {"name": "Screen", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
          {"type": "ScreenRectTransform"}]},
        {"name": "Thing", "components": [{"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_sizeDelta": [400, 100]},
          )" + decoration + "]}]}";
    return Platform::Instantiate(*Platform::Template::Parse(json, "Scenery"));
}

bool OnWholePixel(float units, float pixelsPerUnit) {
    const float pixels = units * pixelsPerUnit;
    // The tolerance of a thousandth of a pixel absorbs float error, since thirds of a unit have no
    // exact float value.
    return std::abs(pixels - std::round(pixels)) < 1e-3f;
}

TEST(TweenCloud, DriftsAtItsSpeedShownInWholePixelsAndFollowsAFinger) {
    Platform::Engine engine;
    Platform::Node* scenery = Scenery(R"({"type": "TweenCloud", "m_speed": 20,
        "m_screenRectTransform": {"node": "Screen", "component": "ScreenRectTransform"},
        "m_rectTransform": {"node": "Thing", "component": "RectTransform"}})");
    Platform::Node* cloud = scenery->Find("Thing");
    auto* rect = cloud->GetComponent<Platform::RectTransform>();
    auto* drift = cloud->GetComponent<TweenCloud>();
    ASSERT_NE(drift, nullptr);
    engine.Step();
    ASSERT_FLOAT_EQ(PixelsPerUnit(cloud), 1.5f);
    const float start = drift->DriftX();
    // 20 units a second at 1.5 pixels a unit: half a pixel a frame, so a new place every other frame.
    int moves = 0;
    float shown = rect->anchoredPosition().x;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        const float x = rect->anchoredPosition().x;
        ASSERT_TRUE(OnWholePixel(x, 1.5f)) << "frame " << frame << " at " << x;
        // Rounding to the nearest pixel shifts the cloud by at most half a pixel, which is 0.5 /
        // 1.5 = 0.333 units here.
        ASSERT_LE(std::abs(x - drift->DriftX()), 0.5f / 1.5f + 1e-4f);
        moves += x != shown;
        shown = x;
    }
    EXPECT_NEAR(drift->DriftX() - start, 40.0f, 0.01f) << "two seconds of drift";
    // 120 frames at half a pixel each cover 60 pixels, so about 60 changes are due; a count near
    // 120 would mean that the cloud moves in each frame.
    EXPECT_GE(moves, 55);
    EXPECT_LE(moves, 65);

    // Dropped somewhere else by a finger, it drifts on from there.
    rect->SetAnchoredPosition({-100.0f, 30.0f});
    engine.Step();
    // One frame adds 20 / 60 = 0.333 units to the dropped position, so the drift must take its
    // start from the rect and not from its own old value.
    EXPECT_NEAR(drift->DriftX(), -100.0f + 20.0f / 60.0f, 1e-3);
    EXPECT_EQ(rect->anchoredPosition().y, 30.0f);
}

TEST(TweenTitleLogo, RocksToBothEndsInStepsThatMoveItsCornersByAPixel) {
    Platform::Engine engine;
    Platform::Node* scenery = Scenery(R"({"type": "TweenTitleLogo", "m_rotateEndValue": 3, "m_rotateDuration": 1.2})");
    Platform::Node* logo = scenery->Find("Thing");
    auto* rocking = logo->GetComponent<TweenTitleLogo>();
    ASSERT_NE(rocking, nullptr);
    engine.Step();
    // The corner is hypot(200, 50) units out, 1.5 pixels a unit.
    const float step = DegreesPerPixel(std::hypot(200.0f, 50.0f), 1.5f);
    // The corner is 206.2 units or 309.2 pixels out, which makes a step 57.3 / 309.2 = 0.185
    // degrees.
    ASSERT_GT(step, 0.1f);
    // A turn of -3 degrees can read as 357, so readings above 180 are folded back to negative ones
    // before they are compared.
    auto turned = [&] {
        const float z = logo->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    float highest = 0, lowest = 0, last = turned();
    int changes = 0;
    const int frames = 4 * 72;  // one whole rocking: out and back each way, 1.2 s a leg
    for (int frame = 0; frame < frames; ++frame) {
        engine.Step();
        const float shown = rocking->ShownAngle();
        ASSERT_NEAR(shown / step, std::round(shown / step), 1e-3) << "frame " << frame;
        ASSERT_LE(std::abs(shown - rocking->Angle()), step / 2 + 1e-4f);
        ASSERT_NEAR(turned(), shown, 1e-3);
        changes += turned() != last;
        last = turned();
        highest = std::max(highest, shown);
        lowest = std::min(lowest, shown);
    }
    // Shown angles are multiples of the step, and the one nearest to 3 is 16 x 0.185 = 2.96, so
    // the ends are met only to within a step.
    EXPECT_NEAR(highest, 3.0f, step);
    EXPECT_NEAR(lowest, -3.0f, step);
    // Its corners travel 4 x 3 degrees: that many pixels is that many new pictures, not one a frame.
    EXPECT_LE(changes, static_cast<int>(std::ceil(12.0f / step)) + 2);
    EXPECT_LT(changes, frames * 3 / 4);
}

}  // namespace
}  // namespace MyProject
