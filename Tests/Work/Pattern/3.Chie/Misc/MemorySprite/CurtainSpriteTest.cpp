/*
 * Drives a curtain's drop and rise frame by frame and checks where its node stands on the way.
 * Each test gets a new engine and an inactive node, and the tasks from PlayInAsync and
 * PlayOutAsync move on as the test steps the engine. Frame counts are therefore the only clock,
 * and they stay a few frames clear of each boundary.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CurtainSprite/CurtainSprite.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"

namespace MyProject {
namespace {

// Frames of the fixed 60 Hz clock.
constexpr int kHalfSecond = 30;

// The engine is declared first because members are built in order, so it exists before the node
// and component. The node starts at height 4, neither the top (10) nor the covering place (0),
// which makes a snap to either visible.
struct Curtain : ::testing::Test {
    Platform::Engine engine;
    Platform::Node* node = [] {
        Platform::Node* n = Platform::Node::Create("Curtain");
        n->SetLocalPosition({1.5f, 4, 2});
        n->SetActive(false);
        return n;
    }();
    CurtainSprite* curtain = node->AddComponent<CurtainSprite>();
};

TEST_F(Curtain, DropsAfterHalfASecondAndCoversAfterOneAndAHalf) {
    auto in = curtain->PlayInAsync();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 10);
    // Frame 28 lies inside the delay of 30; the next step ends at frame 60, halfway through the
    // drop, and the last at 122, well past the end at 90.
    engine.Step(kHalfSecond - 2);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 10) << "still during the delay";
    engine.Step(kHalfSecond + 2);
    EXPECT_LT(node->LocalPosition().y, 10);
    EXPECT_FALSE(in.IsCompleted());
    engine.Step(2 * kHalfSecond + 2);
    ASSERT_TRUE(in.IsCompleted());
    in.GetResult();
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(node->LocalPosition().z, 2);
}

TEST_F(Curtain, RisingSnapsToTheCoveringPlaceFirstAndHidesAtTheTop) {
    node->SetActive(true);
    auto out = curtain->PlayOutAsync(0);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0) << "from 4 to the covering place at once";
    // The rise takes 60 frames: at 57 it is still running, at 62 it is over.
    engine.Step(2 * kHalfSecond - 3);
    EXPECT_FALSE(out.IsCompleted());
    EXPECT_TRUE(node->ActiveSelf());
    engine.Step(5);
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 10);
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(Curtain, DestroyingTheNodeEndsTheWaitAsCancelled) {
    auto in = curtain->PlayInAsync();
    // Frame 35 is past the delay, so the node is destroyed in the middle of the drop.
    engine.Step(kHalfSecond + 5);
    Platform::Destroy(node);
    engine.Step(2);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_THROW(in.GetResult(), Platform::OperationCanceledException);
}

// Under a slowed game clock the curtain that ignores the time scale drops and rises in its own time;
// the other one keeps the game's pace.
TEST_F(Curtain, OnlyTheCurtainThatIgnoresTheTimeScaleKeepsItsPaceUnderASlowClock) {
    struct Case { bool ignoreTimeScale; bool coveredInTime; };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.ignoreTimeScale ? "unscaled" : "scaled");
        curtain->m_ignoreTimeScale = c.ignoreTimeScale;
        Platform::Time::SetTimeScale(0.25f);
        auto in = curtain->PlayInAsync();
        // At a quarter of the pace these 92 frames count as 23, short of the delay of 30.
        engine.Step(3 * kHalfSecond + 2);
        const bool covered = in.IsCompleted();
        auto out = covered ? curtain->PlayOutAsync(0) : Platform::Task<>{};
        if (covered) engine.Step(2 * kHalfSecond + 2);
        const bool hidden = covered && out.IsCompleted() && !node->ActiveSelf();
        // The time scale is shared, so it is set back before the checks and the remaining steps.
        Platform::Time::SetTimeScale(1.0f);
        EXPECT_EQ(covered, c.coveredInTime);
        EXPECT_EQ(hidden, c.coveredInTime);
        if (!covered) {
            // At the game's pace again it covers in its own time.
            EXPECT_FLOAT_EQ(node->LocalPosition().y, 10) << "still in its delay at a quarter of the pace";
            engine.Step(10 * kHalfSecond);
            EXPECT_TRUE(in.IsCompleted());
        }
    }
}

}  // namespace
}  // namespace MyProject
