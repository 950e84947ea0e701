/*
 * Plays a hint hand's life frame by frame and checks where it is, how opaque it is and whether its
 * node is active. The tests hand the tutorial its piece and target, then steer it by broadcast:
 * AfterPlayInSignal starts the hint and BeginDragSignal ends it. Nothing moves until the engine is
 * stepped, so the checks depend on the frame counts between signals. The last test replaces the
 * hand-sent BeginDragSignal with one raised by a real drag on the piece.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;

// A hint hand at the world origin, a piece at (-3, 0) and its target at (3, 2).
struct HintBoard : DragBoard {
    HintBoard() {
        Platform::Node* root = Platform::Node::Create("DragTutorial");
        hand = Platform::Node::Create("Hand", root);
        sprite = hand->AddComponent<Platform::SpriteRenderer>();
        // Starts half transparent, so a later alpha of 1 can only come from the tutorial.
        sprite->SetColor({1, 1, 1, 0.5f});
        tutorial = root->AddComponent<DragTutorial>();
        piece = Box("Piece", {-3, 0});
        target = Box("Target", {3, 2});
    }
    float HandX() { return hand->LocalPosition().x; }

    Platform::Node* hand = nullptr;
    Platform::SpriteRenderer* sprite = nullptr;
    DragTutorial* tutorial = nullptr;
    Platform::Node* piece = nullptr;
    Platform::Node* target = nullptr;
};

TEST(DragTutorial, SlidesFromPieceToTargetAfterThePlayInUntilTheFirstDrag) {
    HintBoard b;
    b.tutorial->Setup(true, b.piece, b.target);
    b.engine.Step();
    EXPECT_FALSE(b.hand->ActiveSelf()) << "hidden until the task has played in";

    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // Stops two frames short of the end of the delay, while the hand must still rest on the piece.
    b.engine.Step(FramesOf(DragTutorial::DELAY) - 2);
    EXPECT_TRUE(b.hand->ActiveSelf());
    EXPECT_FLOAT_EQ(b.sprite->color().a, 1.0f) << "shown at full opacity";
    EXPECT_EQ(b.hand->LocalPosition(), glm::vec3(-3, 0, 0)) << "waits on the piece";
    b.engine.Step(30);
    EXPECT_GT(b.HandX(), -3.0f);
    EXPECT_LT(b.HandX(), 3.0f);
    // Now 60 frames past the delay, by which time the slide has ended.
    b.engine.Step(32);
    EXPECT_EQ(b.hand->LocalPosition(), glm::vec3(3, 2, 0)) << "on the target, pausing";

    // A stopped game clock does not stop the hand; a second play-in does not restart it.
    Platform::Time::SetTimeScale(0.0f);
    b.engine.Step(30);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // With the 30 above, 101 frames pass at time scale 0, so a hand that is moving again must run
    // on unscaled time.
    b.engine.Step(31 + 40);
    EXPECT_GT(b.HandX(), -3.0f) << "the second slide is under way";
    EXPECT_LT(b.HandX(), 3.0f);
    Platform::Time::SetTimeScale(1.0f);

    // The position is read before the next frame, so the slide may not advance even once after
    // this signal.
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    const float stoppedAt = b.HandX();
    b.engine.Step(6);
    EXPECT_TRUE(b.hand->ActiveSelf());
    EXPECT_LT(b.sprite->color().a, 1.0f);
    EXPECT_GT(b.sprite->color().a, 0.0f);
    EXPECT_FLOAT_EQ(b.HandX(), stoppedAt) << "it fades where it stopped";
    // Six frames of the fade have already run, so this passes its end with six to spare.
    b.engine.Step(FramesOf(DragTutorial::FADE_DURATION));
    EXPECT_FALSE(b.hand->ActiveSelf());
    EXPECT_FALSE(b.tutorial->IsPlaying());

    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    b.engine.Step(120);
    EXPECT_FALSE(b.hand->ActiveSelf()) << "stopped for good";
}

TEST(DragTutorial, WithAFalseConditionOrNoNodesTheHandNeverShows) {
    struct Case {
        const char* name;
        bool condition;
        bool nodes;
    };
    for (const Case& c : {Case{"not the first task", false, true}, Case{"no nodes", true, false}}) {
        SCOPED_TRACE(c.name);
        HintBoard b;
        // The first null is cast because a bare nullptr does not carry the type Platform::Node*.
        if (c.nodes) b.tutorial->Setup(c.condition, b.piece, b.target);
        else b.tutorial->Setup(c.condition, static_cast<Platform::Node*>(nullptr), nullptr);
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        b.engine.Step(90);
        EXPECT_FALSE(b.hand->ActiveSelf());
        // The first drag still ends the hint quietly.
        Sorvel::MessageBroker::Send(BeginDragSignal{});
        b.engine.Step(FramesOf(DragTutorial::FADE_DURATION));
        EXPECT_FALSE(b.hand->ActiveSelf());
        // The sprite began at 0.5, so 0 shows that the first drag clears the alpha even on a hand
        // that never appeared.
        EXPECT_EQ(b.sprite->color().a, 0.0f);
    }
}

TEST(DragTutorial, PickingUpAPieceStopsTheHand) {
    HintBoard b;
    auto* drag = b.piece->AddComponent<DragComponent>();
    // The signal is sent by the callback given here, so the chain runs from the press through
    // DragComponent to the tutorial.
    drag->Setup(b.piece->GetComponent<Platform::Collider2D>(), [](DropComponent*) { return false; },
                [] { Sorvel::MessageBroker::Send(BeginDragSignal{}); });
    b.tutorial->Setup(true, b.piece, b.target);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    b.engine.Step(90);
    // Ends the test here if no hint is running, as the checks after the drag would then pass
    // without proving anything.
    ASSERT_TRUE(b.tutorial->IsPlaying());
    Platform::UITestInput::DragScreen(DragBoard::Screen({-3, 0}), DragBoard::Screen({0, -3}), 5);
    // Five frames of drag and one more, then the whole fade.
    b.engine.Step(6 + FramesOf(DragTutorial::FADE_DURATION));
    EXPECT_FALSE(b.tutorial->IsPlaying());
    EXPECT_FALSE(b.hand->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
