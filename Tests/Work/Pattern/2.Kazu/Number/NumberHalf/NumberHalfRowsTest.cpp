// The halves works' task rows and choices: the load check refuses every total a screen could never
// finish, naming the row; every shipped task the missions play has a row that passes its screen's check;
// and the choice rows and buttons always hold the half beside numbers a child can tell from it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Master/Generated/Scripts/Runtime/WorkNumberHalf1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf1/NumberHalf1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf3/NumberHalf3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf4/NumberHalf4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf5/NumberHalf5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf6/NumberHalf6Controller.h"

namespace {

using namespace MyProject;
using NumberHalf::TotalRule;

// One total under one rule; the same expectation is held against both TotalFault and CheckRows.
struct Case {
    int total;
    TotalRule rule;
    bool isRefused;
};

TEST(NumberHalfRows, TheLoadCheckRefusesTotalsAScreenCannotFinish) {
    // The totals sit on the edges of each rule. HalfOneToSix goes by the rounded-down half: 13
    // gives 6 and passes, 14 gives 7 and is refused, and 1 gives 0 and is refused.
    const std::vector<Case> cases{
        {0, TotalRule::FromTwo, true},        {1, TotalRule::FromTwo, true},       {2, TotalRule::FromTwo, false},
        {7, TotalRule::FromTwo, false},       {1, TotalRule::Even, true},          {7, TotalRule::Even, true},
        {8, TotalRule::Even, false},          {1, TotalRule::HalfOneToSix, true},  {2, TotalRule::HalfOneToSix, false},
        {13, TotalRule::HalfOneToSix, false}, {14, TotalRule::HalfOneToSix, true}, {15, TotalRule::HalfOneToSix, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total) + ", rule " + std::to_string(static_cast<int>(c.rule)));
        // An empty fault text means the total is accepted.
        EXPECT_EQ(!NumberHalf::TotalFault(c.total, c.rule).empty(), c.isRefused);
        // The total under test is the second value of the second row, behind values that pass
        // under every rule, so a check that stopped at the first row or the first value would be
        // caught. It also makes the expected row index 1, counted from zero, differ from the task
        // id 7.
        const std::vector<WorkNumberHalf1Master> rows{WorkNumberHalf1Master(1, {4}), WorkNumberHalf1Master(7, {2, c.total})};
        if (!c.isRefused) {
            EXPECT_NO_THROW(NumberHalf::CheckRows("Master/t", rows, c.rule));
            continue;
        }
        // Caught by hand because the message is inspected as well as the type. An exception of
        // another type leaves the test body and fails it.
        try {
            NumberHalf::CheckRows("Master/t", rows, c.rule);
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 7) asks the total " + std::to_string(c.total)), std::string::npos)
                << e.what();
        }
    }
    // A row without any totals must be refused too, even under the rule that accepts odd totals.
    EXPECT_THROW(NumberHalf::CheckRows("Master/t", {WorkNumberHalf1Master(3, {})}, TotalRule::FromTwo), MasterDataException);
}

// Pairs a shipped work with the rule its own controller declares, so a change to a controller's
// TOTAL_RULE is tested against the shipped rows without an edit here.
struct Work {
    const char* workId;
    TotalRule rule;
};

TEST(NumberHalfRows, EveryShippedTaskHasARowItsScreenAccepts) {
    // A named local, so that it lives until the end of the test and covers every table loaded in
    // the loop.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<Work> works{{"number_half_1", NumberHalf::NumberHalf1::NumberHalf1Controller::TOTAL_RULE},
                                  {"number_half_3", NumberHalf::NumberHalf3::NumberHalf3Controller::TOTAL_RULE},
                                  {"number_half_4", NumberHalf::NumberHalf4::NumberHalf4Controller::TOTAL_RULE},
                                  {"number_half_5", NumberHalf::NumberHalf5::NumberHalf5Controller::TOTAL_RULE},
                                  {"number_half_6", NumberHalf::NumberHalf6::NumberHalf6Controller::TOTAL_RULE}};
    for (const Work& work : works) {
        SCOPED_TRACE(work.workId);
        const TestSupport::ShippedWorkRow shipped(work.workId);
        const std::string& path = shipped.Row().TablePath("tasks");
        // All five works' tables are read through this one master class, so they have to share its
        // row layout.
        const auto table = WorkNumberHalf1Master::LoadTableObject(path);
        EXPECT_NO_THROW(NumberHalf::CheckRows(path, table->All(), work.rule));
        // A set, because several rows may carry the same task id; what matters is that each id
        // from 1 to 50 turns up at least once.
        std::set<int> ids;
        for (const auto& row : table->All()) ids.insert(row.TaskId());
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
    }
}

