/*
 * Tests a base class that plays a tween built by its subclass, and a spring that is advanced by
 * hand. Ready builds the tween and holds it at its start, PlayAsync resumes a held tween or builds
 * a new one, and Complete jumps to the end, building first if needed. The subclass counts its
 * builds, which shows the path taken. Engine steps move the tweens, whereas the spring moves by
 * its own Update calls and needs no engine.
 */
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Slides its node from x 0 to 100 and counts the tweens it built.
class SlideIn final : public TweenControllerBase {
public:
    int built = 0;

protected:
    Platform::Tween PlayCore() override {
        ++built;
        return Platform::DOLocalMoveX(GetNode(), 100, 0.5f);
    }
};

class TweenControllerBaseTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Node* node = Node::Create("Header");
    SlideIn* slide = node->AddComponent<SlideIn>();
    float X() { return node->LocalPosition().x; }
};

TEST_F(TweenControllerBaseTest, ReadyHoldsTheTweenAtItsStartAndPlayResumesTheSameOne) {
    slide->Ready();
    // Twenty frames would carry a running tween well away from 0, so an x of 0 shows that it is
    // held.
    engine.Step(20);
    EXPECT_FLOAT_EQ(X(), 0);
    auto task = slide->PlayAsync();
    // The tween lasts 0.5 s, which is 30 frames at 60 a second, so 32 frames pass its end.
    engine.Step(32);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(slide->built, 1);
    // Forgotten after it finished: the next play builds a new one.
    auto again = slide->PlayAsync();
    EXPECT_EQ(slide->built, 2);
    (void)again;
}

TEST_F(TweenControllerBaseTest, ReadyTwiceCompletesTheFirstAndCompleteWorksWithoutReady) {
    slide->Ready();
    slide->Ready();
    EXPECT_EQ(slide->built, 2);
    // No frame was stepped, so the 100 comes from the second Ready, which finishes the held tween
    // before it builds another.
    EXPECT_FLOAT_EQ(X(), 100) << "the first readied tween was completed";

    SlideIn* fresh = Node::Create("Other")->AddComponent<SlideIn>();
    fresh->Complete();
    EXPECT_EQ(fresh->built, 1);
    EXPECT_FLOAT_EQ(fresh->GetNode()->LocalPosition().x, 100);
}

TEST_F(TweenControllerBaseTest, DestroyingTheNodeKillsTheTweenAndCancelsTheWait) {
    auto task = slide->PlayAsync();
    engine.Step(10);
    // Read before Destroy, because X goes through the node.
    float x = X();
    Platform::Destroy(node);
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_LT(x, 100);
}

TEST(ElasticMover, OvershootsThenSettlesExactlyOnTheTarget) {
    // The third argument is the target and the fourth the starting scale, so the spring moves down
    // from 1.0 to 0.95 and any value below 0.95 is overshoot.
    ElasticMover spring(0.25f, 0.7f, 0.95f, 1.0f);
    float lowest = 1;
    int completions = 0;
    for (int i = 0; i < 100; ++i) {
        spring.Update([&] { ++completions; });
        lowest = std::min(lowest, spring.Scale());
    }
    EXPECT_LT(lowest, 0.95f);
    EXPECT_EQ(spring.Scale(), 0.95f);
    EXPECT_GT(completions, 0);
    int before = completions;
    spring.Update([&] { ++completions; });
    // The callback is no one-time event: a caller that keeps updating a settled spring has to
    // expect it again.
    EXPECT_EQ(completions, before + 1) << "a settled spring reports at every step";
}

TEST(ElasticMover, WithoutFrictionItNeverMovesOrSettles) {
    // With 0 as the second argument the scale stays at its start of 1.0, although the target is
    // 2.0.
    ElasticMover spring(0.5f, 0.0f, 2.0f, 1.0f);
    bool settled = false;
    for (int i = 0; i < 50; ++i) spring.Update([&] { settled = true; });
    EXPECT_EQ(spring.Scale(), 1.0f);
    EXPECT_FALSE(settled);
    // A default spring already rests on its target, so its first update reports.
    ElasticMover atRest;
    atRest.Update([&] { settled = true; });
    EXPECT_TRUE(settled);
}

}  // namespace
}  // namespace MyProject
