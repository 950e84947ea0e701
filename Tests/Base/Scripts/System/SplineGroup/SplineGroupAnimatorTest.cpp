/*
 * Checks how SplineGroupAnimator reveals a figure over time, whether it draws everything in one
 * run, stops after each stroke or loops. Build assembles renderer, figure and animator, then the
 * tests let time pass only by stepping the engine. They read the animator's position, which counts
 * points across both strokes so that stroke 2 begins at 12, and the number of points each line
 * shows.
 */
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupAnimator.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"

using Mode = SplineGroup::SplineGroupAnimator::AnimationMode;

namespace {

// Two strokes of 1.05 and 0.55 (12 and 7 points) drawn by one animated layer; the average segment is
// 1.6 / 17, so at speed 1 the layer runs about 10.6 points a second, 60 frames a second.
class SplineGroupAnimatorTest : public ::testing::Test {
protected:
    void Build(Mode mode, bool autoStart = true) {
        line = SplineFigureTest::LineTemplate();
        Platform::Node* node = Platform::Node::Create("Renderer");
        // The node stays inactive until both components are filled in, so activation finds
        // complete settings. The animator is given the same template as the renderer's layer,
        // which is what ties it to that layer.
        node->SetActive(false);
        renderer = node->AddComponent<SplineGroup::SplineGroupRenderer>();
        renderer->rendererTemplates.resize(1);
        renderer->rendererTemplates[0].Set("Line", line);
        renderer->splineGroup = SplineFigureTest::MakeGroup({{{0, 0, 0}, {1.05f, 0, 0}}, {{0, 1, 0}, {0.55f, 1, 0}}}, node);
        animator = node->AddComponent<SplineGroup::SplineGroupAnimator>();
        animator->rendererTemplate.Set("Line", line);
        animator->mode = mode;
        animator->autoStart = autoStart;
        animator->autoStartAfter = 0.5f;
        node->SetActive(true);
        engine.Step();
    }
    int Shown(int stroke) const { return renderer->RendererControllersList()[0][stroke]->GetCurrentPosition(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Platform::Engine engine;
    std::shared_ptr<Platform::TemplateAsset> line;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
    SplineGroup::SplineGroupAnimator* animator = nullptr;
};

}  // namespace

TEST_F(SplineGroupAnimatorTest, DrawAllOnceRevealsAtItsSpeedAndStopsWithEveryStrokeWhole) {
    Build(Mode::DrawAllOnce);
    ASSERT_EQ(renderer->GetSplineGroup()->TotalPoints(), 19);
    EXPECT_EQ(Shown(0), 0) << "an animated layer starts empty";
    // With the frame from Build this makes 21 frames, 0.35 s, short of the 0.5 s delay; the next
    // 20 bring it to about 0.68 s.
    engine.Step(20);
    EXPECT_FALSE(animator->isAnimate) << "not before autoStartAfter";
    engine.Step(20);
    EXPECT_TRUE(animator->isAnimate);
    const float before = animator->CurrentPosition();
    engine.Step(60);
    EXPECT_NEAR(animator->CurrentPosition() - before, 17.0f / 1.6f, 0.05f) << "one world unit a second, in points";
    engine.Step(120);
    EXPECT_FALSE(animator->isAnimate);
    EXPECT_EQ(Shown(0), 12);
    EXPECT_EQ(Shown(1), 7);
}

TEST_F(SplineGroupAnimatorTest, DrawPerSplineStopsAfterEachStrokeAndPlaySkipsOn) {
    Build(Mode::DrawPerSpline);
    // About 2.8 s of drawing would cover some 30 points, more than the figure has, so resting at
    // 12 shows a real stop and not a lack of time.
    engine.Step(200);
    EXPECT_FALSE(animator->isAnimate);
    EXPECT_EQ(animator->CurrentPosition(), 12.0f) << "stopped at the first point of stroke 2";
    EXPECT_EQ(animator->CurrentSpline(), 1);
    EXPECT_EQ(Shown(0), 12);
    EXPECT_EQ(Shown(1), 1) << "stroke 2 shows only its first point";

    animator->Play();
    EXPECT_TRUE(animator->isAnimate);
    animator->Play();  // while running: on to the next stroke, which is none, so back to the start
    EXPECT_EQ(animator->CurrentPosition(), 0.0f);
    EXPECT_EQ(animator->CurrentSpline(), 0);

    animator->Stop();
    EXPECT_FALSE(animator->isAnimate);
    // Position p shows p + 1 points of its stroke, so a stop at position 0 leaves one point
    // visible.
    EXPECT_EQ(Shown(0), 1);
}

TEST_F(SplineGroupAnimatorTest, DrawLoopStartsAgainAfterTheEnd) {
    // Auto start is off so that the frames count from Play; a 0.5 s delay would cost about 5
    // points and the run would not reach the end.
    Build(Mode::DrawLoop, false);
    animator->Play();
    engine.Step(110);  // about 19.4 points: past the end once
    EXPECT_TRUE(animator->isAnimate);
    EXPECT_LT(animator->CurrentPosition(), 2.0f);
}