TEST(NumberHalfChoices, TheThreeButtonsHoldTheHalfAndTwoNearNumbersBelowTheTotal) {
    // Total 2 has its own fixed answer: its half is 1, and the bounds used below would leave room
    // for nothing but 1.
    EXPECT_EQ(NumberHalf::NumberHalf4::NumberHalf4Controller::ChoiceNumbers(2), (std::vector<int>{1, 2, 3}));
    for (int total : {4, 6, 8, 10}) {
        const int half = total / 2;
        // The numbers may differ from call to call, so the rules are tested over many draws.
        for (int draw = 0; draw < 30; ++draw) {
            std::vector<int> choices = NumberHalf::NumberHalf4::NumberHalf4Controller::ChoiceNumbers(total);
            ASSERT_EQ(choices.size(), 3u) << total;
            EXPECT_EQ(std::count(choices.begin(), choices.end(), half), 1) << total;
            // Sorting puts equal numbers side by side, which adjacent_find needs to spot a
            // duplicate.
            std::sort(choices.begin(), choices.end());
            EXPECT_EQ(std::adjacent_find(choices.begin(), choices.end()), choices.end()) << total;
            for (int n : choices) {
                // The window is two either side of the half, cut to 1 and total - 1. Total 10
                // allows 3 to 7, while total 4 allows just 1 to 3, so all three must appear.
                EXPECT_GE(n, std::max(1, half - 2)) << total;
                EXPECT_LE(n, std::min(total - 1, half + 2)) << total;
            }
        }
    }
}

TEST(NumberHalfChoices, TheTwoRowsHoldTheHalfAndANeighbourFromOneToFive) {
    struct Row {
        int total;
        std::set<int> neighbours;
    };
    // The other row is one away from the half and stays within 1 to 5. Total 8 has half 4 and may
    // offer 3 or 5; total 10 has half 5, so 6 is out and 4 is left; total 12 has half 6, which
    // leaves 5. Totals 2 and 3 both have half 1 and offer 2.
    const std::vector<Row> rows{{2, {2}}, {3, {2}}, {8, {3, 5}}, {9, {3, 5}}, {10, {4}}, {12, {5}}};
    for (const Row& row : rows) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> choices = NumberHalf::NumberHalf3::NumberHalf3Controller::ChoiceNumbers(row.total);
            ASSERT_EQ(choices.size(), 2u) << row.total;
            const int half = row.total / 2;
            ASSERT_EQ(std::count(choices.begin(), choices.end(), half), 1) << row.total;
            // The two assertions above, two numbers and exactly one half, make this the number
            // that is not the half.
            const int other = choices[0] == half ? choices[1] : choices[0];
            EXPECT_TRUE(row.neighbours.count(other)) << row.total << " offered " << other;
        }
    }
}

// The areas of the two-box screen: a card taken out and sent back takes the first empty slot, and an
// odd group is solved with one card left over.
TEST(NumberHalfAreas, ACardSentBackTakesTheFirstEmptySlotAndAnOddGroupEvensAtTheHalf) {
    using Areas = NumberHalf::NumberHalf1::NumberHalf1Controller::Areas;
    // The areas only tell cards apart, so any distinct addresses serve.
    std::vector<DraggableSpriteCard*> cards;
    // These pointers must never be dereferenced; multiples of 16 keep them distinct and non-null.
    for (int i = 1; i <= 7; ++i) cards.push_back(reinterpret_cast<DraggableSpriteCard*>(static_cast<uintptr_t>(i * 16)));
    Areas areas;
    // Every area gets a slot for every card, since all of them could be dropped in one place. A
    // null slot is an empty one.
    for (auto& slots : areas.slots) slots.assign(cards.size(), nullptr);
    areas.slots[0].assign(cards.begin(), cards.end());
    // The slots were filled directly, not through Put, so the count has to be brought in line with
    // them.
    areas.Recount(0);

    // Take returns the area the card was in, and Put returns the slot it was given.
    EXPECT_EQ(areas.Take(cards[4]), 0);
    EXPECT_EQ(areas.Take(cards[1]), 0);
    EXPECT_EQ(areas.counts[0], 5);
    // Slots 1 and 4 are empty at this point, so card 4 lands in slot 1.
    EXPECT_EQ(areas.Put(0, cards[4]), 1) << "back to the first empty slot, before the one it left";
    EXPECT_EQ(areas.Take(cards[6]), 0);
    EXPECT_EQ(areas.Put(1, cards[6]), 0);

    // Take comes first so that the card gives up its old slot before it is given a new one.
    const auto move = [&areas](DraggableSpriteCard* card, int to) {
        areas.Take(card);
        areas.Put(to, card);
    };
    move(cards[0], 1);
    move(cards[2], 1);
    EXPECT_EQ(areas.AreaOf(cards[2]), 1);
    // Box 1 now holds cards 6, 0 and 2 and the group holds 3, 4 and 5. Three against three is not
    // enough: box 2 is still empty.
    EXPECT_FALSE(areas.IsSolved(3));
    for (DraggableSpriteCard* card : {cards[3], cards[4], cards[5]}) move(card, 2);
    // The counts add up to 6 because card 1 was taken out and never put back.
    EXPECT_EQ(areas.counts, (std::array<int, 3>{0, 3, 3}));
    EXPECT_TRUE(areas.IsSolved(3)) << "7 is solved at 3 and 3";
    // Slot order, which here is the order in which the cards arrived.
    EXPECT_EQ(areas.Cards(1), (std::vector<DraggableSpriteCard*>{cards[6], cards[0], cards[2]}));
    EXPECT_EQ(areas.AreaOf(cards[1]), -1) << "a card in the hand is in no area";
}

}  // namespace
