// The order-by-count card work: the slots' and the cards' order, the rows it refuses, and the row on the
// board: the labels, the hand hint, a wrong drop and the last card.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectFew/NumberSelectFewBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberSelectOrderFew1Controller.h"

namespace {

using namespace MyProject;
using NumberSelectOrderFew1::NumberSelectOrderFew1Controller;
using Row = WorkNumberBeginnerPatternMaster;
// Names the shipped row for the content test and the board fixture alike.
constexpr const char* kWork = "number_select_order_few_1";

// The flag true puts the most first and false the fewest first. The first input is unsorted, so
// the slots must be sorted and not merely reversed.
TEST(NumberSelectOrderFew1, SlotsGoFromTheNamedEndAndCardsNeverStartInTheAnswerOrder) {
    EXPECT_EQ(NumberSelectOrderFew1Controller::SlotNumbers({2, 5, 3}, true), (std::vector<int>{5, 3, 2}));
    EXPECT_EQ(NumberSelectOrderFew1Controller::SlotNumbers({2, 3, 5}, false), (std::vector<int>{2, 3, 5}));
    // The sets include the tight cases. {1, 2} leaves {2, 1} as the only allowed order, and in {1,
    // 1, 2} swapping the two equal cards changes nothing, so the orders have to be compared by
    // number and not by card.
    for (const std::vector<int>& slots : {std::vector<int>{5, 3, 2}, std::vector<int>{1, 2}, std::vector<int>{2, 4, 6, 8}, std::vector<int>{1, 1, 2}}) {
        for (int k = 0; k < 40; ++k) {
            const std::vector<int> cards = NumberSelectOrderFew1Controller::CardNumbers(slots);
            EXPECT_NE(cards, slots);
            // The cards must be the very numbers of the slots, repeats included, or some slot
            // could never be filled.
            EXPECT_TRUE(std::is_permutation(cards.begin(), cards.end(), slots.begin(), slots.end()));
        }
    }
}

TEST(NumberSelectOrderFew1Rows, RefusesRowsWithoutAnOrderOrOutOfStoredOrderNamingTheTableAndTask) {
    struct Case {
        Row row;
        const char* message;
    };
    // Repeated numbers are fine as long as two differ, so {1, 2, 2, 10} passes while {3, 3} has no
    // order to find. The rows of tasks 3 and 4 are ascending and have different numbers, so only
    // their length of 14 and the 0 can be what is refused.
    const std::vector<Case> cases{
        {Row(1, {1, 2, 2, 10}), nullptr},
        {Row(2, {3, 3}), "Master/c: task 2 has fewer than two different numbers"},
        {Row(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10}), "Master/c: task 3 lays out more cards than there are pictures"},
        {Row(4, {0, 2}), "Master/c: task 4 has 0, which no card shows"},
        {Row(5, {3, 2}), "Master/c: task 5 does not store its numbers in ascending order"},
    };
    for (const Case& c : cases) {
        const std::vector<Row> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectOrderFew1::CheckRows("Master/c", rows); }, c.message);
    }
}

TEST(NumberSelectOrderFew1Content, TheWorkShipsFiftyTasksAndEveryCardPicture) {
    Platform::Engine engine;
    TestSupport::ShippedWorkRow work{kWork};
    const std::string path = work.Row().TablePath("tasks");
    const std::vector<Row> rows = NumberSelectFewTest::ShippedRows<Row>(path);
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(NumberSelectOrderFew1::CheckRows(path, rows));
    // Every sprite id the screen names is looked up in the shipped table, and a failure prints the
    // id, so a card without a picture shows up here before a task needs it.
    for (const std::string& id : NumberSelectOrderFew1Controller::COMMON_SPRITE_IDS()) EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId(id), nullptr) << id;
}

class CardBoard : public NumberSelectFewTest::TaskBoard<NumberSelectOrderFew1Controller> {
protected:
    CardBoard() : TaskBoard(kWork, "Work/Common/NumberSelectFew/NumberSelectOrderFew1") {}
    // A drop starts movement that blocks input for a while. The drag therefore waits until the
    // block is lifted, with a limit on the wait, and then a little longer for the card to settle.
    // Without this the next drag or position check could come too early.
    void Drag(Platform::Node* from, Platform::Node* to) {
        Platform::UITestInput::DragTo(from, to, 10);
        board->engine.Step(14);
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        board->Seconds(0.8f);
    }
    // With equal true it gives the drop area of the first slot that takes the number, with false
    // that of the first slot that does not. It relies on the slots and their numbers being listed
    // in the same order, and returns null when no slot fits.
    Platform::Node* SlotOf(NumberSelectOrderFew1Controller* screen, int number, bool equal) {
        for (size_t s = 0; s < screen->Slots().size(); ++s)
            if ((screen->SlotNumbersShown()[s] == number) == equal) return screen->Slots()[s]->GetNode()->Find("Drop");
        return nullptr;
    }
};

// Task 1: three cards 1, 2, 3 fewest first, the labels and the hand hint shown.
TEST_F(CardBoard, AWrongDropIsOneMissAndTheCardComesBackAndTheLastRightCardAnswers) {
    auto* screen = SetUpTask(1);
    // The drags below need each number to have one slot of its own, so the test stops here if the
    // shipped row changes.
    ASSERT_EQ(screen->SlotNumbersShown(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(board->root->Find("Labels")->ActiveInHierarchy());
    EXPECT_EQ(board->host.title.text, work->Title({}, "fewest").text);
    auto* hint = board->root->GetComponentInChildren<DragTutorial>(true);
    EXPECT_TRUE(hint->IsPlaying());

    NumberSelectOrderFew1::NumberCard* card = screen->Cards().front();
    // The resting position is noted before the drag, as it is what the returned card is compared
    // with.
    const glm::vec3 home = card->GetNode()->Position();
    Drag(card->GetNode(), SlotOf(screen, card->Number(), false));
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_FALSE(hint->IsPlaying()) << "the first drag stops the hint";
    EXPECT_LT(glm::distance(card->GetNode()->Position(), home), 0.05f) << "the card is back in its place";
    // A miss must leave the card movable, since the same card is dropped again below, this time on
    // its right slot.
    EXPECT_TRUE(card->CanDrag());

    // The cards are placed in the order they lie, each on the slot with its number. The card that
    // missed is the first of them and gets its second try here.
    for (NumberSelectOrderFew1::NumberCard* each : screen->Cards()) Drag(each->GetNode(), SlotOf(screen, each->Number(), true));
    board->Seconds(1.5f);
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_EQ(board->host.Misses(), 1);
    // Once the task is answered, no card may be pulled out of its slot again.
    for (NumberSelectOrderFew1::NumberCard* each : screen->Cards()) EXPECT_FALSE(each->CanDrag());
}

// Task 32 (mission 7, most first) lays out four cards: no labels, no hint.
TEST_F(CardBoard, FourSlotsHideTheLabelsAndOnlyTaskOneShowsTheHint) {
    auto* screen = SetUpTask(32);
    // Task 32 is the second of its five, since 32 = 6 x 5 + 2, so its slots run from the most to
    // the fewest.
    EXPECT_EQ(screen->SlotNumbersShown(), (std::vector<int>{8, 6, 4, 2}));
    EXPECT_FALSE(board->root->Find("Labels")->ActiveInHierarchy());
    EXPECT_FALSE(board->root->GetComponentInChildren<DragTutorial>(true)->IsPlaying());
}

}  // namespace
