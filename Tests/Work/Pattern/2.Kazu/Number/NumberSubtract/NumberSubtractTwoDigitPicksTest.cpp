// The two-digit pickers: the load check that names the task a screen could not draw, the rules each way
// keeps, the no-repeat draws, the pairs and the bounded draws of the within-one-hundred works, and the
// line a row gives a problem.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"

namespace {

using namespace MyProject;
namespace Picks = NumberSubtractTwoDigitPicks;
using Problem = WorkNumberSubtract1PatternMaster;
using Problems = WorkNumberSubtract1PatternMasterTableObject;

// What the tests here draw from. Members initialise in the order they are declared, so the engine
// and the master root are in place before the three tables load by their relative paths; keep that
// order when adding a table.
struct Shipped {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::shared_ptr<Problems> facts = Problems::Load("Master/work_number_subtract_1_pattern");
    std::shared_ptr<Problems> borrowing = Problems::Load("Master/work_number_subtract_carry_down_pattern");
    std::shared_ptr<Problems> hundred = Problems::Load("Master/work_number_subtract_up_to_hundred_pattern");
    // The body runs after all the members are built, so the signal goes out with the tables
    // already loaded.
    Shipped() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
};

// Runs the load check on a single task and returns the refusal's text, or "accepted" when nothing
// is thrown. The task's id is fixed at 6, which is why the expected messages speak of task 6 and
// not of the values. An exception of another type is not caught and fails the test.
std::string Refusal(const std::string& picker, const std::vector<int>& ids, const Problems& problems) {
    const std::vector<WorkTaskPatternMaster> tasks{WorkTaskPatternMaster(6, ids)};
    try {
        Picks::CheckTasks(picker, tasks, "Master/t", problems);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return "accepted";
}

// Each case must be refused with a message that contains the expected fragment, so wording after
// the fragment may change freely.
TEST(NumberSubtractTwoDigitPicks, ATaskTheWayCannotDrawIsRefusedNamingTheTableTheTaskAndTheValue) {
    Shipped shipped;
    // Both rows have the minuend 11, so the subtrahend 3 has 11 alone to go with and no pair can
    // be made.
    const Problems oneEleven(std::vector<Problem>{Problem(11, 3, 8), Problem(11, 9, 2)});
    // Of these two only 15 - 10 = 5 has a ten as subtrahend or result; 15 - 3 = 12 does not count,
    // which leaves one problem where two are needed.
    const Problems oneTen(std::vector<Problem>{Problem(15, 10, 5), Problem(15, 3, 12)});
    // A row whose result is its tens (21 - 1 = 20) is no problem on the line of its tens.
    const Problems tens(std::vector<Problem>{Problem(21, 1, 20), Problem(32, 2, 30)});
    struct Case {
        const char* picker;
        std::vector<int> ids;
        const Problems* problems;
        const char* says;
    };
    // The ids mean different things by picker: subtrahends for the carry_down ways, minuends for
    // up_to_nineteen and ten_new, and any number of the wanted tens for up_to_hundred. Once nine
    // is left out, {9} is as empty as {}, so both give the same message.
    const std::vector<Case> cases{
        {"carry_down", {}, shipped.borrowing.get(), "Master/t: task 6 has no value to draw"},
        {"carry_down_no_9", {9}, shipped.borrowing.get(), "Master/t: task 6 has no value to draw"},
        {"carry_down", {1}, shipped.borrowing.get(), "Master/t: task 6 may draw 1"},
        {"carry_down_pair", {2}, shipped.borrowing.get(), "Master/t: task 6 leaves no subtrahend"},
        {"carry_down_pair", {3}, &oneEleven, "Master/t: task 6 may draw the subtrahend 3, but fewer than two minuends"},
        // 11 leaves more than ten only when nothing is taken, which no way draws.
        {"up_to_nineteen", {12, 11}, shipped.facts.get(), "Master/t: task 6 may draw 11"},
        {"up_to_nineteen_pair", {11, 15}, shipped.facts.get(), "Master/t: task 6 leaves no subtrahend"},
        {"up_to_hundred_on_line", {20, 30}, &tens, "Master/t: task 6 may draw the tens of 20"},
        {"ten_new_take_ten", {20}, shipped.facts.get(), "Master/t: task 6 may draw 20"},
        {"ten_new_over_ten", {11}, shipped.facts.get(), "Master/t: task 6 may draw 11"},
        {"ten_new_pair", {15}, &oneTen, "Master/t: task 6 needs two problems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        const std::string said = Refusal(c.picker, c.ids, *c.problems);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    // The shipped tables pass where the rows are whole.
    EXPECT_EQ(Refusal("up_to_hundred", {20, 30}, tens), "accepted") << "the picture screens may leave no ones";
    // The subtrahend 2 alone is refused above, but it does no harm beside a 3 that can make a
    // pair.
    EXPECT_EQ(Refusal("carry_down_pair", {2, 3}, *shipped.borrowing), "accepted");
    // The smallest minuend decides: 12 - 1 = 11 still lies above ten, so 12 and 19 can share the
    // subtrahend 1, while 11 in the refused list leaves none.
    EXPECT_EQ(Refusal("up_to_nineteen_pair", {12, 19}, *shipped.facts), "accepted");
}

// What each way keeps of a value's problems, as the pairs (subtrahend, result) of the shipped rows.
TEST(NumberSubtractTwoDigitPicks, EachWayKeepsTheProblemsItsScreensCanAsk) {
    // Candidates is asked for all it keeps, without drawing, so the expected sets are exact: a
    // problem too many fails as surely as a missing one.
    Shipped shipped;
    using Pairs = std::set<std::pair<int, int>>;
    // The minuend is left out because the pair implies it: {9, 2} stands for 11 - 9 = 2. Being a
    // set, the result does not depend on the order of the rows.
    auto kept = [](const std::vector<Problem>& rows) {
        Pairs out;
        for (const Problem& p : rows) out.insert({p.RightNumber(), p.ResultNumber()});
        return out;
    };
    // The subtrahend matters to the up_to_hundred ways, where the value fixes only the tens; the
    // other ways are given 0.
    struct Case {
        const char* picker;
        const Problems* problems;
        int value;
        int subtrahend;
        Pairs pairs;
    };
    // ten_new keeps problems with a ten as subtrahend or result: 15 gives 15 - 10 = 5 and 15 - 5 =
    // 10, but for 20 the two are the same problem, so one is left. The forties less 5 run from 45
    // - 5 = 40 to 49 - 5 = 44 with no borrowing, and the line way drops the 40, which has no place
    // on a line of its tens.
    const std::vector<Case> cases{
        {"carry_down", shipped.borrowing.get(), 9, 0, {{9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {9, 9}}},
        {"carry_down_no_9", shipped.borrowing.get(), 9, 0, {}},  // never drawn, so never checked on a line either
        {"up_to_nineteen", shipped.facts.get(), 13, 0, {{1, 12}, {2, 11}}},
        {"ten_new", shipped.facts.get(), 15, 0, {{10, 5}, {5, 10}}},
        {"ten_new", shipped.facts.get(), 20, 0, {{10, 10}}},
        {"ten_new_take_ten", shipped.facts.get(), 14, 0, {{10, 4}}},
        {"ten_new_over_ten", shipped.facts.get(), 15, 0, {{11, 4}, {12, 3}, {13, 2}, {14, 1}}},
        // Ids 40 and 47 both mean the forties.
        {"up_to_hundred", shipped.hundred.get(), 47, 5, {{5, 40}, {5, 41}, {5, 42}, {5, 43}, {5, 44}}},
        {"up_to_hundred_on_line", shipped.hundred.get(), 40, 5, {{5, 41}, {5, 42}, {5, 43}, {5, 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + " " + std::to_string(c.value));
        EXPECT_EQ(kept(Picks::Candidates(c.picker, *c.problems, c.value, c.subtrahend)), c.pairs);
    }
}

// The task lists four subtrahends, of which this picker can use three, so the fourth draw is the
// first of a new round.
TEST(NumberSubtractTwoDigitPicks, BorrowingDrawsEveryListedSubtrahendOnceBeforeARepeatLeavingNineOutOnTheShortLine) {
    Shipped shipped;
    const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, {6, 7, 8, 9})});
    std::vector<int> drawn;
    for (int k = 0; k < 4; ++k) {
        const Problem p = Picks::Pick("carry_down_no_9", tasks, "t", *shipped.borrowing, 1);
        EXPECT_EQ(p.LeftNumber() - p.RightNumber(), p.ResultNumber());
        drawn.push_back(p.RightNumber());
    }
    // The order within a round is left open, so the first three are compared as a set; three
    // different values in three draws prove that none came back early.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 3), (std::set<int>{6, 7, 8}));
    EXPECT_NE(drawn[3], drawn[2]) << "starting over does not repeat the last one first";
    EXPECT_NE(drawn[3], 9);
}

// The two problems of a pair are asked together, so they must agree in what is taken and differ in
// what it is taken from.
TEST(NumberSubtractTwoDigitPicks, APairSharesItsSubtrahendAndDiffersInTheMinuend) {
    Shipped shipped;
    struct Case {
        const char* picker;
        std::vector<int> ids;
        const Problems* problems;
        std::set<int> subtrahends;
    };
    // The list names 2 as well, but 2 must not turn up: a pair needs two minuends for its
    // subtrahend.
    const std::vector<Case> cases{
        {"carry_down_pair", {2, 3, 4}, shipped.borrowing.get(), {3, 4}},
        // 15 - 4 = 11 is the least that keeps every result above ten.
        {"up_to_nineteen_pair", {15, 16, 17, 18, 19}, shipped.facts.get(), {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, c.ids)});
        // The expected set is a limit for each of the twelve draws, not a list to be covered, so a
        // subtrahend that never comes up is no failure.
        for (int k = 0; k < 12; ++k) {
            const std::vector<Problem> pair = Picks::PickPair(c.picker, tasks, "t", *c.problems, 1);
            ASSERT_EQ(pair.size(), 2u);
            EXPECT_EQ(pair[0].RightNumber(), pair[1].RightNumber());
            EXPECT_NE(pair[0].LeftNumber(), pair[1].LeftNumber());
            EXPECT_TRUE(c.subtrahends.count(pair[0].RightNumber())) << pair[0].RightNumber();
            // Asked of this picker alone, as borrowing leads below ten: 11 - 3 = 8.
            if (std::string(c.picker) == "up_to_nineteen_pair") {
                for (const Problem& p : pair) EXPECT_GT(p.ResultNumber(), 10);
            }
        }
    }
}

// Two tables test the retry: one lacking a single subtrahend, where drawing again helps, and one
// with nothing to find, where only the limit on draws ends the search.
TEST(NumberSubtractTwoDigitPicks, WithinOneHundredDrawsAgainPastALackingPairAndGivesUpAfterBoundedDraws) {
    Shipped shipped;
    const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, {40, 47})});
    // The forties without any row taking 3: the draw of 3 is spent and another pair found.
    std::vector<Problem> without3;
    for (const Problem& p : shipped.hundred->All())
        if (p.LeftNumber() / 10 == 4 && p.RightNumber() != 3) without3.push_back(p);
    const Problems lacking(std::move(without3));
    std::set<int> subtrahends;
    // All seven subtrahends left must appear within sixteen draws. That rests on draws that do not
    // come back before the others have had their turn; independent random draws could miss one and
    // make this test fail now and then.
    for (int k = 0; k < 16; ++k) {
        const Problem p = Picks::Pick("up_to_hundred", tasks, "t", lacking, 1);
        EXPECT_EQ(p.LeftNumber() / 10, 4);
        EXPECT_TRUE(1 <= p.RightNumber() && p.RightNumber() <= 8) << p.RightNumber();
        subtrahends.insert(p.RightNumber());
    }
    EXPECT_EQ(subtrahends, (std::set<int>{1, 2, 4, 5, 6, 7, 8}));
    // Nothing of the forties at all: no draw can succeed, and the picker stops.
    const Problems none(std::vector<Problem>{Problem(55, 3, 52)});
    // Caught by hand and not with EXPECT_THROW because the message matters too: it must name the
    // table, the task and the limit of 32 draws.
    try {
        Picks::Pick("up_to_hundred", tasks, "Master/t", none, 1);
        ADD_FAILURE() << "drew from a table without the forties";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/t: task 1 found no problem in 32 draws"), std::string::npos) << e.what();
    }
}

