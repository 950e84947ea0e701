// The three-number additions' draw and limits: the task table refused on load with the task named,
// the buttons' numbers, the yes-or-no screen's other row and the written screen's shared grid.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"

namespace MyProject {
namespace {

namespace Three = NumberAdditionThree;

// 1+1+1, 1+1+2, 2+2+2, 3+3+3 and 9+9+1: totals 3, 4, 6, 9 and 19, no 5, 7, 8 or 10 to 18.
Three::Problems SmallTable() {
    using Row = WorkNumberAdditionThree1PatternMaster;
    return Three::Problems{std::vector<Row>{Row(1, 1, 1, 3), Row(1, 1, 2, 4), Row(2, 2, 2, 6), Row(3, 3, 3, 9), Row(9, 9, 1, 19)}};
}

struct CheckCase {
    const char* what;
    std::vector<int> totals;
    Three::Limits limits;
    const char* error;  // nullptr: the row is kept
};

TEST(NumberAdditionThreeTasks, ATaskRowOutsideTheLimitsIsRefusedNamingTheTaskAndTheTotal) {
    const Three::Problems problems = SmallTable();
    const std::vector<CheckCase> cases{
        {"totals with problems", {3, 4, 6}, {}, nullptr},
        {"an empty list", {}, {}, "task 7 lists no total"},
        {"a total below 0", {3, -1}, {}, "task 7: the total -1 is below 0"},
        {"a total no problem has", {4, 5}, {}, "task 7: the total 5 has no problem"},
        {"a neighbour one more", {3}, {true, -1}, nullptr},
        {"a neighbour one less", {4}, {true, -1}, nullptr},
        {"no neighbour for the yes-or-no screen", {6}, {true, -1}, "task 7: the total 6 has no problem one more or one less"},
        {"one digit to write", {9}, {false, 9}, nullptr},
        {"two digits to write", {4, 19}, {false, 9}, "task 7: the total 19 is above 9"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Three::TaskTotals> tasks{{6, {3}}, {7, c.totals}};
        if (!c.error) {
            EXPECT_NO_THROW(Three::CheckTasks(tasks, problems, c.limits, "work"));
            continue;
        }
        try {
            Three::CheckTasks(tasks, problems, c.limits, "work");
            ADD_FAILURE() << "kept";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

struct ChoiceCase {
    int result;
    int maxNumber;
    std::set<int> wrongPool;  // every wrong number the buttons may offer
    size_t wrongCount;
};

TEST(NumberAdditionThreeChoices, TheWrongNumbersStayNearTheResultAboveZeroAndBelowTheBound) {
    const std::vector<ChoiceCase> cases{
        {3, 10, {1, 2, 4, 5}, 2},
        {9, 10, {7, 8}, 2},
        {10, 10, {8, 9}, 2},    // the right number itself may reach the bound
        {18, 19, {16, 17}, 2},  // the carrying picture total: never 19
        {19, 20, {17, 18}, 2},  // the carrying formula: never 20 or 21
        {1, 10, {2, 3}, 2},     // never 0 or below
        {2, 3, {1}, 1},         // fewer buttons when fewer qualify
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result) + " below " + std::to_string(c.maxNumber));
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> choices = Three::ChoiceNumbers(c.result, c.maxNumber);
            ASSERT_EQ(choices.size(), c.wrongCount + 1);
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.result), 1);
            for (int n : choices)
                if (n != c.result) {
                    EXPECT_TRUE(c.wrongPool.count(n)) << n;
                    seen.insert(n);
                }
        }
        EXPECT_EQ(seen, c.wrongPool) << "every near number turns up";
    }
}

struct DrawCase {
    const char* row;
    int mission;
    size_t distinct;  // different totals the five tasks must get
};

// The five tasks of a mission draw from the shipped task rows of the row's picker through the work
// scene's memory: as many different totals as the list allows, each a total the task row lists, and
// each problem's result is that total.
TEST(NumberAdditionThreeDraw, TheFiveTasksOfAMissionGetDifferentTotalsOfTheirTaskRows) {
    for (const DrawCase& c : {DrawCase{"number_addition_three_carry_up_5_1", 10, 5}, DrawCase{"number_addition_three_new_1_1", 1, 4},
                              DrawCase{"number_addition_three_new_3_1", 7, 5}}) {
        SCOPED_TRACE(c.row);
        Platform::Engine engine;
        MasterTest::RootScope root{MasterTest::ShippedRoot()};
        const TestSupport::ShippedWorkRow work(c.row);
        std::set<int> totals;
        for (int task = 1; task <= 5; ++task) {
            const int taskId = (c.mission - 1) * 5 + task;
            const WorkMixPatternSetupData data =
                work.Attach(WorkMixPatternSetupData(nullptr, WorkId("number_addition_three_test"), MissionNumber(c.mission), taskId, task, false, task == 1));
            const Three::Problem& problem = Three::GetFormulaMaster(data);
            EXPECT_EQ(problem.FirstNumber() + problem.SecondNumber() + problem.ThirdNumber(), problem.ResultNumber());
            const auto listed = Three::TaskRows(data);
            const auto row = std::find_if(listed.begin(), listed.end(), [taskId](const Three::TaskTotals& t) { return t.taskId == taskId; });
            ASSERT_NE(row, listed.end());
            EXPECT_NE(std::find(row->totals.begin(), row->totals.end(), problem.ResultNumber()), row->totals.end()) << "task " << taskId;
            totals.insert(problem.ResultNumber());
        }
        EXPECT_EQ(totals.size(), c.distinct);
    }
}

TEST(NumberAdditionThreeOtherRow, TheOtherRowIsAlwaysOneMoreOrOneLessAndMissingOnesFail) {
    const Three::Problems problems = SmallTable();
    std::set<int> results;
    for (int draw = 0; draw < 200; ++draw) results.insert(Three::OtherRow(problems, 5).ResultNumber());
    EXPECT_EQ(results, (std::set<int>{4, 6}));
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Three::OtherRow(problems, 3).ResultNumber(), 4) << "2 has no problem";
    EXPECT_THROW(Three::OtherRow(problems, 12), Platform::InvalidOperationException);
}

TEST(NumberAdditionThreeSharedGrid, TheGroupsShareTheLargestGroupsGridTopAlignedAndASingleStandsAtTheMiddle) {
    const glm::vec2 spacing{2.0f, 3.0f};
    const auto positions = Three::Screen::SharedGridPositions({1, 4, 2}, 3, spacing);
    // 4 cells on 3 columns: a row of three from the top, the fourth under the first.
    const std::vector<glm::vec2> grid{{-2.0f, 1.5f}, {0.0f, 1.5f}, {2.0f, 1.5f}, {-2.0f, -1.5f}};
    EXPECT_EQ(positions[1], grid);
    EXPECT_EQ(positions[2], (std::vector<glm::vec2>{grid[0], grid[1]}));
    EXPECT_EQ(positions[0], (std::vector<glm::vec2>{{0.0f, 1.5f}}));
    // The formula line sits half a row above each row of the grid: rows = (largest - 1) / columns + 1.
    EXPECT_FLOAT_EQ(Three::Screen::FormulaLineY({1, 4, 2}, 3, spacing), 3.0f * 2 * 0.5f);
    EXPECT_FLOAT_EQ(Three::Screen::FormulaLineY({7, 2, 3}, 5, spacing), 3.0f * 2 * 0.5f);
    EXPECT_FLOAT_EQ(Three::Screen::FormulaLineY({5, 2, 3}, 5, spacing), 3.0f * 1 * 0.5f);
}

}  // namespace
}  // namespace MyProject
