/*
 * Exercises single tweens: the frame they end on, the values they pass through, their callbacks
 * and controls, what ends them, and changes made while the manager is updating. A test makes its
 * tweens, steps the engine by a known number of 1/60 s frames and compares the result with the
 * ease worked out by hand. The default ease is OutQuad, so tests that look at midway values
 * usually set Linear. Table-driven tests declare an Engine inside the loop, which hides the
 * fixture's and gives each case a fresh world; the time-scale tests change the running clock
 * instead.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/FrameClock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/TweenFixture.h"

using namespace Platform;
using TweenTests::Swatch;
using TweenTests::TweenTest;

namespace {
// Angles read back from a rotation come in 0..360; compare on the circle.
float AngleGap(float a, float b) {
    // Folds the difference into 0..360 and then takes the shorter way round: 359.99 against 0
    // leaves 359.99, whose other side is 0.01, so a value just below zero still counts as close.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}
}  // namespace

// Timing ------------------------------------------------------------------------------------------

TEST_F(TweenTest, OneSecondMoveReachesItsEndOnFrameSixtyAndNotBefore) {
    int completedOn = 0;
    Tween t = DOMove(node, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completedOn = Time::frameCount(); });
    engine.Step(59);
    EXPECT_LT(X(), 10.0f);
    EXPECT_NEAR(X(), 10.0f * 59 / 60, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completedOn, 0);
    engine.Step();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completedOn, 60);
    EXPECT_FALSE(t.IsActive());  // auto-killed
}

TEST_F(TweenTest, LongTweensStillLandOnTheirFrame) {
    // Ten seconds of float steps add up to 600 frames exactly, not 599 or 601.
    int completedOn = 0;
    DOMoveX(node, 1, 10).OnComplete([&] { completedOn = Time::frameCount(); });
    // One step beyond the expected frame lets a late finish record 601, which fails with a telling
    // number instead of 0.
    engine.Step(601);
    EXPECT_EQ(completedOn, 600);
}

TEST_F(TweenTest, StepsThatRoundDownStillLandOnTheirFrame) {
    // At this time scale each float step is a hair under 1/56 s; 56 of them must still finish 1 s.
    int completedOn = 0;
    // Scaled by 60/56, a 1/60 s step becomes 1/56 s. Step 55 must not finish the tween and step 56
    // must, so whatever slack is given to rounding has to stay well below one frame.
    Time::SetTimeScale(60.0f / 56.0f);
    DOMoveX(node, 1, 1).OnComplete([&] { completedOn = Time::frameCount(); });
    engine.Step(55);
    EXPECT_EQ(completedOn, 0);
    engine.Step();
    EXPECT_EQ(completedOn, 56);
}

// The delay takes frames 1 to 30 and the move the 60 after them, so x is 5 on frame 60 and the end
// falls on frame 90. OnStart waits for the delay to run out.
TEST_F(TweenTest, DelayHoldsTheStartAndPushesTheEnd) {
    int startedOn = 0, completedOn = 0;
    DOMoveX(node, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f)
        .OnStart([&] { startedOn = Time::frameCount(); })
        .OnComplete([&] { completedOn = Time::frameCount(); });
    StepTo(29);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(startedOn, 0);
    StepTo(30);
    EXPECT_EQ(startedOn, 30);  // the delay is used up on frame 30, with nothing left over
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    StepTo(60);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    StepTo(100);
    EXPECT_EQ(completedOn, 90);
}

TEST_F(TweenTest, LoopTypesAtChosenFrames) {
    struct Case {
        LoopType type;
        const char* name;
        float at[6];  // frames 30, 60, 90, 120, 150, 180 of three 1 s loops 0 -> 10
    };
    // On frame 60 Restart has already begun its second loop at 0, but the last loop stays on 10.
    // Yoyo runs forward again in its third loop and so ends on 10. Incremental starts each loop
    // where the one before ended: on frame 90 it has 10 + 5 = 15.
    for (const Case& c : {Case{LoopType::Restart, "Restart", {5, 0, 5, 0, 5, 10}},
                          Case{LoopType::Yoyo, "Yoyo", {5, 10, 5, 0, 5, 10}},
                          Case{LoopType::Incremental, "Incremental", {5, 10, 15, 20, 25, 30}}}) {
        Engine engine;
        Node* n = Node::Create("n");
        int steps = 0, completes = 0;
        DOLocalMoveX(n, 10, 1).SetEase(Ease::Linear).SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        for (int i = 0; i < 6; ++i) {
            engine.Step(30);
            EXPECT_NEAR(n->LocalPosition().x, c.at[i], 1e-3f) << c.name << " frame " << 30 * (i + 1);
        }
        // The last loop counts as a step as well, before the single completion.
        EXPECT_EQ(steps, 3) << c.name;
        EXPECT_EQ(completes, 1) << c.name;
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
    // Going back, the value retraces the forward path: at 0.25 s into the return it matches 0.75 s out.
    DOLocalMoveX(node, 10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    engine.Step(45);
    float out = X();
    engine.Step(30);
    EXPECT_NEAR(X(), out, 1e-3f);
    // The way out gives 10 * 0.75² = 5.625. An ease applied afresh to the return would give 10 *
    // (1 - 0.25²) = 9.375 instead, so the match above tells the two apart.
    EXPECT_NEAR(out, 10 * 0.75f * 0.75f, 1e-3f);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    bool completed = false;
    Tween t = DOLocalMoveX(node, 10, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 1215 frames are 20.25 s: 40 whole loops of 0.5 s and half of the next. After an even number
    // of Yoyo loops the motion runs forward, so x stands at 5.
    engine.Step(60 * 20 + 15);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensButNotUnscaledOnes) {
    int scaledDone = 0, unscaledDone = 0;
    Node* other = Node::Create("other");
    DOLocalMoveX(node, 1, 1).OnComplete([&] { scaledDone = Time::frameCount(); });
    // SetUpdate(true) puts this tween on unscaled time, so it ends after 60 frames whatever the
    // scale; the other needs 120 at half speed. The scale is set after both were made, so it
    // applies as they play and is not taken at creation.
    DOLocalMoveX(other, 1, 1).SetUpdate(true).OnComplete([&] { unscaledDone = Time::frameCount(); });
    Time::SetTimeScale(0.5f);
    engine.Step(130);
    EXPECT_EQ(unscaledDone, 60);
    EXPECT_EQ(scaledDone, 120);
}

TEST_F(TweenTest, ZeroTimeScaleFreezesAndPerTweenScaleSpeedsUp) {
    int fastDone = 0;
    Tween frozen = DOLocalMoveX(node, 10, 1);
    Node* other = Node::Create("other");
    Time::SetTimeScale(0);
    engine.Step(30);
    EXPECT_EQ(X(), 0.0f);
    Time::SetTimeScale(1);
    // Made on frame 30 and played at double speed, this one needs 30 frames and ends on frame 60.
    // The frozen one resumes at the same time but has had 40 of its 60 frames when the test ends,
    // so it is still active.
    DOLocalMoveX(other, 10, 1).SetTimeScale(2).OnComplete([&] { fastDone = Time::frameCount(); });
    engine.Step(40);
    EXPECT_EQ(fastDone, 60);
    EXPECT_TRUE(frozen.IsActive());
}

// Values -----------------------------------------------------------------------------------------

TEST_F(TweenTest, EaseShapesTheValueOverTime) {
    struct Case { Ease ease; int frame; float expected; };
    // Fractions of the way to 10: Linear gives 0.25 at a quarter; OutQuad 1 - 0.5² = 0.75 and
    // InQuad 0.5² = 0.25 at half; InOutCubic 4 * 0.25³ = 0.0625 at a quarter.
    for (const Case& c : {Case{Ease::Linear, 15, 2.5f}, Case{Ease::OutQuad, 30, 7.5f}, Case{Ease::InQuad, 30, 2.5f},
                          Case{Ease::InOutCubic, 15, 0.625f}}) {
        Engine engine;
        Node* n = Node::Create("n");
        DOLocalMoveX(n, 10, 1).SetEase(c.ease);
        engine.Step(c.frame);
        EXPECT_NEAR(n->LocalPosition().x, c.expected, 1e-3f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    DOLocalMoveX(node, 10, 1);
    // Half time tells the eases apart: Linear would stand at 5 and InQuad at 2.5.
    engine.Step(30);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, CustomCurveDrivesProgress) {
    // A curve over 0..2 that rises to 1 by its midpoint and stays: the tween is done in half its time.
    AnimationCurve curve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 0), Keyframe(2, 1, 0, 0)};
    DOLocalMoveX(node, 10, 1).SetEase(curve);
    // The curve's own span is stretched over the tween's duration: 15 frames are a quarter of the
    // tween and so 0.5 on the 0..2 curve. At frame 30 the curve is at 1, where it has reached its
    // full value.
    engine.Step(15);
    EXPECT_NEAR(X(), 10 * curve.Evaluate(0.5f), 1e-3f);
    engine.Step(15);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    // A plain function works as an ease too.
    Node* other = Node::Create("other");
    DOLocalMoveX(other, 10, 1).SetEase([](float t) { return t * t * t; });
    engine.Step(30);
    EXPECT_NEAR(other->LocalPosition().x, 1.25f, 1e-3f);
}

// The end values are added to what the node has at the start: 2 + 3 = 5 on x, 1 - 1 = 0 on y, and
// a scale of 1 + 0.5 = 1.5.
TEST_F(TweenTest, RelativeEndCountsFromTheStartValue) {
    node->SetLocalPosition({2, 1, 0});
    DOLocalMove(node, {3, -1, 0}, 1).SetRelative();
    DOScale(node, 0.5f, 1).SetRelative();
    engine.Step(60);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.5f);
}

TEST_F(TweenTest, RelativeIsReadWhenTheTweenStartsNotWhenMade) {
    DOLocalMoveX(node, 1, 1).SetRelative().SetDelay(0.5f);
    node->SetLocalPosition({4, 0, 0});  // moved after making, before starting
    // Half a second of delay and one of movement. Counting from x at creation would end on 0 + 1 =
    // 1; counting from the start gives 4 + 1 = 5.
    engine.Step(90);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBackToTheCurrentValue) {
    // Here immediate is the position right after the From call, before a step has run, and end is
    // the position after the whole second.
    struct Case { const char* name; std::function<void(Tween)> from; float immediate, end; };
    // The node stands at 2 and the tween aims at 8. Without a value the ends swap: it jumps to 8,
    // or to 2 + 8 = 10 when relative, and plays back to 2. With a value, that is the new start and
    // 8 stays the end; relative makes it 2 + 1 = 3. Passing false as the second argument puts off
    // the jump, so the node still reads 2.
    for (const Case& c : {Case{"From()", [](Tween t) { t.From(); }, 8, 2},
                          Case{"From(relative)", [](Tween t) { t.From(true); }, 10, 2},
                          Case{"From(value)", [](Tween t) { t.From(0); }, 0, 8},
                          Case{"From(value, relative)", [](Tween t) { t.From(1.0f, true, true); }, 3, 8},
                          Case{"From(value, later)", [](Tween t) { t.From(-4.0f, false); }, 2, 8}}) {
        Engine engine;
        Node* n = Node::Create("n");
        n->SetLocalPosition({2, 0, 0});
        Tween t = DOLocalMoveX(n, 8, 1).SetEase(Ease::Linear);
        c.from(t);
        EXPECT_FLOAT_EQ(n->LocalPosition().x, c.immediate) << c.name;
        engine.Step(60);
        EXPECT_FLOAT_EQ(n->LocalPosition().x, c.end) << c.name;
    }
}

TEST_F(TweenTest, FromWithVectorsAndColours) {
    auto* swatch = node->AddComponent<Swatch>();
    DOColor(swatch, Color::Red(), 1).From(Color::Blue());
    EXPECT_EQ(swatch->color, Color::Blue());
    // A single number scales evenly on the three axes, so From takes a vector here although the
    // end was given as one float.
    DOScale(node, 2.0f, 1).From(glm::vec3(0.0f));
    EXPECT_EQ(node->LocalScale(), glm::vec3(0.0f));
    engine.Step(60);
    EXPECT_EQ(swatch->color, Color::Red());
    EXPECT_EQ(node->LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenTest, PropertyTweensReachTheirValues) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* child = Node::Create("child", parent);
    Node* canvasRoot = Node::Create("canvas");
    canvasRoot->AddComponent<RectTransform>();
    Node* ui = Node::Create("ui", canvasRoot);
    auto* rect = ui->AddComponent<RectTransform>();
    auto* swatch = node->AddComponent<Swatch>();
    swatch->color = Color(0, 0, 0, 1);

    // DOMove works in world space: the child starts at the parent's 100, so halfway it is at 105
    // in the world but at 5 relative to its parent.
    DOMove(child, {110, 5, 0}, 1).SetEase(Ease::Linear);
    DOScaleY(node, 3, 1).SetEase(Ease::Linear);
    DOAnchorPos(rect, {40, -20}, 1).SetEase(Ease::Linear);
    DOSizeDelta(rect, {300, 50}, 1).SetEase(Ease::Linear);
    DOColor(swatch, Color(1, 0.5f, 0, 1), 1).SetEase(Ease::Linear);
    engine.Step(30);
    EXPECT_NEAR(child->Position().x, 105, 1e-3f);
    EXPECT_NEAR(child->LocalPosition().x, 5, 1e-3f);
    EXPECT_NEAR(node->LocalScale().y, 2, 1e-4f);
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-6f);
    EXPECT_NEAR(rect->anchoredPosition().x, 20, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().x, 200, 1e-3f);
    EXPECT_NEAR(swatch->color.g, 0.25f, 1e-4f);
    engine.Step(30);
    EXPECT_NEAR(child->Position().y, 5, 1e-4f);
    // Exact comparisons: the last update has to leave the end value itself, not an interpolation
    // that comes close to it.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(40, -20));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(300, 50));
    EXPECT_EQ(swatch->color, Color(1, 0.5f, 0, 1));

    // Single axes leave the others alone, even when something else moves them meanwhile.
    DOAnchorPosY(rect, 0, 1);
    DOFade(swatch, 0.25f, 1);
    engine.Step(30);
    // Changed halfway through on purpose. The y and alpha tweens must take the other channels as
    // they find them at each write; one that had stored the whole value at its start would put
    // back x = 40 and red = 1.
    rect->SetAnchoredPosition({7, rect->anchoredPosition().y});
    swatch->color.r = 0.1f;
    engine.Step(30);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(7, 0));
    EXPECT_EQ(swatch->color, Color(0.1f, 0.5f, 0, 0.25f));
}

TEST_F(TweenTest, RotateModes) {
    // For the first three rows endZ is the angle to reach, for the two add modes the amount to
    // turn by.
    struct Case { const char* name; RotateMode mode; float startZ, endZ; float halfZ, finalZ; };
    // Fast goes from 0 to 350 by turning back 10, so halfway is 355; from 340 to 20 it turns 40
    // forward and crosses 0. The add modes end on 30 + 90 = 120 and 30 - 90 = -60, which reads as
    // 300, with 75 and -15, or 345, halfway.
    for (const Case& c : {Case{"Fast takes the short way", RotateMode::Fast, 0, 350, 355, 350},
                          Case{"Fast across zero", RotateMode::Fast, 340, 20, 0, 20},
                          Case{"FastBeyond360 turns fully", RotateMode::FastBeyond360, 0, 720, 0, 0},
                          Case{"LocalAxisAdd adds", RotateMode::LocalAxisAdd, 30, 90, 75, 120},
                          Case{"WorldAxisAdd adds", RotateMode::WorldAxisAdd, 30, -90, 345, 300}}) {
        Engine engine;
        Node* n = Node::Create("n");
        n->SetLocalEulerAngles({0, 0, c.startZ});
        float quarter = 0;
        DOLocalRotateZ(n, c.endZ, 1, c.mode).SetEase(Ease::Linear);
        engine.Step(15);
        quarter = n->LocalEulerAngles().z;
        engine.Step(15);
        EXPECT_LT(AngleGap(n->LocalEulerAngles().z, c.halfZ), 0.01f) << c.name;
        engine.Step(30);
        EXPECT_LT(AngleGap(n->LocalEulerAngles().z, c.finalZ), 0.01f) << c.name;
        // Two full turns look like no turn at all at half time and at the end, so the quarter
        // mark, 180 degrees, is what proves that the node went round.
        if (c.mode == RotateMode::FastBeyond360) {
            EXPECT_LT(AngleGap(quarter, 180), 0.01f);
        }
    }
}

// Under a parent turned by 90, a world angle of 180 leaves 90 for the child's own rotation. The
// second tween turns two axes together and must arrive on both.
TEST_F(TweenTest, WorldRotationAndTwoAxisEuler) {
    Node* parent = Node::Create("parent");
    parent->SetLocalEulerAngles({0, 0, 90});
    Node* child = Node::Create("child", parent);
    DORotate(child, {0, 0, 180}, 1);
    DOLocalRotate(node, {30, 60, 0}, 1);
    engine.Step(60);
    EXPECT_LT(AngleGap(child->EulerAngles().z, 180), 0.01f);
    EXPECT_LT(AngleGap(child->LocalEulerAngles().z, 90), 0.01f);
    EXPECT_LT(AngleGap(node->LocalEulerAngles().x, 30), 0.01f);
    EXPECT_LT(AngleGap(node->LocalEulerAngles().y, 60), 0.01f);
}

TEST_F(TweenTest, GetterSetterAndVirtualTweens) {
    float f = 1;
    glm::vec2 v2(0);
    Color c = Color::Black();
    // The lambdas refer to locals of this test, so these must live until the tweens are over; the
    // 60 steps below see each of them to its end.
    To([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1).SetEase(Ease::Linear);
    To([&] { return v2; }, [&](glm::vec2 x) { v2 = x; }, glm::vec2(2, 4), 1).SetEase(Ease::Linear);
    To([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1).SetEase(Ease::Linear);
    std::vector<float> seen;
    Virtual::Float(10, 20, 0.05f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    engine.Step(30);
    EXPECT_NEAR(f, 2.0f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    engine.Step(30);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(v2, glm::vec2(2, 4));
    EXPECT_EQ(c, Color::White());
    // 0.05 s is three frames and gives three calls, the first already a third of the way at 13.33:
    // the start value 10 is not reported by itself. The size is asserted because the lines below
    // index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 10 + 10 / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(seen[2], 20.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnRealTimeUnlessAskedOtherwise) {
    int realOn = 0, scaledOn = 0;
    Virtual::DelayedCall(0.5f, [&] { realOn = Time::frameCount(); });
    Virtual::DelayedCall(0.5f, [&] { scaledOn = Time::frameCount(); }, false);
    // At quarter speed the call on scaled time needs 0.5 / 0.25 = 2 s, frame 120, while the
    // default one keeps to frame 30.
    Time::SetTimeScale(0.25f);
    engine.Step(130);
    EXPECT_EQ(realOn, 30);
    EXPECT_EQ(scaledOn, 120);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    node->SetLocalPosition({5, 5, 0});
    Node* other = Node::Create("other");
    // Scale and position are separate properties, so a punch and a shake can run on the same node
    // without disturbing each other.
    DOPunchScale(node, glm::vec3(0.5f), 0.5f);
    DOShakePosition(node, 0.5f, 2.0f);
    DOPunchPosition(other, {0, 3, 0}, 0.5f, 4, 0.5f);
    float maxScale = 1, maxOffset = 0, maxPunch = 0, minPunch = 0;
    // Samples the 29 frames before the end, as the 30th puts everything back. The limits are the
    // given strengths: scale up to 1 + 0.5 and an offset of up to 2, with a little room for
    // rounding.
    for (int i = 0; i < 29; ++i) {
        engine.Step();
        maxScale = std::max(maxScale, node->LocalScale().x);
        maxOffset = std::max(maxOffset, glm::length(node->LocalPosition() - glm::vec3(5, 5, 0)));
        maxPunch = std::max(maxPunch, other->LocalPosition().y);
        minPunch = std::min(minPunch, other->LocalPosition().y);
    }
    EXPECT_GT(maxScale, 1.2f);
    EXPECT_LE(maxScale, 1.5f);
    EXPECT_GT(maxOffset, 0.5f);
    EXPECT_LE(maxOffset, 2.0f + 1e-4f);
    EXPECT_LT(minPunch, 0.0f);             // swings back past the start
    EXPECT_LT(-minPunch, maxPunch * 0.5f); // but elasticity 0.5 keeps those swings small
    engine.Step();
    // The resting values are compared exactly, so no leftover of the swing may remain after the
    // last frame.
    EXPECT_EQ(node->LocalScale(), glm::vec3(1));
    EXPECT_EQ(node->LocalPosition(), glm::vec3(5, 5, 0));
    EXPECT_EQ(other->LocalPosition(), glm::vec3(0));
}

// Callbacks and controls ---------------------------------------------------------------------------

TEST_F(TweenTest, CallbacksFireInOrderAndCount) {
    std::vector<std::string> log;
    int updates = 0;
    Tween t = DOLocalMoveX(node, 1, 0.5f).SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnPlay([&] { log.push_back("play"); })
        .OnPause([&] { log.push_back("pause"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    engine.Step(10);
    t.Pause();
    engine.Step(10);
    t.Play();
    engine.Step(60);
    // Start comes once, before the first play; resuming adds another play but no second start.
    // Each of the two loops reports a step, and completion follows the last step and precedes the
    // kill.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "pause", "play", "step", "step", "complete", "kill"}));
    // Two loops of 30 frames; the 10 paused frames add no updates, nor do the steps after the end.
    EXPECT_EQ(updates, 60);
}

TEST_F(TweenTest, CompleteVersusKill) {
    struct Case {
        const char* name;
        std::function<void(Tween)> act;
        bool autoKill;
        float x;
        int completes, kills;
        bool active;
    };
    // Complete jumps to the end and runs OnComplete, and auto-kill decides whether the tween then
    // goes. A plain Kill leaves x at 5 with no completion. Kill(true) completes first and ends the
    // tween even when auto-kill is off.
    for (const Case& c : {Case{"Complete", [](Tween t) { t.Complete(); }, true, 10, 1, 1, false},
                          Case{"Complete, kept", [](Tween t) { t.Complete(); }, false, 10, 1, 0, true},
                          Case{"Kill", [](Tween t) { t.Kill(); }, true, 5, 0, 1, false},
                          Case{"Kill(complete)", [](Tween t) { t.Kill(true); }, true, 10, 1, 1, false},
                          Case{"Kill(complete), kept", [](Tween t) { t.Kill(true); }, false, 10, 1, 1, false}}) {
        Engine engine;
        Node* n = Node::Create("n");
        int completes = 0, kills = 0;
        Tween t = DOLocalMoveX(n, 10, 1).SetEase(Ease::Linear).SetAutoKill(c.autoKill)
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        engine.Step(30);
        c.act(t);
        EXPECT_NEAR(n->LocalPosition().x, c.x, 1e-3f) << c.name;
        // Another second is played to show that nothing moves or fires again afterwards, also for
        // the tween that was kept.
        engine.Step(60);
        EXPECT_NEAR(n->LocalPosition().x, c.x, 1e-3f) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, c.kills) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
        if (c.active) {
            EXPECT_TRUE(t.IsComplete()) << c.name;
        }
    }
}

TEST_F(TweenTest, CompleteBeforeStartAndOnEndlessLoops) {
    int completes = 0;
    // Completed while its five-second delay is still pending: x goes straight to the end without
    // the tween having started.
    DOLocalMoveX(node, 10, 1).SetDelay(5).OnComplete([&] { ++completes; }).Complete();
    EXPECT_FLOAT_EQ(X(), 10);
    Node* other = Node::Create("other");
    Tween endless = DOLocalMoveX(other, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).OnComplete([&] { ++completes; });
    // 1.5 s is half of the second loop, which leads from 4 to 8, so completing ends on 8. The
    // counter is shared with the first tween, hence the 2 below.
    engine.Step(90);
    endless.Complete();  // ends with the loop it is in
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 8);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(endless.IsActive());
}

// Auto-kill is off because the test goes on using the handle after the tween has reached its end.
TEST_F(TweenTest, PausePlayGotoRewindRestart) {
    int rewinds = 0;
    Tween t = DOLocalMoveX(node, 10, 2).SetEase(Ease::Linear).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    engine.Step(30);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);

    // Goto leaves the tween paused unless its second argument is true: at 1.5 s of 2 s, x is 7.5
    // and stays there for the next ten frames.
    t.Goto(1.5f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    engine.Step(10);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    t.TogglePause();
    // 30 frames add the missing 0.5 s and bring it to its end.
    engine.Step(30);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    EXPECT_TRUE(t.IsComplete());

    // Going back to the start clears the completed state, runs OnRewind and leaves the tween
    // paused, whereas Restart below also sets it playing.
    t.Rewind();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(t.IsComplete());
    t.Restart();
    engine.Step(60);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    t.Goto(2.0f, true);  // to the end: completes
    EXPECT_TRUE(t.IsComplete());
}

// One id spans two targets and one node carries several tweens, so the returned counts show which
// rule matched. Each count covers tweens still active at that moment, so the order of the kills
// matters.
TEST_F(TweenTest, KillByIdAndByTarget) {
    Node* other = Node::Create("other");
    auto* rect = other->AddComponent<RectTransform>();
    Tween a1 = DOLocalMoveX(node, 1, 1).SetId("a");
    Tween a2 = DOScale(other, 2.0f, 1).SetId("a");
    enum class Slot { Five = 5 };
    Tween n5 = DOLocalMoveY(node, 1, 1).SetId(Slot::Five);
    Tween onNode = DOScale(node, 2.0f, 1);
    Tween onRect = DOAnchorPos(rect, {3, 3}, 1);
    EXPECT_EQ(TweenManager::Get().Kill(TweenId()), 0);  // no id is not a wildcard
    EXPECT_TRUE(TweenManager::Get().IsTweening("a"));
    EXPECT_EQ(TweenManager::Get().Kill("a"), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(n5.IsActive());
    EXPECT_EQ(TweenManager::Get().Kill(TweenId("5")), 0);  // a string is not the number
    // The enum value given as id above is matched by its number, here as an unsigned 5.
    EXPECT_TRUE(TweenManager::Get().IsTweening(5u));
    // Counts the y move and the scale; the x move on this node already went with id "a".
    EXPECT_EQ(DOKill(node), 2);
    EXPECT_FALSE(onNode.IsActive());
    EXPECT_TRUE(onRect.IsActive());
    EXPECT_EQ(DOKill(other), 1);  // a node answers for its rect
    EXPECT_FALSE(onRect.IsActive());
}

TEST_F(TweenTest, KillByTargetWithComplete) {
    auto* swatch = node->AddComponent<Swatch>();
    DOFade(swatch, 0, 1);
    DOColor(swatch, Color::Red(), 1).SetDelay(1);
    engine.Step(5);
    EXPECT_EQ(DOComplete(swatch), 2);
    // Alpha 1 shows the order: the fade is completed first and sets alpha to 0, then the later
    // colour tween writes its whole end colour over it. The other way round, alpha would be 0.
    EXPECT_EQ(swatch->color, Color(1, 0, 0, 1));
    EXPECT_FALSE(TweenManager::Get().IsTweeningTarget(swatch));
}

// Lifetimes -------------------------------------------------------------------------------------

TEST_F(TweenTest, LinkedNodeDestroyedKillsTheTween) {
    Node* owner = Node::Create("owner");
    int kills = 0;
    // The link is to another node than the one being moved, so the moved node outlives the tween
    // and can show that it stopped.
    Tween t = DOLocalMoveX(node, 10, 1).SetEase(Ease::Linear).SetLink(owner).OnKill([&] { ++kills; });
    engine.Step(30);
    Destroy(owner);
    engine.Step();  // destroyed at the end of this frame
    // Read after the step because the tween may still move during the frame at whose end the owner
    // goes.
    float x = X();
    engine.Step(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(X(), x);
}

TEST_F(TweenTest, LinkToAComponentFollowsItsNode) {
    Node* owner = Node::Create("owner");
    auto* swatch = owner->AddComponent<Swatch>();
    // Linked through a component, yet it is the node that gets destroyed; the next update has to
    // notice that.
    Tween t = SetLink(DOLocalMoveX(node, 10, 1), swatch);
    DestroyImmediate(owner);
    engine.Step();
    EXPECT_FALSE(t.IsActive());
}

// Three reactions to the same owner being disabled after 0.25 s. After it is enabled again, the
// paused tween stays at 2.5, and the third goes on and needs the remaining 45 frames to reach 11,
// so the disabled time does not count.
TEST_F(TweenTest, LinkBehavioursOnDisable) {
    Node* owner = Node::Create("owner");
    Tween killed = DOLocalMoveX(node, 10, 1).SetLink(owner, LinkBehaviour::KillOnDisable);
    Tween paused = DOLocalMoveY(node, 10, 1).SetEase(Ease::Linear).SetLink(owner, LinkBehaviour::PauseOnDisable);
    Tween resumed = DOScaleX(node, 11, 1).SetEase(Ease::Linear).SetLink(owner, LinkBehaviour::PauseOnDisablePlayOnEnable);
    engine.Step(15);
    owner->SetActive(false);
    engine.Step(15);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_FALSE(resumed.IsPlaying());
    EXPECT_NEAR(node->LocalPosition().y, 2.5f, 1e-3f);
    owner->SetActive(true);
    engine.Step(45);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_NEAR(node->LocalPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(node->LocalScale().x, 11.0f, 1e-3f);
}

TEST_F(TweenTest, DeadTargetStopsTheTweenWithoutTouchingIt) {
    auto* swatch = node->AddComponent<Swatch>();
    int kills = 0;
    Tween move = DOLocalMoveX(node, 10, 1).OnKill([&] { ++kills; });
    Tween fade = DOFade(swatch, 0, 1).OnKill([&] { ++kills; });
    engine.Step(10);
    Destroy(node);
    // The node goes at the end of the first step, and the second lets the update find both targets
    // gone, the node itself and the component it carried.
    engine.Step(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(kills, 2);
    // A component removed on its own stops its colour tween too.
    Node* other = Node::Create("other");
    auto* second = other->AddComponent<Swatch>();
    Tween again = DOColor(second, Color::Red(), 1);
    engine.Step(5);
    DestroyImmediate(second);
    engine.Step();
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, GenericTweenWithATargetDiesWithIt) {
    Node* holder = Node::Create("holder");
    int writes = 0;
    // A tween made from a getter and a setter knows no object of its own; SetTarget ties it to the
    // holder, and no setter call may follow once that is destroyed.
    Tween t = To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1).SetTarget(holder);
    engine.Step(5);
    int before = writes;
    DestroyImmediate(holder);
    engine.Step(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(writes, before);
}

TEST_F(TweenTest, StaleHandleIsDetectedAfterItsSlotIsReused) {
    // With a single slot, the next tween has to take the one that the killed tween leaves.
    TweenManager::Get().SetCapacity(1, 0);
    Tween old = DOLocalMoveX(node, 10, 1);
    old.Kill();
    engine.Step();  // frees the slot
    Node* other = Node::Create("other");
    Tween fresh = DOLocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    ASSERT_EQ(fresh.Handle().index, old.Handle().index);  // same slot, new generation
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    // These calls go through the old handle and must not reach the tween now in its slot: InQuad
    // would put it at 2.5 on the check below, the delay would hold it at 0, and the callback fails
    // the test if it runs.
    old.SetEase(Ease::InQuad).SetLoops(3).SetDelay(5).OnComplete([] { FAIL(); });
    old.Pause();
    old.Complete();
    old.Kill();
    EXPECT_EQ(old.Elapsed(), 0.0f);
    engine.Step(30);
    EXPECT_NEAR(other->LocalPosition().x, 5.0f, 1e-3f);  // still linear, one loop, no delay
    engine.Step(30);
    EXPECT_FALSE(fresh.IsActive());

    // A default-made handle accepts the same calls and does nothing, chained ones included.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    none.SetEase(Ease::Linear).Play();
}

TEST(TweenHandle, OutlivingItsEngineReadsInactive) {
    // Outlives the first engine on purpose. Both tweens are the first of their engine, so they may
    // well sit in the same slot; the old handle must neither read as active nor equal the new one.
    Tween kept;
    {
        Engine engine;
        kept = DOLocalMoveX(Node::Create("n"), 1, 1);
        EXPECT_TRUE(kept.IsActive());
    }
    Engine next;
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    Tween fresh = DOLocalMoveX(Node::Create("n"), 1, 1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(fresh == kept);
}

// A null target yields an inactive handle in place of a tween, so callers can still use what they
// get back.
TEST_F(TweenTest, NullTargetsGiveInactiveHandles) {
    EXPECT_FALSE(DOMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(DOFade(nullptr, 0, 1).IsActive());
    EXPECT_FALSE(DOAnchorPos(nullptr, {0, 0}, 1).IsActive());
}

TEST_F(TweenTest, GrowsPastItsCapacity) {
    EXPECT_EQ(&engine.GetSystem<TweenManager>(), &TweenManager::Get());
    TweenManager::Get().SetCapacity(4, 2);
    // The two capacities add up to the slot count, 4 + 2. The 50 tweens below outgrow it several
    // times over, and each node's own end value shows that growing mixed none of them up.
    EXPECT_EQ(TweenManager::Get().SlotCount(), 6);
    std::vector<Node*> nodes;
    for (int i = 0; i < 50; ++i) {
        nodes.push_back(Node::Create("n"));
        DOLocalMoveX(nodes.back(), static_cast<float>(i), 1);
    }
    EXPECT_EQ(TweenManager::Get().TotalActiveTweens(), 50);
    engine.Step(60);
    for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(nodes[i]->LocalPosition().x, static_cast<float>(i));
    EXPECT_EQ(TweenManager::Get().TotalActiveTweens(), 0);
}

// Changes during an update ------------------------------------------------------------------------

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartAtTheNextOne) {
    Node* other = Node::Create("other");
    Tween second;
    int secondDone = 0;
    // Runs within the update of frame 60, so the new tween must not be moved in that same update:
    // it stands at 0 after it, gets its first 1/60 on frame 61 and ends 60 frames after it was
    // made.
    DOLocalMoveX(node, 1, 1).OnComplete([&] {
        second = DOLocalMoveX(other, 10, 1).SetEase(Ease::Linear).OnComplete([&] { secondDone = Time::frameCount(); });
    });
    engine.Step(60);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(other->LocalPosition().x, 0.0f);
    engine.Step();
    EXPECT_NEAR(other->LocalPosition().x, 10.0f / 60, 1e-4f);
    engine.Step(60);
    EXPECT_EQ(secondDone, 120);
}

namespace {
// Makes a one-second move on its first update, as a screen's code does in the middle of a frame.
class MoveOnFirstUpdate final : public Component {
public:
    explicit MoveOnFirstUpdate(Node* target) : m_target(target) {}
    void Update() override {
        // A madeAt that is no longer negative means that the move exists, so later updates make no
        // second one.
        if (madeAt >= 0) return;
        madeAt = Time::time();
        // The callback writes into this component, which therefore has to be alive when the move
        // ends.
        DOMoveX(m_target, 1, 1).SetEase(Ease::Linear).OnComplete([this] { doneAt = Time::time(); });
    }
    // In game time; -1 stands for not yet, and the test loops until doneAt is no longer negative.
    double madeAt = -1, doneAt = -1;

private:
    Node* m_target;
};
}  // namespace

// The frame a tween is made in had used up its time before the tween existed: counted, a long frame
// (a window's, a loaded machine's) would cut the tween short by that much.
TEST(TweenMadeInAFrame, LastsItsWholeLengthHoweverLongItsFirstFrame) {
    struct Case {
        const char* clock;
        std::vector<double> frames;
    };
    // An empty list leaves the engine on its own fixed step; otherwise the lengths are repeated in
    // turn, so 0.3 and 0.016 alternate until the move has ended.
    for (const Case& c : {Case{"fixed step", {}}, Case{"one long frame first", {0.3, 0.016}}, Case{"uneven frames", {0.12, 0.008, 0.03}}}) {
        Engine engine;
        Node* target = Node::Create("Target");
        auto* mover = Node::Create("Mover")->AddComponent<MoveOnFirstUpdate>(target);
        if (!c.frames.empty()) FrameClock::Drive(engine);
        double longest = 1.0 / 60;
        // The limit of 1000 frames keeps a tween that never ends from hanging the test; the
        // assertion after the loop then reports it.
        for (size_t k = 0; k < 1000 && mover->doneAt < 0; ++k) {
            if (!c.frames.empty()) {
                // The length of the coming frame has to be set before the step that uses it. The
                // longest one is kept as the limit for how late the end may fall.
                FrameClock::Advance(engine, c.frames[k % c.frames.size()]);
                longest = std::max(longest, c.frames[k % c.frames.size()]);
            }
            engine.Step();
            if (mover->doneAt < 0) {
                EXPECT_LT(target->LocalPosition().x, 1.0f) << c.clock;
            }
        }
        ASSERT_GE(mover->doneAt, 0) << c.clock;
        // With frames of 0.3 and 0.016, the move is made in the first, and the following ones add
        // up to 0.964 and then 1.264 s, so it ends 1.264 s after it was made, less than one
        // longest frame late. Counting the first 0.3 as well would end it after 0.948 s.
        EXPECT_GE(mover->doneAt - mover->madeAt, 1.0 - 1e-6) << c.clock << ": the tween ended early";
        EXPECT_LT(mover->doneAt - mover->madeAt, 1.0 + longest) << c.clock << ": the tween ended a frame late";
    }
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    std::vector<Node*> nodes;
    std::vector<Tween> tweens;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(Node::Create("n"));
        tweens.push_back(DOLocalMoveX(nodes.back(), 10, 1).SetEase(Ease::Linear));
    }
    int kills = 0;
    for (auto& t : tweens) t.OnKill([&] { ++kills; });
    // The second kills itself, the one before it and the one after it, then makes a new tween.
    tweens[1].OnUpdate([&] {
        tweens[0].Kill();
        tweens[2].Kill();
        tweens[1].Kill();
        tweens[1].Kill();
        DOLocalMoveX(nodes[0], -5, 1);
    });
    // The last completes an earlier one as it starts.
    tweens[5].OnStart([&] { tweens[3].Complete(); });
    engine.Step();
    // Three killed by the second tween, and the fourth by auto-kill after the last one completed
    // it.
    EXPECT_EQ(kills, 4);
    EXPECT_FLOAT_EQ(nodes[3]->LocalPosition().x, 10);
    EXPECT_TRUE(tweens[4].IsActive());
    // The untouched neighbour gets exactly one ordinary frame, neither skipped nor updated twice.
    EXPECT_NEAR(nodes[4]->LocalPosition().x, 10.0f / 60, 1e-4f);
    // Ends everything from inside an update, including the tween whose callback this is and the
    // one made in the step before.
    tweens[4].OnUpdate([] { TweenManager::Get().KillAll(); });
    engine.Step();
    EXPECT_EQ(TweenManager::Get().TotalActiveTweens(), 0);
    engine.Step(5);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    // Keeps the thirty expected errors from being echoed. The log is shared by the whole program,
    // so echo is switched on again at the end.
    Log::SetEcho(false);
    int errors = 0;
    uint64_t sub = Log::Subscribe([&](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Exception || type == LogType::Error) ++errors;
    });
    int completes = 0;
    DOLocalMoveX(node, 1, 0.5f).OnUpdate([] { throw InvalidOperationException("boom"); }).OnComplete([&] { ++completes; });
    engine.Step(30);
    // Dropped before the test returns, because the subscriber writes to a local counter.
    Log::Unsubscribe(sub);
    Log::SetEcho(true);
    // One error for each of the 30 frames: the exception neither stops the tween nor removes the
    // callback, and completion still arrives.
    EXPECT_EQ(errors, 30);
    EXPECT_EQ(completes, 1);
}