// First the bounds each kind of row gives, then the check of a problem against bounds passed in by
// hand.
TEST(NumberSubtractTwoDigitPicks, TheRowsLineBoundsTheProblemAndAProblemOffItIsRefusedNamingTheWork) {
    Shipped shipped;
    const TestSupport::ShippedWorkRow borrowing("number_subtract_carry_down_1_1");     // line from the minuend
    const TestSupport::ShippedWorkRow hundred("number_subtract_up_to_hundred_1_1");    // line of the tens
    const TestSupport::ShippedWorkRow nineteen("number_subtract_up_to_nineteen_1_1");  // 11 to 19
    struct Case {
        const WorkRow* row;
        std::vector<Problem> problems;
        int min;
        int max;
    };
    // A line from the minuend is ten numbers long and ends at it: 14 gives 14 - 9 = 5 up to 14.
    // For the pair the larger minuend 15 gives 6 to 15, which also holds 13 - 4 = 9. The other two
    // do not move with the problem inside its range: 45 gives 41 to 49, and 17 the fixed 11 to 19.
    const std::vector<Case> cases{
        {&borrowing.Row(), {Problem(14, 6, 8)}, 5, 14},
        {&borrowing.Row(), {Problem(13, 4, 9), Problem(15, 4, 11)}, 6, 15},  // a pair: the larger minuend
        {&hundred.Row(), {Problem(45, 3, 42)}, 41, 49},
        {&nineteen.Row(), {Problem(17, 2, 15)}, 11, 19},
    };
    for (const Case& c : cases) {
        // A single problem and a pair go through different overloads, so the number of problems
        // picks the one to test.
        const NumberSubtractRowPicker::Bounds b =
            c.problems.size() == 1 ? NumberSubtractRowPicker::LineBounds(*c.row, c.problems[0]) : NumberSubtractRowPicker::LineBounds(*c.row, c.problems);
        // Compared as one pair, so a failure shows both ends of the line together with the row's
        // id.
        EXPECT_EQ(std::make_pair(b.min, b.max), std::make_pair(c.min, c.max)) << c.row->Id();
    }
    // 45 - 5 = 40 has no numeral on the line from 41 to 49.
    try {
        NumberSubtractRowPicker::CheckOnLine(hundred.Row(), Problem(45, 5, 40), 41, 49);
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("number_subtract_up_to_hundred_1_1: 45-5=40 is off the number line from 41 to 49"), std::string::npos)
            << e.what();
    }
    // The neighbouring problem, 45 - 3 = 42, lies on the same line and passes, so it is the result
    // that gets 45 - 5 refused and not the minuend.
    EXPECT_NO_THROW(NumberSubtractRowPicker::CheckOnLine(hundred.Row(), Problem(45, 3, 42), 41, 49));
}

}  // namespace
