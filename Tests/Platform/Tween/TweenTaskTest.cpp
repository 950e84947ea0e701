/*
 * Checks how awaiting a tween or sequence ends when it completes, is killed, loses its target, is
 * canceled through a token or loses its engine. Small coroutines await a handle and then write to
 * a variable of the test, so an unchanged variable shows that the code after the await did not
 * run. A coroutine runs up to its await as soon as it is called, and the tests then step the
 * engine or cancel the token and look at the task's status.
 */
#include <gtest/gtest.h>
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/TweenFixture.h"

using namespace Platform;
using TweenTaskTest = TweenTests::TweenTest;

namespace {
// The frame is written when the await returns normally. A canceled await throws instead, which
// skips the write and leaves the caller's value as it was. The pointer must stay valid until the
// task has ended.
Task<> AwaitThenMark(Tween t, int* frame, CancellationToken ct = {}, TweenCancelBehaviour b = TweenCancelBehaviour::Kill) {
    co_await ToTask(t, ct, b);
    *frame = Time::frameCount();
}

Task<> AwaitSugar(Sequence s, int* frame) {
    co_await s;
    *frame = Time::frameCount();
}

// Marks, outside itself, that it went.
struct Watched final : Component {
    // Held through a shared pointer so that a copy of it can still be read after the component has
    // been destroyed.
    std::shared_ptr<bool> gone = std::make_shared<bool>(false);
    void OnDestroy() override { *gone = true; }
};

// Swallows whatever the await throws, so that the flag is looked at on cancellation too. Taking
// the shared pointer by value keeps the flag alive in the coroutine without touching the
// component.
Task<> AwaitThenLook(Tween t, std::shared_ptr<bool> gone, bool* goneWhenEnded) {
    try {
        co_await ToTask(t);
    } catch (...) {
    }
    *goneWhenEnded = *gone;
}
}  // namespace

