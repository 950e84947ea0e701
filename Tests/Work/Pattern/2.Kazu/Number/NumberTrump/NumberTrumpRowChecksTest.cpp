// The load checks of the card works' task rows: each screen refuses, naming the table and task, a row it
// cannot play, and takes the rows it can. A small card table (1 to 7 in every suit but the heart 5)
// stands in for the shipped one.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrump1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrump/Scripts/NumberTrumpSelect/NumberTrumpSelectController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpCore/Scripts/NumberTrumpCore1/NumberTrumpCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/Common/NumberTrumpOrderRows.h"

namespace MyProject {
namespace {

using NumberTrumpCore::NumberTrumpCore1::NumberTrumpCore1Controller;
using NumberTrumpSelect::NumberTrumpSelectController;

// Owns the card rows and the list of pointers to them. Keep the two loops apart: a pointer taken
// while rows is still growing would dangle once the vector reallocates. A copy of the struct would
// still point into the original's rows.
struct CardTable {
    std::vector<WorkTrumpSpriteMaster> rows;
    NumberTrumpCards::Cards cards;
    CardTable() {
        // Leaving out one suit's 5 gives the checks a number that has cards in some suits but not
        // in all, which is the case they have to catch.
        for (TrumpType suit : TrumpTypeUtils::All)
            for (int n = 1; n <= 7; ++n)
                if (n != 5 || suit != TrumpType::HEART) rows.emplace_back(suit, n, "card_" + std::to_string(n), Platform::Color{});
        for (const WorkTrumpSpriteMaster& row : rows) cards.push_back(&row);
    }
};

// The message of the check's failure; empty when the rows pass.
template <class Check>
std::string Refusal(Check check) {
    // Only the exception type the checks are expected to throw is turned into text. Any other one
    // passes through and fails the test, so it cannot be mistaken for a refusal.
    try {
        check();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

// Each case is a single row, judged alone. A null refusal means that the row must pass; otherwise
// the text is a piece of the message it must give.
TEST(NumberTrumpRowChecks, TheCardRowTakesTwoLooseCardsAndAWrongCardOutsideTheRow) {
    const CardTable table;
    struct Case {
        const char* what;
        std::vector<int> numbers;
        std::vector<int> choices;
        int choiceCount;
        const char* refusal;  // nullptr: taken
    };
    // The wrong card comes from the candidates not in the row. For the row 1 2 3, the candidates 1
    // 2 3 4 leave 4, which is enough, while 1 and 3 leave nothing and the row is refused.
    const std::vector<Case> cases{
        {"a run with a wrong card", {1, 2, 3}, {4, 6}, 2, nullptr},
        {"candidates inside the row are left out", {1, 2, 3}, {1, 2, 3, 4}, 2, nullptr},
        {"three loose cards", {1, 2, 3}, {4, 6}, 3, "choice count 3"},
        {"one loose card", {1, 2, 3}, {4, 6}, 1, "choice count 1"},
        {"every candidate in the row", {1, 2, 3}, {1, 3}, 2, "no wrong card"},
        {"a single card", {2}, {4}, 2, "1 numbers"},
        {"a repeated number", {1, 2, 2}, {4}, 2, "twice"},
        {"a number without a heart", {4, 5, 6}, {7}, 2, "no card of ハート for the number 5"},
        {"a wrong card without a heart", {1, 2, 3}, {5}, 2, "no card of ハート for the number 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The task id 4 is arbitrary but has to match the "task 4" looked for below.
        const std::vector<WorkNumberTrumpOrder1Master> rows{WorkNumberTrumpOrder1Master(4, c.numbers, c.choices, c.choiceCount, false)};
        const std::string refusal = Refusal([&] { NumberTrumpCore1Controller::Check("Master/t", rows, table.cards); });
        if (!c.refusal) {
            // Comparing with the empty string, rather than testing for emptiness, prints the
            // unwanted message when the check refuses a good row.
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The place and the reason are looked for separately, so the test does not fix the wording
        // between them.
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
    // The number works' rows are always played with two loose cards.
    const std::vector<WorkNumberTrump1Master> runs{WorkNumberTrump1Master(9, {1, 2, 3}, {1, 2, 3}, false)};
    // This row type is built without a choice count. Its candidates all lie in the row, so the
    // check has no card left to offer as the wrong one.
    EXPECT_NE(Refusal([&] { NumberTrumpCore1Controller::Check("Master/r", runs, table.cards); }).find("Master/r task 9: no wrong card"), std::string::npos);
}

// The rule decides what else is checked besides the three choices, so the same numbers can pass
// under one rule and fail under another: 4 6 7 is taken for "largest" but refused for "larger"
// from the small end.
TEST(NumberTrumpRowChecks, TheChoiceScreensNeedThreeNumbersAndTheSampleCardsOfEverySuit) {
    const CardTable table;
    struct Case {
        const char* rule;
        std::vector<int> numbers;
        bool isLarge;
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"named", {1, 2, 3}, false, nullptr},
        {"named", {1, 2}, false, "2 numbers"},
        {"same", {1, 2, 2, 3}, false, "twice"},
        {"largest", {4, 5, 7}, true, "for the number 5"},
        // The sample is the right card's neighbour: 4 is the smallest of three, its sample 5 has no heart.
        {"larger", {4, 6, 7}, false, "the sample, no card of ハート for the number 5"},
        // 7 is the only largest of three and its sample is 6; 5 never shows.
        {"larger", {4, 6, 7}, true, nullptr},
        // The numbers alone need no sample check.
        {"largest", {4, 6, 7}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.numbers.size()));
        // The choice list stays empty, because these screens draw their cards from the row's
        // numbers.
        const std::vector<WorkNumberTrump1Master> rows{WorkNumberTrump1Master(2, c.numbers, {}, c.isLarge)};
        const std::string refusal = Refusal([&] { NumberTrumpSelectController::Check("Master/s", c.rule, rows, table.cards); });
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/s task 2: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// The numbers may be listed in any order, as 3 1 2 shows; only their count, repeats and missing
// cards lead to a refusal.
TEST(NumberTrumpRowChecks, TheOrderScreensNeedTwoToMostDistinctCards) {
    const CardTable table;
    struct Case {
        std::vector<int> numbers;
        const char* refusal;
    };
    // The six numbers include 5, which also lacks a heart, yet the expected reason is the room.
    // The count therefore has to be checked before the cards are looked up.
    const std::vector<Case> cases{{{3, 1, 2}, nullptr}, {{2, 1}, nullptr}, {{4}, "1 numbers"}, {{3, 1, 3}, "twice"},
                                  {{1, 2, 3, 4, 5, 6}, "room for 5"}, {{5, 1}, "for the number 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers.size());
        // A good row stands in front of the one under test, so a message naming task 6 shows that
        // the check goes past the first row and reports the one that failed. Neither row has
        // candidates or a choice count, which this screen does not ask for.
        const std::vector<WorkNumberTrumpOrder1Master> rows{WorkNumberTrumpOrder1Master(1, {1, 2}, {}, 0, false),
                                                            WorkNumberTrumpOrder1Master(6, c.numbers, {}, 0, true)};
        // The last argument is the most cards the screen has room for, and the 5 in "room for 5"
        // comes from it.
        const std::string refusal = Refusal([&] { NumberTrumpOrderRows::Check("Master/o", rows, table.cards, 5); });
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/o task 6: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace MyProject
