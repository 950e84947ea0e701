// The playing-card additions: the offered numbers of each screen with the ranges its shipped row gives
// (the right number beside neighbours within two, or a failure naming the task when the wrong numbers run
// out), and every task the missions give each work drawn through those rules and the card draws.
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMasterExtras.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump3/NumberTrump3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/Common/NumberAdditionTrumpChoices.h"
#include "Tests/Support/MissionTaskIds.h"

namespace MyProject {
namespace {

namespace Cards = NumberTrumpCards;
using NumberTrump::NumberTrump3::NumberTrump3Controller;

// An arbitrary id that the rules only need for their failure message, where the test looks for
// "task 7".
constexpr int kTaskId = 7;

// The offered numbers of each screen for a + b, as its set-up draws them from its shipped row.
std::vector<int> SumChoices(int a, int b) {
    // The row is built on the first call and kept, as the rules are called many times over.
    static const TestSupport::ShippedWorkRow row("number_addition_trump_3_1");
    const int t = a + b;
    // The wrong numbers are drawn around the sum, and RequireChoices fails when there are fewer
    // choices than the row's choice_count. The sum 10 shows this: only 8 is left beside it, two
    // numbers where three are needed.
    return NumberTrumpProblem::RequireChoices(NumberTrump3Controller::CreateChoiceNumbers(row.Row(), t), row.Row().Int("choice_count"), t, kTaskId);
}
// The left number is already on the screen and does not affect the choices. The unnamed parameter
// keeps the signature that the tables of rules expect.
std::vector<int> MissingAddendChoices(int, int b) {
    static const TestSupport::ShippedWorkRow row("number_addition_trump_4_1");
    return NumberAdditionTrumpChoices::AroundRight(row.Row(), b, kTaskId);
}
// Offers both addends and one neighbour, so 3 + 3 gives two cards of 3 with a 2 or a 4.
std::vector<int> TwoAddendChoices(int a, int b) {
    static const TestSupport::ShippedWorkRow row("number_addition_trump_5_1");
    return NumberAdditionTrumpChoices::WithNeighbour(row.Row(), a, b, kTaskId);
}

// Draws from each rule many times and checks two things: what every single draw must hold, and
// which numbers turn up over all the draws.
TEST(NumberAdditionTrumpChoices, EachScreenOffersItsRightNumbersAndNeighboursOrFailsNamingTheTask) {
    struct Case {
        const char* what;
        std::vector<int> (*rule)(int, int);
        int a, b;
        // A multiset, because a number may be needed twice: {3, 3} asks for two cards of 3 in each
        // draw.
        std::multiset<int> always;  // in every draw
        std::set<int> seen;         // every number seen over many draws; empty: the rule fails
    };
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // The cases sit at the ends of the ranges. For a sum, wrong numbers stop below 9, so 8 has
    // only 6 and 7 beside it, and 9 has 7 and 8. For a missing addend 9 itself may still be wrong,
    // so 10 works with 8 and 9, while 11 has only 9 left and fails.
    const std::vector<Case> cases{
        {"sum 1 + 1: the sum and two of 1, 3, 4", &SumChoices, 1, 1, {2}, {1, 2, 3, 4}},
        {"sum 8: nothing of 9 or more is wrong", &SumChoices, 5, 3, {6, 7, 8}, {6, 7, 8}},
        {"sum 9", &SumChoices, 4, 5, {7, 8, 9}, {7, 8, 9}},
        {"sum 10: only 8 is left as a wrong number", &SumChoices, 6, 4, {}, {}},
        {"right number 1", &MissingAddendChoices, 4, 1, {1, 2, 3}, {1, 2, 3}},
        {"right number 9", &MissingAddendChoices, 1, 9, {7, 8, 9}, {7, 8, 9}},
        {"right number 10", &MissingAddendChoices, 2, 10, {8, 9, 10}, {8, 9, 10}},
        {"right number 11: only 9 is left", &MissingAddendChoices, 1, 11, {}, {}},
        {"two addends 1 + 2: 3 is the only neighbour", &TwoAddendChoices, 1, 2, {1, 2, 3}, {1, 2, 3}},
        {"two addends 3 + 3: 2 or 4 beside both cards of 3", &TwoAddendChoices, 3, 3, {3, 3}, {2, 3, 4}},
        {"two addends 10 + 12: 9 below the first", &TwoAddendChoices, 10, 12, {9, 10, 12}, {9, 10, 12}},
        {"two addends 11 + 12: no neighbour within 9", &TwoAddendChoices, 11, 12, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty set marks a case that must fail, so forgetting to fill in seen turns an
        // ordinary case into a test for an exception.
        if (c.seen.empty()) {
            try {
                c.rule(c.a, c.b);
                // Reached only when the rule returned without throwing.
                ADD_FAILURE() << "the rule offered too few numbers without failing";
            } catch (const Platform::InvalidOperationException& e) {
                // The type of the exception is not enough: its message must name the task, so that
                // a bad table row can be found.
                EXPECT_NE(std::string(e.what()).find("task " + std::to_string(kTaskId)), std::string::npos) << e.what();
            }
            continue;
        }
        std::set<int> seen;
        // One draw cannot show all the alternatives, since 3 + 3 gives either 2 or 4. The draws
        // are repeated so that each of them has turned up before seen is compared.
        for (int i = 0; i < 80; ++i) {
            const std::vector<int> choices = c.rule(c.a, c.b);
            ASSERT_EQ(choices.size(), 3u);
            const std::multiset<int> drawn(choices.begin(), choices.end());
            // Goes through the distinct numbers and compares counts, so for {3, 3} a draw of 2, 3,
            // 4 fails although it holds a 3.
            for (int n : std::set<int>(c.always.begin(), c.always.end()))
                EXPECT_GE(drawn.count(n), c.always.count(n)) << n << " missing";
            seen.insert(choices.begin(), choices.end());
        }
        // Equality works both ways: a number outside the range fails, and so does an allowed
        // number that never came up.
        EXPECT_EQ(seen, c.seen);
    }
}

using TestSupport::MissionTaskIds;

// What a screen offers for a problem (empty: it offers nothing but the formula's own cards) and which
// numbers its panels show.
struct Screen {
    const char* workId;
    std::vector<int> (*choices)(int, int);
    std::vector<int> (*panels)(const WorkNumberAddition1PatternMaster&);
};

// Goes from screen to task to total to problem and tries every problem with a matching total,
// instead of drawing one as a played task would. A total that only sometimes leads to an
// impossible layout is therefore found.
TEST(NumberAdditionTrumpContent, EveryTaskOfEveryMissionDrawsProblemsItsScreenCanLayOut) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // The plus sign turns a lambda without captures into the plain function pointer that Screen
    // holds.
    auto formula = +[](const WorkNumberAddition1PatternMaster& r) { return r.Numbers(); };
    // Screen 4 shows the left number alone, because the right one is the answer; screen 5 shows no
    // number and uses none.
    auto first = +[](const WorkNumberAddition1PatternMaster& r) { return std::vector<int>{r.LeftNumber()}; };
    auto none = +[](const WorkNumberAddition1PatternMaster&) { return std::vector<int>{}; };
    const std::vector<Screen> screens{
        {"number_addition_trump_1", nullptr, formula},       {"number_addition_trump_2", nullptr, formula},
        {"number_addition_trump_3", &SumChoices, formula},   {"number_addition_trump_4", &MissingAddendChoices, first},
        {"number_addition_trump_5", &TwoAddendChoices, none},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.workId);
        // The shipped row's id is the work id with "_1" added. That row names all three tables
        // used below: cards, tasks and problems.
        const WorkRow* row = WorkRows::FindShipped(std::string(screen.workId) + "_1");
        ASSERT_NE(row, nullptr);
        const auto catalogue = WorkTrumpSpriteMaster::LoadTableObject(row->TablePath("cards"));
        const Cards::Cards cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(catalogue->All());
        const auto tasks = WorkNumberAddition1Master::LoadTableObject(row->TablePath("tasks"));
        const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(row->TablePath("problems"));
        const std::set<int> taskIds = MissionTaskIds(screen.workId);
        // The ids are in a set, so a task used twice would lower the count and fail here.
        EXPECT_EQ(taskIds.size(), 50u) << "ten missions of five tasks";
        for (int taskId : taskIds) {
            const WorkNumberAddition1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
            ASSERT_NE(task, nullptr) << "task " << taskId;
            // With no totals the loop below would not run and the task would pass unchecked.
            ASSERT_FALSE(task->TotalNumbers().empty()) << "task " << taskId;
            for (int total : task->TotalNumbers()) {
                int drawn = 0;
                for (const WorkNumberAddition1PatternMaster& problem : problems->All()) {
                    if (problem.TotalNumber() != total) continue;
                    ++drawn;
                    SCOPED_TRACE(problem.FormulaTextWithResultNumber());
                    // The choices are drawn once per problem. A rule that runs out of numbers
                    // throws here, outside the no-throw checks, which fails the test and ends it.
                    const std::vector<int> offered =
                        screen.choices ? screen.choices(problem.LeftNumber(), problem.RightNumber()) : problem.Numbers();
                    // Declared outside the check because the next line needs the result. If
                    // finding the panels throws, it stays empty and the offered cards are looked
                    // for in the full set.
                    Cards::Cards panels;
                    EXPECT_NO_THROW(panels = Cards::FindAllByNumbersUnique(cards, screen.panels(problem))) << "a different card for each panel";
                    // The panels' cards are taken out first, so no card is on the screen twice. On
                    // screen 4, 3 + 3 shows one card of 3 and must still find another 3 to offer.
                    EXPECT_NO_THROW(Cards::FindAllByNumbersUnique(Cards::Without(cards, panels), offered)) << "offered cards beside the panels";
                }
                // Catches a total that no problem has, for which the loop above would have checked
                // nothing.
                EXPECT_GT(drawn, 0) << "task " << taskId << ": no addition with the total " << total;
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
