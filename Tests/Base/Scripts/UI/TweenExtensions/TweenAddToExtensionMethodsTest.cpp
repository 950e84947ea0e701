/*
 * Tests the helpers that bind tweens to owners, collect them in lists, place them in sequences and
 * animate lines and rotations. Most tests start a tween on the fixture's node, hand it to a helper
 * and step the engine at 60 frames a second. AddTo returns a task that tells how the tween ended:
 * completion or a kill through the list ends it normally, while a destroyed owner or a cancelled
 * token cancels it. The sequence tests read durations and start order instead of waiting on a
 * task.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/TweenExtensions/SequenceExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenLineRendererExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTransformShortcutExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using Platform::Tween;
namespace AddTo = TweenAddToExtensionMethods;

// Has no behaviour of its own; it gives the overloads that take a component something to bind to.
class Owner final : public Platform::Component {};

class TweenExtensionsTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Node* node = Node::Create("Target");
    Owner* owner = node->AddComponent<Owner>();
    float X() { return node->LocalPosition().x; }
};

TEST_F(TweenExtensionsTest, AddToEndsNormallyAfterTheCompletionCallback) {
    bool completed = false;
    // The callback is set before AddTo, so the test also shows that AddTo keeps an earlier
    // completion callback instead of replacing it.
    Tween t = Platform::DOLocalMoveX(node, 10, 0.5f).OnComplete([&] { completed = true; });
    auto task = AddTo::AddTo(t, owner);
    // 20 of 30 frames have passed, so the task still waits. The next 12 go past the end.
    engine.Step(20);
    EXPECT_FALSE(task.IsCompleted());
    engine.Step(12);
    EXPECT_TRUE(completed);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenExtensionsTest, DestroyingTheOwnerKillsTheTweenWhereItStandsAndCancels) {
    bool completed = false;
    Tween t = Platform::DOLocalMoveX(node, 10, 1.0f).OnComplete([&] { completed = true; });
    auto task = AddTo::AddTo(t, owner);
    engine.Step(30);
    // Read while the node still exists. The bounds below are wide around 5, because half the time
    // need not mean half the way under easing.
    float halfway = X();
    Platform::Destroy(node);
    // 30 and 40 frames exceed the 60 of the tween, so a tween still running would have completed
    // by now.
    engine.Step(40);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_GT(halfway, 2.0f);
    EXPECT_LT(halfway, 8.0f);
}

TEST_F(TweenExtensionsTest, AddToOutcomesForEndedMissingAndEarlyEndedTweens) {
    Tween ended = Platform::DOLocalMoveX(node, 1, 0.1f);
    // The tween is over before AddTo sees it, so the task has to be finished from the start.
    ended.Complete();
    EXPECT_EQ(AddTo::AddTo(ended, owner).Status(), TaskStatus::Succeeded);

    // A default Tween refers to nothing. AddTo does not throw for it but stores the error in the
    // task, and GetResult throws it.
    auto missing = AddTo::AddTo(Tween(), owner);
    EXPECT_EQ(missing.Status(), TaskStatus::Faulted);
    EXPECT_THROW(missing.GetResult(), Platform::ArgumentException);

    TweenList list;
    Tween a = Platform::DOLocalMoveX(node, 5, 1.0f);
    Tween b = Platform::DOLocalMoveY(node, 5, 1.0f);
    list.Add(a);
    list.Add(b);
    auto byComplete = AddTo::AddTo(a, owner);
    auto byKill = AddTo::AddTo(b, owner);
    engine.Step(5);
    list.CompleteAll();  // completes both: the kill list below then has nothing left
    // The list empties itself in the same call, with no engine step in between.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(byComplete.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(byKill.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenExtensionsTest, KillAllEndsAwaitsNormallyWithoutJumpingToTheEnd) {
    TweenList list;
    Tween t = Platform::DOLocalMoveX(node, 10, 1.0f);
    TweenListExtensionMethods::AddToList(t, list);
    auto task = AddTo::AddTo(t, owner);
    engine.Step(6);
    list.KillAll();
    // A kill through the list counts as a normal end, unlike the loss of the owner. x stays where
    // 6 of 60 frames brought it.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_LT(X(), 5);
    EXPECT_EQ(list.Count(), 0);
    list.CompleteAll();  // empty: nothing to do
}

TEST_F(TweenExtensionsTest, AddToWithoutAnOwnerCancelsAndLeavesTheTweenPlaying) {
    Tween t = Platform::DOLocalMoveX(node, 10, 0.5f);
    // The casts pick the overload, since a bare nullptr would fit both pointer types. The wait is
    // cancelled at once, yet the tween runs on and reaches 10 after 30 frames.
    auto byNode = AddTo::AddTo(t, static_cast<Node*>(nullptr));
    auto byComponent = AddTo::AddTo(t, static_cast<const Platform::Component*>(nullptr));
    EXPECT_EQ(byNode.Status(), TaskStatus::Canceled);
    EXPECT_EQ(byComponent.Status(), TaskStatus::Canceled);
    engine.Step(35);
    EXPECT_FLOAT_EQ(X(), 10) << "not linked, not stopped";
}

TEST_F(TweenExtensionsTest, AddToWithATokenIsNotLinked) {
    Platform::CancellationTokenSource source;
    Tween t = Platform::DOLocalMoveX(node, 10, 1.0f);
    auto task = AddTo::AddTo(t, source.Token());
    engine.Step(6);
    source.Cancel();
    // No frame passes after Cancel: the task ends and the tween dies within that call.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(t.IsActive()) << "killed by the default behaviour";
    EXPECT_LT(X(), 5);
}

TEST_F(TweenExtensionsTest, SetResetStartsEachTweenFromTheEndOfThePrevious) {
    Tween first = TweenResetHandlerExtensionMethods::SetReset(Platform::DOLocalMoveX(node, 10, 1.0f), owner);
    engine.Step(3);
    Tween second = TweenResetHandlerExtensionMethods::SetReset(Platform::DOLocalMoveY(node, 4, 1.0f), node);
    // Setting the second tween completes the first, so x jumps to 10 after 3 of 60 frames although
    // the new tween moves y.
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    TweenResetHandlerExtensionMethods::SetReset(Platform::DOLocalMoveZ(node, 1, 1.0f), node);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 4);
    // The first call came through the component and the later ones through its node, yet all three
    // share one handler.
    EXPECT_EQ(node->GetComponents<TweenResetHandler>().size(), 1u);
    EXPECT_THROW(TweenResetHandlerExtensionMethods::SetReset(Tween(), static_cast<Node*>(nullptr)), Platform::NullReferenceException);
}

TEST_F(TweenExtensionsTest, RangeOperationsPlaceTweensInOrder) {
    std::vector<float> order;
    // Makes a tween that moves nothing and notes its number when it starts. The number is captured
    // by value because the parameter is gone by then; order is captured by reference and has to
    // outlive the tween.
    auto mark = [&](float v) { return Platform::Virtual::Float(0, 1, 0.1f, [](float) {}).OnStart([&order, v] { order.push_back(v); }); };
    // Each tween goes in front of those already placed, so 1, 2, 3 plays as 3, 2, 1. Three times
    // 0.1 s is 18 frames, well within the 30 stepped.
    Platform::Sequence prepended = SequenceExtensionMethods::PrependRange(Platform::Sequence::Create(), {mark(1), mark(2), mark(3)});
    engine.Step(30);
    EXPECT_EQ(order, (std::vector<float>{3, 2, 1}));

    Platform::Sequence all = SequenceExtensionMethods::WhenAll(
        Platform::Sequence::Create(),
        {Platform::DOLocalMoveX(node, 1, 1.0f), Platform::DOLocalMoveY(node, 1, 2.0f), Platform::DOLocalMoveZ(node, 1, 3.0f)});
    // Side by side, the longest tween sets the length of 3 s; end to end it would be 6.
    EXPECT_FLOAT_EQ(all.Duration(), 3.0f);
    // Two frames are enough to see x and z moving together. In a chain z would still be at 0.
    engine.Step(2);
    EXPECT_GT(node->LocalPosition().x, 0);
    EXPECT_GT(node->LocalPosition().z, 0);
    (void)prepended;
}

TEST_F(TweenExtensionsTest, TweenFirstOperationsReturnTheTweenAndJoinIfCanLeaveItOut) {
    Platform::Sequence s = Platform::Sequence::Create();
    Tween a = Platform::DOLocalMoveX(node, 1, 1.0f);
    EXPECT_EQ(TweenExtensionMethods::Append(a, s), a);
    // With false the tween is returned but left outside the sequence, so the duration stays at 1 s
    // although this tween lasts 2.
    Tween b = TweenExtensionMethods::JoinIf(Platform::DOLocalMoveY(node, 1, 2.0f), false, s);
    EXPECT_FALSE(b.IsInSequence());
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Starts at 2 s and lasts 1 s, so the sequence now ends at 3 s, with a gap between 1 and 2.
    TweenExtensionMethods::Insert(Platform::DOLocalMoveZ(node, 1, 1.0f), s, 2.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    EXPECT_THROW(TweenExtensionMethods::SetLink(a, static_cast<Platform::Component*>(nullptr)), Platform::NullReferenceException);
}

TEST_F(TweenExtensionsTest, DOPositionCountAddsOnlyTheNewPoints) {
    auto* line = node->AddComponent<Platform::LineRenderer>();
    line->SetPositionCount(2);
    std::vector<glm::vec3> points;
    // No two points are equal, so a point written at the wrong index would be noticed.
    for (int i = 0; i < 10; ++i) points.push_back({float(i), float(i * 2), 0});
    Tween t = TweenLineRendererExtensionMethods::DOPositionCount(line, points, 1.0f).SetEase(Platform::Ease::Linear);
    // Creating the tween already clears the two positions set before, with no frame stepped.
    EXPECT_EQ(line->positionCount(), 0);
    t.Goto(0.39f, false);
    // With linear easing, 0.39 of 10 points is 3.9, and the count takes the whole points: 3, with
    // index 2 as the newest.
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), points[2]);
    t.Complete();
    EXPECT_EQ(line->positionCount(), 10);
    EXPECT_EQ(line->GetPosition(9), points[9]);

    std::vector<glm::vec3> none;
    // An empty list is accepted: 40 frames pass the 0.5 s, no position is added and the tween ends
    // as usual.
    Tween empty = TweenLineRendererExtensionMethods::DOPositionCount(line, none, 0.5f);
    engine.Step(40);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenExtensionsTest, SingleAxisRotationZeroesTheOtherAxes) {
    // The tilt of 30 about x must be gone at the end, since the helper turns towards (0, 0, 90)
    // and does not add z to the present rotation.
    node->SetEulerAngles({30, 0, 0});
    Tween t = TweenRotateExtensionMethods::DORotateZ(owner, 90, 0.5f);
    engine.Step(40);
    glm::vec3 e = node->EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
    (void)t;
}

TEST_F(TweenExtensionsTest, SnappedMoveLandsOnWholeNumbers) {
    TweenComponentTransformShortcutExtensionMethods::DOLocalMoveX(owner, 10, 1.0f, true);
    // At 17 of 60 frames a plain move would most likely stand between two whole numbers, which is
    // what makes the rounding visible.
    engine.Step(17);
    float x = X();
    EXPECT_FLOAT_EQ(x, std::round(x));
    EXPECT_GT(x, 0);
    engine.Step(50);
    EXPECT_FLOAT_EQ(X(), 10);
}

}  // namespace
}  // namespace MyProject
