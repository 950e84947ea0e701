/*
 * Plays the drag layout of the addition task: number cards are dragged onto a drop target, and the
 * card that completes the sum joins its pictures to the left group. Core7Board adds to the shared
 * Board a set-up that returns the cards, a lookup by number, and a drop that waits for the screen
 * to come to rest. Results arrive on two paths that the test keeps apart: card misses reach
 * cardMisses through the recorder, while the right answer reaches host.answers.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore7/NumberAdditionCore7Controller.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::DraggableNumberSpriteCard;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Core7 = MyProject::NumberAdditionCore::NumberAdditionCore7::NumberAdditionCore7Controller;

struct Core7Board : Board {
    std::vector<DraggableNumberSpriteCard*> Build(int left, int right, std::vector<int> choices, bool isLeftHanded = false) {
        Core7* core = Make<Core7>("Work/Common/NumberAddition/NumberAdditionCore7");
        const WorkNumberAddition1PatternMaster row(left, right);
        auto setup = core->SetupAsync(Setup(false, isLeftHanded), row, std::move(choices), MyProject::NumberEffectSpeedType::DEFAULT);
        Await(setup);
        return Shown<DraggableNumberSpriteCard>(root);
    }
    // Gives null when no card bears the number; the calls here ask for numbers that were also
    // passed to Build as choices.
    DraggableNumberSpriteCard* CardOf(const std::vector<DraggableNumberSpriteCard*>& cards, int number) {
        for (DraggableNumberSpriteCard* c : cards)
            if (c->Number() == number) return c;
        return nullptr;
    }
    // Drags the card's plate onto the target and waits until taps are free again.
    void Drop(DraggableNumberSpriteCard* card) {
        Platform::UITestInput::DragTo(card->GetNode()->Find("Plate"), root->Find("Drop"), 20);
        // RunUntil would return at once if the drop had not raised the tap block yet, so some
        // frames run first. The steps after it give movement that outlasts the block time to
        // finish before positions are read.
        engine.Step(25);
        engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 3'000);
        engine.Step(40);
    }
    int cardMisses = 0;
    // Declared after cardMisses, so the counter is initialised before the recorder exists and
    // outlives it. The callback holds this, so a copied or moved board would still count into the
    // old one.
    TestSupport::MissRecorder misses{[this] { ++cardMisses; }};
};

// A wrong card counts one miss through its own signal and goes home; the right one settles, takes no
// more drags, and its pictures are gathered with the left ones (first for a left-handed child).
TEST(NumberAdditionCore7, AWrongCardIsAMissTheRightOneJoinsTheGroup) {
    for (const bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        Core7Board board;
        const auto cards = board.Build(3, 2, {1, 2}, isLeftHanded);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->Number(), 1);
        EXPECT_GT(cards[0]->GetNode()->LocalPosition().y, cards[1]->GetNode()->LocalPosition().y) << "one column, the first on top";
        DraggableNumberSpriteCard* wrong = board.CardOf(cards, 1);
        // Kept by value in world space before the drag, to compare with once the card has
        // travelled.
        const glm::vec3 home = wrong->GetNode()->Position();
        board.Drop(wrong);
        EXPECT_EQ(board.cardMisses, 1);
        EXPECT_TRUE(board.host.answers.empty()) << "the card reports the miss, not the core";
        EXPECT_NEAR(wrong->GetNode()->Position().x, home.x, 1e-3) << "the wrong card went home";

        DraggableNumberSpriteCard* right = board.CardOf(cards, 2);
        // Fetched before the drop so that these pointers can later tell which group leads in the
        // gather frame. With 3 + 2, entry 0 of the five must be the card's first picture for a
        // left-handed child and a different one otherwise.
        const std::vector<SpriteButtonWithNumberSimple*> cardPictures = right->SpriteButtons();
        board.Drop(right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(board.cardMisses, 1);
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(board.root->Find("GatherFrame"));
        ASSERT_EQ(gathered.size(), 5u);
        const bool cardFirst = gathered[0] == cardPictures[0];
        EXPECT_EQ(cardFirst, isLeftHanded);

        // The filled target takes no other card and the settled one cannot be picked up again: nothing
        // is counted twice.
        board.Drop(wrong);
        board.Drop(right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(board.cardMisses, 1);
    }
}

}  // namespace
