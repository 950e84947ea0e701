/*
 * Drives a draggable card with simulated touches and checks where it ends up and which callbacks
 * it raises. CardBoard builds the scene and wires either drag component's callbacks to one log,
 * and DragCardTo plays a whole press, drag and release. Input is queued first and takes effect as
 * the engine is stepped, so a test picks the moment it looks at by the number of steps it runs.
 * Tests that need a second finger, a blocked press or a half-finished drag queue their own touches
 * instead.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragMultipleComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;
using Platform::UITestInput::DragScreen;

std::string NameOf(DropComponent* target) { return target ? target->GetNode()->Name() : "-"; }

// A card at (-3, 0) with a shadow, a right target at (3, 0), a wrong one at (0, 3); every callback
// writes itself down.
struct CardBoard : DragBoard {
    explicit CardBoard(bool multiple = false) {
        card = Box("Card", home);
        Platform::Node* shadowNode = Platform::Node::Create("Shadow", card);
        shadowNode->AddComponent<Platform::SpriteRenderer>();
        shadow = shadowNode->AddComponent<DragShadow>();
        right = Box("Right", {3, 0}, {1.2f, 1.2f})->AddComponent<DropComponent>();
        wrong = Box("Wrong", {0, 3}, {1.2f, 1.2f})->AddComponent<DropComponent>();
        auto* collider = card->GetComponent<Platform::Collider2D>();
        auto isCorrect = [this](DropComponent* t) { return t == right; };
        auto begin = [this] { log.push_back("begin"); };
        // Builds a callback that logs its label and the target's name, as in "correct:Right". The
        // label is held as a bare pointer, so pass string literals, which outlive the callback.
        auto note = [this](const char* what) { return [this, what](DropComponent* t) { log.push_back(std::string(what) + ":" + NameOf(t)); }; };
        // Just one of drag and many is set; the other stays null. DragMultipleComponent is given
        // no end callback, so its logs hold no "end" entry.
        if (multiple) {
            many = card->AddComponent<DragMultipleComponent>();
            many->Setup(collider, isCorrect, begin, note("correct"), note("incorrect"));
        } else {
            drag = card->AddComponent<DragComponent>();
            drag->Setup(collider, isCorrect, begin, note("end"), note("correct"), note("incorrect"));
        }
        engine.Step();
    }
    // The callbacks capture this, so the scene is taken down while the log and the target pointers
    // still exist; the members go only after this body.
    ~CardBoard() { DestroyScene(); }
    // Presses on the card, drags over 10 frames to the world point and lets go there.
    void DragCardTo(glm::vec2 world) {
        // Starts from where the card is now, not from home, so it also works after a card has
        // settled on a target.
        DragScreen(Screen(At(card)), Screen(world), 10);
        // The eleventh step carries the release; the glide that follows is left to the caller to
        // step through.
        engine.Step(11);
    }

    const glm::vec2 home{-3, 0};
    Platform::Node* card = nullptr;
    DragShadow* shadow = nullptr;
    DropComponent* right = nullptr;
    DropComponent* wrong = nullptr;
    DragComponent* drag = nullptr;
    DragMultipleComponent* many = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(DragComponent, ARightDropSettlesOnTheTargetInHalfASecondAndTurnsTheTargetOff) {
    CardBoard b;
    // Let go a little off the target's centre: the card glides the rest of the way.
    DragScreen(DragBoard::Screen(b.home), DragBoard::Screen({3.4f, 0.3f}), 10);
    // Ten steps stop just short of the release: the card is at -3 + 6.4 * 0.9 = 2.76 and still
    // held.
    b.engine.Step(10);
    EXPECT_EQ(b.log, Log{"begin"});
    EXPECT_TRUE(b.drag->State().CanDrag());
    EXPECT_NEAR(DragBoard::At(b.card).x, -3.0f + 6.4f * 0.9f, 1e-3) << "the card is under the finger, nine tenths of the way";
    EXPECT_NEAR(b.shadow->GetNode()->LocalPosition().x, 0.2f, 0.01f) << "held, the shadow has slid out";

    b.engine.Step();  // the release
    EXPECT_EQ(b.log, (Log{"begin", "correct:Right", "end:Right"}));
    EXPECT_FALSE(b.right->CanDrop()) << "the target takes no other card";
    EXPECT_TRUE(b.wrong->CanDrop());
    b.engine.Step(15);
    EXPECT_GT(DragBoard::At(b.card).x, 3.0f + 1e-3) << "still gliding after a quarter second";
    b.engine.Step(FramesOf(0.25f));
    EXPECT_NEAR(DragBoard::At(b.card).x, 3.0f, 1e-4);
    EXPECT_NEAR(DragBoard::At(b.card).y, 0.0f, 1e-4);
    EXPECT_NEAR(b.shadow->GetNode()->LocalPosition().x, 0.0f, 1e-4) << "let go, the shadow is back under the card";

    // A DragComponent card stays draggable; home has not moved.
    b.log.clear();
    // Pressed at (3, 0), where it settled, and let go over nothing, the card must fly back to its
    // first home at (-3, 0), not to the spot it was picked up from.
    b.DragCardTo({0, -3});
    b.engine.Step(FramesOf(0.5f));
    EXPECT_EQ(b.log, (Log{"begin", "end:-"}));
    EXPECT_EQ(DragBoard::At(b.card), b.home);
}

TEST(DragComponent, AReleaseWithoutARightTargetReturnsHomeAndReportsOnlyAWrongTarget) {
    struct Case {
        const char* name;
        glm::vec2 releaseAt;
        bool rightAlreadyTaken;
        Log log;
    };
    const Case cases[] = {
        {"over the wrong target", {0.2f, 2.8f}, false, {"begin", "incorrect:Wrong", "end:Wrong"}},
        {"over empty space", {0, -3}, false, {"begin", "end:-"}},
        {"outside the screen", {12, -8}, false, {"begin", "end:-"}},
        {"over a target that already took a card", {3, 0}, true, {"begin", "end:-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardBoard b;
        // Turned off, the target counts as neither right nor wrong: a release on its centre logs
        // only "end:-".
        if (c.rightAlreadyTaken) b.right->SetCanDrop(false);
        b.DragCardTo(c.releaseAt);
        EXPECT_EQ(b.log, c.log);
        // Right after the release the finger has lost the card, yet the card is still on its way;
        // half a second later it must stand exactly on home.
        EXPECT_FALSE(b.drag->State().CanDrag());
        EXPECT_TRUE(b.drag->IsMoving());
        b.engine.Step(FramesOf(0.5f));
        EXPECT_EQ(DragBoard::At(b.card), b.home);
        EXPECT_FALSE(b.drag->IsMoving());
        EXPECT_EQ(b.wrong->CanDrop(), true) << "a refused target still takes cards";
    }
}

TEST(DragComponent, ASecondFingerOnAHeldCardNeitherMovesNorDropsIt) {
    CardBoard b;
    const glm::vec2 onCard = DragBoard::Screen(b.home);
    // The second argument is the finger and the third the number of frames from now, so the five
    // steps below play frames 0 to 4.
    Platform::UITestInput::Press(onCard, 0, 0);
    Platform::UITestInput::MoveTo(DragBoard::Screen({-2, 0}), 0, 1);
    // The second finger lands on the card, drags off to empty space and lifts there.
    Platform::UITestInput::Press(DragBoard::Screen({-2, 0}), 1, 2);
    Platform::UITestInput::MoveTo(DragBoard::Screen({-2, -3}), 1, 3);
    Platform::UITestInput::Release(DragBoard::Screen({-2, -3}), 1, 4);
    b.engine.Step(5);
    EXPECT_EQ(b.log, Log{"begin"});
    EXPECT_TRUE(b.drag->State().CanDrag()) << "the first finger still holds it";
    EXPECT_NEAR(DragBoard::At(b.card).x, -2.0f, 1e-4);

    // Frame offsets start again from the current frame; finger 0 has not been lifted, so this goes
    // on with the same drag.
    Platform::UITestInput::MoveTo(DragBoard::Screen({3, 0}), 0, 0);
    Platform::UITestInput::Release(DragBoard::Screen({3, 0}), 0, 1);
    b.engine.Step(2);
    EXPECT_EQ(b.log, (Log{"begin", "correct:Right", "end:Right"}));
}

TEST(DragComponent, APressWhileTapsAreBlockedStartsNothingForTheWholeTouch) {
    CardBoard b;
    auto block = TapBlocker::Block("test");
    // Unblocked in the middle of the touch: its moves and release still do nothing.
    Platform::UITestInput::Press(DragBoard::Screen(b.home), 0, 0);
    Platform::UITestInput::MoveTo(DragBoard::Screen({0, 0}), 0, 1);
    // One step plays only the press, so the block covers just the start of the touch.
    b.engine.Step();
    block->Dispose();
    Platform::UITestInput::MoveTo(DragBoard::Screen({3, 0}), 0, 0);
    Platform::UITestInput::Release(DragBoard::Screen({3, 0}), 0, 1);
    b.engine.Step(3 + FramesOf(0.5f));
    EXPECT_TRUE(b.log.empty());
    EXPECT_EQ(DragBoard::At(b.card), b.home);
    EXPECT_TRUE(b.right->CanDrop());
}

TEST(DragComponent, ADragStaysWhollyInsideTheWorkAreaAndALetGoOutsideItGoesHome) {
    CardBoard b;
    // An 8 x 4 area about the origin; the card is 1 x 1, so its centre stays within 3.5 x 1.5.
    b.drag->SetWorkArea(WorkArea(b.camera, [] { return Platform::Rect{0, 0, 8, 4}; }));
    Platform::UITestInput::Press(DragBoard::Screen(b.home), 0, 0);
    // Each axis is clamped by itself: (9.5, 5) becomes (3.5, 1.5), and later (-20, -20) becomes
    // (-3.5, -1.5).
    Platform::UITestInput::MoveTo(DragBoard::Screen({9.5f, 5}), 0, 3);
    b.engine.Step(4);
    EXPECT_EQ(DragBoard::At(b.card), glm::vec2(3.5f, 1.5f));
    Platform::UITestInput::MoveTo(DragBoard::Screen({-20, -20}), 0, 0);
    b.engine.Step();
    EXPECT_EQ(DragBoard::At(b.card), glm::vec2(-3.5f, -1.5f));
    Platform::UITestInput::Release(DragBoard::Screen({-20, -20}), 0, 0);
    b.engine.Step(1 + FramesOf(0.5f));
    EXPECT_EQ(b.log, (Log{"begin", "end:-"}));
    EXPECT_EQ(DragBoard::At(b.card), b.home);
}

TEST(DragComponent, KeepingTheOffsetMovesACardGrabbedByItsCornerWithoutAJump) {
    CardBoard b;
    b.drag->IsKeepOffset = true;
    // The finger takes the card at (-2.6, 0.4). A move by (2, 1) must take the centre from (-3, 0)
    // to (-1, 1), keeping the finger 0.4 off it on both axes.
    const glm::vec2 corner = b.home + glm::vec2(0.4f, 0.4f);
    Platform::UITestInput::Press(DragBoard::Screen(corner), 0, 0);
    b.engine.Step();
    EXPECT_EQ(DragBoard::At(b.card), b.home) << "no jump at the press";
    Platform::UITestInput::MoveTo(DragBoard::Screen(corner + glm::vec2(2, 1)), 0, 0);
    b.engine.Step();
    EXPECT_NEAR(DragBoard::At(b.card).x, b.home.x + 2, 1e-4);
    EXPECT_NEAR(DragBoard::At(b.card).y, b.home.y + 1, 1e-4);
}

TEST(DragComponent, UnderTheAutomaticPlayRunAKeptOffsetCardStillCentresUnderTheFinger) {
    CardBoard b;
    // The automatic run overrides IsKeepOffset: the centre goes to the finger at (-2.6, 0.4) on
    // the press and to (-0.6, 1.4) after the move.
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1});
    b.drag->IsKeepOffset = true;
    const glm::vec2 corner = b.home + glm::vec2(0.4f, 0.4f);
    Platform::UITestInput::Press(DragBoard::Screen(corner), 0, 0);
    b.engine.Step();
    EXPECT_NEAR(DragBoard::At(b.card).x, corner.x, 1e-4) << "the card jumps under the press";
    EXPECT_NEAR(DragBoard::At(b.card).y, corner.y, 1e-4);
    Platform::UITestInput::MoveTo(DragBoard::Screen(corner + glm::vec2(2, 1)), 0, 0);
    b.engine.Step();
    EXPECT_NEAR(DragBoard::At(b.card).x, corner.x + 2, 1e-4);
    EXPECT_NEAR(DragBoard::At(b.card).y, corner.y + 1, 1e-4);
}

TEST(DragMultipleComponent, SettlesOnTheRightTargetAmongSeveralAndIsThenDone) {
    CardBoard b(true);
    // The wrong target moves beside the right one, both under the released card.
    b.wrong->GetNode()->SetLocalPosition({3.9f, 0, 0});
    b.DragCardTo({3.45f, 0});
    EXPECT_EQ(b.log, (Log{"begin", "correct:Right"})) << "the wrong target under it is not reported";
    b.engine.Step(FramesOf(0.5f));
    EXPECT_EQ(DragBoard::At(b.card), glm::vec2(3, 0));
    EXPECT_FALSE(b.right->CanDrop());
    EXPECT_TRUE(b.wrong->CanDrop());
    EXPECT_FALSE(b.card->GetComponent<Platform::Collider2D>()->Enabled()) << "it cannot be picked up again";

    b.log.clear();
    // DragCardTo presses on the card at (3, 0); with the collider off that press finds nothing to
    // pick up.
    b.DragCardTo({0, -3});
    EXPECT_TRUE(b.log.empty());
    EXPECT_EQ(DragBoard::At(b.card), glm::vec2(3, 0));
}

TEST(DragMultipleComponent, OverOnlyWrongTargetsReportsTheFirstAndGoesHome) {
    CardBoard b(true);
    b.DragCardTo({0, 3});
    EXPECT_EQ(b.log, (Log{"begin", "incorrect:Wrong"}));
    b.engine.Step(FramesOf(0.5f));
    EXPECT_EQ(DragBoard::At(b.card), b.home);
    // Unlike after a right drop, the collider stays on, so the card can be tried again.
    EXPECT_TRUE(b.card->GetComponent<Platform::Collider2D>()->Enabled());
}

}  // namespace
}  // namespace MyProject
