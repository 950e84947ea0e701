/*
 * Plays sequences frame by frame on the fixture's engine and compares node positions and callback
 * frames with values worked out by hand. A sequence built before the first step reaches n/60 s of
 * its timeline on frame n, and the frame numbers below are derived that way. The suite name is an
 * alias of the shared fixture, which supplies the engine, the node and the stepping helpers.
 * Table-driven cases run on an engine of their own instead, so that one case leaves nothing behind
 * for the next.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/TweenFixture.h"

using namespace Platform;
using SequenceTest = TweenTests::TweenTest;

namespace {
// The explicit linear ease keeps positions proportional to time. Under the default OutQuad, a 0 to
// 10 move would stand at 7.5 after half its time instead of 5, and the midway checks would not
// hold.
Tween LinearX(Node* n, float to, float duration) { return DOLocalMoveX(n, to, duration).SetEase(Ease::Linear); }
Tween LinearY(Node* n, float to, float duration) { return DOLocalMoveY(n, to, duration).SetEase(Ease::Linear); }
}  // namespace

// Appended lengths add up: 1 s from 0 to 10, then 0.5 s from 10 to 20. Frame 75 is 1.25 s, halfway
// through the second move, hence 15; 1.5 s in total puts completion on frame 90.
TEST_F(SequenceTest, SequenceAppendPlaysOneAfterTheOther) {
    int completedOn = 0;
    Sequence s = Sequence::Create()
                     .Append(LinearX(node, 10, 1))
                     .Append(LinearX(node, 20, 0.5f))  // starts from where the first ended
                     .OnComplete([&] { completedOn = Time::frameCount(); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    engine.Step(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    engine.Step(30);
    EXPECT_NEAR(X(), 10, 1e-3f);
    engine.Step(15);
    EXPECT_NEAR(X(), 15, 1e-3f);
    engine.Step(15);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(completedOn, 90);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceJoinInsertAndPrepend) {
    Node* other = Node::Create("other");
    Sequence s = Sequence::Create()
                     .Append(LinearX(node, 10, 1))
                     .Join(LinearY(node, 4, 0.5f))       // with the move on x
                     .Insert(0.5f, LinearX(other, 6, 0.5f))
                     .Prepend(LinearY(other, 3, 0.25f)); // everything else a quarter later
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    engine.Step(15);
    EXPECT_NEAR(other->LocalPosition().y, 3, 1e-3f);
    EXPECT_NEAR(X(), 0, 1e-3f);
    engine.Step(30);  // 0.75 s: half a second into the rest
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_NEAR(node->LocalPosition().y, 4, 1e-3f);
    EXPECT_NEAR(other->LocalPosition().x, 0, 1e-3f);
    // Frame 60 is 1 s, 0.25 s into the inserted half-second move, so half of its 6 units.
    engine.Step(15);
    EXPECT_NEAR(other->LocalPosition().x, 3, 1e-3f);
    engine.Step(15);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 6);
}

// The move starts after 0.25 + 0.5 s, on frame 45, and ends on frame 105. The trailing interval
// holds completion back until 2 s, frame 120, though nothing moves any more.
TEST_F(SequenceTest, SequenceIntervals) {
    int completedOn = 0;
    Sequence::Create()
        .AppendInterval(0.5f)
        .Append(LinearX(node, 10, 1))
        .PrependInterval(0.25f)
        .AppendInterval(0.25f)
        .OnComplete([&] { completedOn = Time::frameCount(); });
    StepTo(44);
    EXPECT_EQ(X(), 0);
    StepTo(75);
    EXPECT_NEAR(X(), 5, 1e-3f);
    StepTo(105);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(completedOn, 0);
    StepTo(120);
    EXPECT_EQ(completedOn, 120);
}

// Callbacks run in timeline order, and those sharing a time run in the order they were added:
// "first" before "prepended", "after" before "joined". A prepended callback has no length, so it
// shifts nothing.
TEST_F(SequenceTest, SequenceCallbacksFireAtTheirTimes) {
    std::vector<std::pair<std::string, int>> log;
    auto mark = [&](const char* what) { return [&log, what] { log.emplace_back(what, Time::frameCount()); }; };
    Sequence::Create()
        .AppendCallback(mark("first"))
        .Append(LinearX(node, 1, 1))
        .AppendCallback(mark("after"))
        .InsertCallback(0.5f, mark("half"))
        .AppendInterval(0.5f)
        .JoinCallback(mark("joined"))  // at the start of the interval
        .PrependCallback(mark("prepended"))
        .OnComplete(mark("complete"));
    engine.Step(100);
    std::vector<std::pair<std::string, int>> expected = {
        {"first", 1}, {"prepended", 1}, {"half", 30}, {"after", 60}, {"joined", 60}, {"complete", 90}};
    EXPECT_EQ(log, expected);
}

// The inner sequence takes up 0.5..1.5 s of the outer one. Its callback, 0.5 s into its own time,
// therefore runs at 1 s, frame 60, and the y move fills the last half second.
TEST_F(SequenceTest, NestedSequences) {
    std::vector<int> innerCallbacks;
    Sequence inner = Sequence::Create()
                         .Append(LinearX(node, 10, 0.5f))
                         .AppendCallback([&] { innerCallbacks.push_back(Time::frameCount()); })
                         .Append(LinearX(node, 20, 0.5f));
    Sequence outer = Sequence::Create().AppendInterval(0.5f).Append(inner).Append(LinearY(node, 5, 0.5f));
    EXPECT_TRUE(inner.IsInSequence());
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    StepTo(29);
    EXPECT_EQ(X(), 0);
    StepTo(60);
    EXPECT_NEAR(X(), 10, 1e-3f);
    StepTo(75);
    EXPECT_NEAR(X(), 15, 1e-3f);
    StepTo(90);
    EXPECT_NEAR(X(), 20, 1e-3f);
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-3f);
    StepTo(105);
    EXPECT_NEAR(node->LocalPosition().y, 2.5f, 1e-3f);
    EXPECT_EQ(innerCallbacks, std::vector<int>{60});
}

TEST_F(SequenceTest, SequenceLoops) {
    struct Case { LoopType type; const char* name; float at[4]; int callbacks; };  // frames 30, 60, 90, 120
    // Frame 60 is where the loop types part: Restart has already jumped back to 0 for its second
    // pass, while Yoyo stands at 20 and turns round. Restart still ends on 20, as no further pass
    // follows. The callback counts once per pass, on Yoyo's way back too.
    for (const Case& c : {Case{LoopType::Restart, "Restart", {10, 0, 10, 20}, 2},
                          Case{LoopType::Yoyo, "Yoyo", {10, 20, 10, 0}, 2}}) {
        Engine engine;
        Node* n = Node::Create("n");
        int callbacks = 0, steps = 0;
        Sequence::Create()
            .Append(DOLocalMoveX(n, 10, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .Append(DOLocalMoveX(n, 20, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        for (int i = 0; i < 4; ++i) {
            engine.Step(30);
            EXPECT_NEAR(n->LocalPosition().x, c.at[i], 1e-3f) << c.name << " frame " << 30 * (i + 1);
        }
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(steps, 2) << c.name;
    }
}

// The ease bends the sequence's clock rather than the child's values: at half time InQuad gives
// 0.25, so the linear child is shown at 0.25 s of its 1 s.
TEST_F(SequenceTest, SequenceEaseWarpsItsTimeline) {
    Sequence::Create().Append(LinearX(node, 10, 1)).SetEase(Ease::InQuad);
    engine.Step(30);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
}

TEST_F(SequenceTest, NestedTweenDelayCountsAsLeadTime) {
    Sequence s = Sequence::Create().Append(LinearX(node, 10, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    engine.Step(29);
    EXPECT_EQ(X(), 0);
    // This step reaches frame 30, where the delay is used up; the next 15 frames are half of the
    // 0.5 s move.
    engine.Step();
    engine.Step(15);
    EXPECT_NEAR(X(), 5, 1e-3f);
}

TEST_F(SequenceTest, SequenceControlsItsChildren) {
    int childKills = 0;
    Tween child = LinearX(node, 10, 1).OnKill([&] { ++childKills; });
    Sequence s = Sequence::Create().Append(child);
    // A child's own controls do nothing once it belongs to a sequence.
    child.Kill();
    child.Pause();
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsInSequence());
    engine.Step(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    // A child cannot join a second sequence, nor a sequence itself.
    Sequence second = Sequence::Create();
    // Both appends are refused, which shows in the duration: the child would have added 1 s.
    second.Append(child).Append(second);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    s.Pause();
    engine.Step(10);
    EXPECT_NEAR(X(), 5, 1e-3f);
    // Ending the parent ends the child within the same call, with no step between. The count of
    // one also shows that the child's own Kill() above ran no callback.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(childKills, 1);
}

// Both sequences share one counter, so the 0 after the first and the 1 after the second tell the
// two forms of Complete apart. Moves due to start at 1 s still reach their ends from frame 10.
TEST_F(SequenceTest, SequenceCompleteRunsChildrenToTheirEnds) {
    Node* other = Node::Create("other");
    int inner = 0;
    Sequence s1 = Sequence::Create()
                      .Append(LinearX(node, 10, 1))
                      .AppendCallback([&] { ++inner; })
                      .Append(LinearY(node, 5, 1));
    Sequence s2 = Sequence::Create().Append(LinearX(other, 3, 1)).AppendCallback([&] { ++inner; }).Append(LinearX(other, 7, 1));
    engine.Step(10);
    s1.Complete();
    EXPECT_EQ(inner, 0);  // inner callbacks only on request
    s2.Complete(true);
    EXPECT_EQ(inner, 1);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 5);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 7);
    EXPECT_FALSE(s1.IsActive());
}

TEST_F(SequenceTest, SequenceRestartAndRewindPutChildrenBack) {
    // Without auto-kill off, the sequence would be gone after its first run and the handle could
    // not rewind it.
    Sequence s = Sequence::Create().Append(LinearX(node, 10, 0.5f)).Append(LinearY(node, 4, 0.5f)).SetAutoKill(false);
    engine.Step(60);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 4);
    s.Rewind();
    EXPECT_EQ(node->LocalPosition(), glm::vec3(0));
    s.Restart();
    engine.Step(45);
    EXPECT_NEAR(X(), 10, 1e-3f);
    EXPECT_NEAR(node->LocalPosition().y, 2, 1e-3f);
    // Jumping back to 0.25 s, before the y move begins, has to undo that move as well: x is half
    // of 10 and y exactly 0.
    s.Goto(0.25f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(node->LocalPosition().y, 0);
}

// The target dies at frame 10, in the middle of the first move. The second keeps its place on the
// timeline and ends at 1 s, frame 60.
TEST_F(SequenceTest, SequenceChildWithADeadTargetIsDroppedAndTheRestGoesOn) {
    Node* doomed = Node::Create("doomed");
    Tween lost = LinearX(doomed, 10, 0.5f);
    Sequence s = Sequence::Create().Append(lost).Append(LinearX(node, 10, 0.5f));
    engine.Step(10);
    DestroyImmediate(doomed);
    engine.Step(50);
    EXPECT_FALSE(lost.IsActive());
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LinkedSequenceDiesWithItsNode) {
    Node* owner = Node::Create("owner");
    Tween child = LinearX(node, 10, 1);
    // The child moves a node that stays alive, so the link to the owner is the one thing that can
    // end this sequence early.
    Sequence s = SetLink(Sequence::Create().Append(child), owner->AddComponent<TweenTests::Swatch>());
    engine.Step(10);
    DestroyImmediate(owner);
    engine.Step();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
}