TEST_F(TweenTaskTest, ToTaskCompletesWithTheTween) {
    int frame = 0;
    Task<> task = AwaitThenMark(DOLocalMoveX(node, 1, 1), &frame);
    engine.Step(59);
    EXPECT_FALSE(task.IsCompleted());
    engine.Step();
    EXPECT_EQ(frame, 60);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

// The trailing interval counts: 0.5 s of movement and 0.5 s of waiting resume the coroutine on
// frame 60.
TEST_F(TweenTaskTest, CoAwaitOnAHandleWaitsForIt) {
    int frame = 0;
    Task<> task = AwaitSugar(Sequence::Create().Append(DOLocalMoveX(node, 1, 0.5f)).AppendInterval(0.5f), &frame);
    engine.Step(61);
    EXPECT_EQ(frame, 60);
}

TEST_F(TweenTaskTest, KilledWhileAwaitedStillCompletesTheAwait) {
    int frame = 0;
    Tween t = DOLocalMoveX(node, 1, 1);
    Task<> byKill = AwaitThenMark(t, &frame);
    engine.Step(10);
    t.Kill();
    // Kill() resumes the waiting coroutine before it returns: the frame is already recorded
    // although no step has run since.
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(byKill.Status(), TaskStatus::Succeeded);

    // The target dying kills the tween; the await ends without hanging.
    Node* doomed = Node::Create("doomed");
    int doomedFrame = 0;
    Task<> byDeath = AwaitThenMark(DOLocalMoveX(doomed, 1, 1), &doomedFrame);
    engine.Step(5);
    Destroy(doomed);
    engine.Step(2);  // gone at the end of frame 16; the tween sees it on 17
    EXPECT_EQ(byDeath.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(doomedFrame, 17);

    // A dead handle and a tween without auto-kill both end at once / at completion.
    int deadFrame = -1, keptFrame = 0;
    Task<> dead = AwaitThenMark(Tween(), &deadFrame);
    EXPECT_EQ(deadFrame, Time::frameCount());
    // This tween stays alive after its end, so the await has to finish on completion, not on the
    // kill that would otherwise follow.
    Tween keptTween = DOLocalMoveY(node, 1, 0.5f).SetAutoKill(false);
    Task<> kept = AwaitThenMark(keptTween, &keptFrame);
    engine.Step(30);
    EXPECT_EQ(keptFrame, Time::frameCount());
    int lateFrame = 0;
    Task<> late = AwaitThenMark(keptTween, &lateFrame);  // already complete: nothing to wait for
    EXPECT_EQ(lateFrame, Time::frameCount());
}

TEST_F(TweenTaskTest, CancelBehaviours) {
    // The expected state right after a cancel at half time. An x of 5 means the tween stopped or
    // was left where it was, 10 that it was carried to its end; completes and kills count its
    // callbacks.
    struct Case {
        TweenCancelBehaviour behaviour;
        const char* name;
        TaskStatus status;
        bool tweenAlive;
        float x;
        int completes, kills;
    };
    for (const Case& c : {
             Case{TweenCancelBehaviour::Kill, "Kill", TaskStatus::Succeeded, false, 5, 0, 1},
             Case{TweenCancelBehaviour::KillAndCancelAwait, "KillAndCancelAwait", TaskStatus::Canceled, false, 5, 0, 1},
             Case{TweenCancelBehaviour::KillWithCompleteCallback, "KillWithCompleteCallback", TaskStatus::Succeeded, false, 10, 1, 1},
             Case{TweenCancelBehaviour::Complete, "Complete", TaskStatus::Succeeded, false, 10, 1, 1},
             Case{TweenCancelBehaviour::CompleteAndCancelAwait, "CompleteAndCancelAwait", TaskStatus::Canceled, false, 10, 1, 1},
             Case{TweenCancelBehaviour::CancelAwait, "CancelAwait", TaskStatus::Canceled, true, 5, 0, 0},
         }) {
        Engine engine;
        Node* n = Node::Create("n");
        int completes = 0, kills = 0, after = 0;
        Tween t = DOLocalMoveX(n, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        CancellationTokenSource cts;
        Task<> task = AwaitThenMark(t, &after, cts.Token(), c.behaviour);
        engine.Step(30);
        // Cancelling takes effect inside this call, so everything below is checked without another
        // step.
        cts.Cancel();
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(task.Status(), c.status) << c.name;
        // The coroutine would have written 30 here, so a value other than 0 means that it went on
        // past the await.
        EXPECT_EQ(after != 0, c.status == TaskStatus::Succeeded) << c.name;
        EXPECT_EQ(t.IsActive(), c.tweenAlive) << c.name;
        EXPECT_NEAR(n->LocalPosition().x, c.x, 1e-3f) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, c.kills) << c.name;
        if (c.tweenAlive) {
            engine.Step(30);
            EXPECT_FLOAT_EQ(n->LocalPosition().x, 10) << c.name;  // left to play out
        }
    }
}

TEST_F(TweenTaskTest, AlreadyCanceledTokenActsAtOnce) {
    int after = 0;
    Tween t = DOLocalMoveX(node, 10, 1);
    // The token is canceled before the await begins, so the tween is completed during this call: x
    // is 10 though the engine has not stepped once.
    Task<> task = AwaitThenMark(t, &after, CancellationToken::Canceled(), TweenCancelBehaviour::CompleteAndCancelAwait);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTaskTest, TokenAfterTheTweenEndedDoesNothing) {
    int after = 0, completes = 0;
    CancellationTokenSource cts;
    // Auto-kill is off so that the late cancel still finds a live tween. Were the token still
    // registered, it would kill that tween and the IsActive check would fail.
    Tween t = DOLocalMoveX(node, 10, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Task<> task = AwaitThenMark(t, &after, cts.Token(), TweenCancelBehaviour::KillWithCompleteCallback);
    engine.Step(30);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    cts.Cancel();
    EXPECT_TRUE(t.IsActive());  // the registration went with the await
    EXPECT_EQ(completes, 1);
}

TEST(TweenTask, AwaitEndsCanceledWhenTheEngineGoesFirst) {
    // Declared outside the engine's block so that the status can be read after the engine has
    // gone. The ten-second tween is far from its end after three frames.
    Task<> task;
    int after = 0;
    {
        Engine engine;
        task = AwaitThenMark(DOLocalMoveX(Node::Create("n"), 1, 10), &after);
        engine.Step(3);
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(after, 0);
}

// A coroutine resumed by its tween's end may touch the objects it was waiting with: when the engine goes
// it is ended before the world is torn down, not after (it then read a freed component).
TEST(TweenTask, WhenTheEngineGoesAnAwaitEndsWhileItsObjectsStillExist) {
    Task<> task;
    // Starts as true so that the test also fails if the coroutine never gets as far as writing it.
    bool goneWhenEnded = true;
    {
        Engine engine;
        Node* node = Node::Create("n");
        auto* watched = node->AddComponent<Watched>();
        task = AwaitThenLook(DOLocalMoveX(node, 1, 10), watched->gone, &goneWhenEnded);
        engine.Step(3);
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(goneWhenEnded) << "the await ended after its node had gone";
}
