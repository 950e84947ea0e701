// The split every decomposition work draws: the totals of its task row come without repeats, shared
// with the other works of the scene, both orders of a split come up, and tables that would leave a
// screen without a right answer fail their load with an error naming the row.
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace {

using namespace MyProject;
using NumberDecompose::SplitRule;

const std::string kTasks1 = "Master/work_number_deconstruct_new_1";
const std::string kTasks2 = "Master/work_number_deconstruct_new_2";
const std::string kSplits = "Master/work_number_addition_no_zero_pattern";

class DecomposePick : public ::testing::Test {
protected:
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

TEST(DecomposeSplitRules, EachScreenRefusesOnlyTheSplitsItCannotAsk) {
    struct Case { SplitRule rule; int left, right; bool refused; };
    for (const Case c : {Case{SplitRule::Any, 0, 0, false}, Case{SplitRule::Any, 0, 4, false},
                         Case{SplitRule::SomethingToDrag, 0, 0, true}, Case{SplitRule::SomethingToDrag, 0, 3, false},
                         Case{SplitRule::BothPartsFromOne, 0, 3, true}, Case{SplitRule::BothPartsFromOne, 3, 0, true},
                         Case{SplitRule::BothPartsFromOne, 1, 1, false}, Case{SplitRule::TwoSplitsIntoOnes, 2, 0, true},
                         Case{SplitRule::TwoSplitsIntoOnes, 0, 2, false}, Case{SplitRule::TwoSplitsIntoOnes, 3, 0, false}}) {
        const WorkNumberAddition1PatternMaster row(c.left, c.right, c.left + c.right);
        EXPECT_EQ(!NumberDecompose::SplitFault(row, c.rule).empty(), c.refused) << c.left << " + " << c.right << " rule " << int(c.rule);
    }
    // Whatever the screen, a row whose parts do not make its total is refused.
    EXPECT_FALSE(NumberDecompose::SplitFault(WorkNumberAddition1PatternMaster(2, 2, 5), SplitRule::Any).empty());
}

TEST(DecomposeSplitRules, TheCheckNamesTheTableAndTheRowAtFault) {
    const std::vector<int> fiveAndSix{5, 6}, none{}, seven{7};
    const std::vector<WorkNumberAddition1PatternMaster> splits{{1, 4, 5}, {2, 4, 6}, {6, 0, 6}};
    struct Case { std::vector<NumberDecompose::TaskTotals> tasks; SplitRule rule; std::string named; };
    const std::vector<Case> cases{
        {{{1, &fiveAndSix}}, SplitRule::BothPartsFromOne, "splits: row 2 (6 + 0 = 6)"},
        {{{1, &fiveAndSix}, {2, &none}}, SplitRule::Any, "tasks: row 1 (task id 2) has no totals"},
        {{{1, &fiveAndSix}, {9, &seven}}, SplitRule::Any, "tasks: row 1 (task id 9) asks the total 7"},
    };
    for (const Case& c : cases) {
        try {
            NumberDecompose::CheckTables("tasks", c.tasks, "splits", splits, c.rule);
            ADD_FAILURE() << "accepted, expected " << c.named;
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(NumberDecompose::CheckTables("tasks", {{1, &fiveAndSix}}, "splits", splits, SplitRule::Any));
}

// A table file with a split the screen cannot ask fails when a task is set up, not in the child's hands.
TEST_F(DecomposePick, ABadRowFailsTheLoadOfTheTask) {
    TestSupport::TempFolder folder("decompose-pick");
    std::filesystem::create_directories(folder.Path() / "Master");
    std::ofstream(folder.Path() / "Master" / "tasks.json") << R"({"m_all": [{"a": 1, "b": [2]}]})";
    std::ofstream(folder.Path() / "Master" / "splits.json") << R"({"m_all": [{"a": 2, "b": 0, "c": 2, "a1": [2, 0, 2], "b1": [2, 0], "c1": "2+0", "d1": "2+0=2", "e1": [], "f1": []}]})";
    MasterTest::RootScope root{folder.Path().string()};
    MasterTest::ErrorLines errors;
    EXPECT_THROW(NumberDecompose::PickSplit2("Master/tasks", "Master/splits", 1, SplitRule::TwoSplitsIntoOnes), MasterDataException);
    EXPECT_EQ(NumberDecompose::PickSplit2("Master/tasks", "Master/splits", 1, SplitRule::Any).TotalNumber(), 2);
}

// Task 1 asks 2, 3 and 4; two of them taken by another work of the scene leave the third.
TEST_F(DecomposePick, TotalsTakenByAnotherWorkOfTheSceneCountAsAsked) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<int> totals{2, 3, 4};
    const int one = UsedValuesStatic::Get(totals);
    std::set<int> taken{one, UsedValuesStatic::Get(totals)};
    const int left = 2 + 3 + 4 - *taken.begin() - *taken.rbegin();
    EXPECT_EQ(NumberDecompose::PickSplit1(kTasks1, kSplits, 1).TotalNumber(), left);
}

TEST_F(DecomposePick, EverySplitOfTheTotalComesUpInItsOwnOrder) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Task 1 asks 2 to 4; over many work scenes every split of them comes up, parts in the row's order.
    std::set<std::pair<int, int>> seen;
    for (int scene = 0; scene < 300; ++scene) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        const WorkNumberAddition1PatternMaster row = NumberDecompose::PickSplit2(kTasks2, kSplits, 1, SplitRule::BothPartsFromOne);
        EXPECT_EQ(row.LeftNumber() + row.RightNumber(), row.TotalNumber());
        seen.insert({row.LeftNumber(), row.RightNumber()});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {1, 3}, {2, 2}, {3, 1}}));
}

TEST_F(DecomposePick, ATaskIdWithoutARowCannotBeSetUp) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    EXPECT_THROW(NumberDecompose::PickSplit1(kTasks1, kSplits, 999), Platform::InvalidOperationException);
}

}  // namespace
