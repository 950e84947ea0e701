#include <set>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace {

using namespace MyProject;
namespace Picker = NumberAdditionProblemPicker;

Picker::Problems Table(std::vector<std::pair<int, int>> facts) {
    std::vector<WorkNumberAddition1PatternMaster> rows;
    for (auto [left, right] : facts) rows.emplace_back(left, right);
    return Picker::Problems(std::move(rows));
}

// The first row of a task id is the one read; a task or total the tables lack is an error, not a
// task without a problem.
TEST(NumberAdditionProblemPicker, FindsTheFirstTaskRowAndFailsOnWhatIsMissing) {
    Platform::Engine engine;
    const std::vector<WorkNumberAddition1Master> tasks{{12, {3}}, {12, {4}}, {13, {9}}};
    const Picker::Problems problems = Table({{1, 2}, {2, 1}, {0, 4}});
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Picker::Pick(tasks, problems, 12).TotalNumber(), 3) << "a row with one total yields it every time";
    EXPECT_THROW(Picker::Pick(tasks, problems, 99), Platform::InvalidOperationException);
    EXPECT_THROW(Picker::Pick(tasks, problems, 13), Platform::InvalidOperationException) << "no problem with the total 9";
    EXPECT_THROW(Picker::PickNearTotal(problems, 9), Platform::InvalidOperationException);
}

// A task row prints as indented JSON under its stored names and reads back the same; the how-many-more
// row keeps its options though no work reads them.
TEST(NumberAdditionProblemPicker, TaskRowsPrintTheirStoredFieldsAndReadBack) {
    const WorkNumberAddition1Master row(12, {3, 4});
    EXPECT_EQ(row.ToString(), "{\n    \"a\": 12,\n    \"b\": [\n        3,\n        4\n    ]\n}");
    const auto rows = WorkNumberAddition1Master::ParseTable("{\"m_all\": [" + row.ToString() + "]}", "work_number_addition_1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TaskId(), 12);
    EXPECT_EQ(rows[0].TotalNumbers(), (std::vector<int>{3, 4}));
    const WorkNumberLack1Master lack(5, {6}, {1, 2});
    const auto lacks = WorkNumberLack1Master::ParseTable("{\"m_all\": [" + lack.ToString() + "]}", "work_number_lack_1");
    ASSERT_EQ(lacks.size(), 1u);
    EXPECT_EQ(lacks[0].Options(), (std::vector<int>{1, 2}));
    EXPECT_EQ(lacks[0].ToString(), lack.ToString());
}

// The near problem is one above or one below, never the total itself, whichever the table holds.
TEST(NumberAdditionProblemPicker, TheNearProblemIsOneAwayFromTheTotal) {
    Platform::Engine engine;
    const Picker::Problems problems = Table({{2, 2}, {1, 2}, {3, 2}, {6, 0}});
    std::set<int> seen;
    for (int k = 0; k < 40; ++k) seen.insert(Picker::PickNearTotal(problems, 4).TotalNumber());
    EXPECT_EQ(seen, (std::set<int>{3, 5}));
    EXPECT_EQ(Picker::PickNearTotal(problems, 7).TotalNumber(), 6);
}

// Totals are not repeated within a work scene while others are left; the fourth draw of three totals
// starts over without repeating the third.
TEST(NumberAdditionProblemPicker, TotalsDoNotRepeatUntilAllHaveComeUp) {
    Platform::Engine engine;
    const std::vector<int> totals{5, 6, 7};
    std::vector<int> drawn;
    for (int k = 0; k < 4; ++k) drawn.push_back(Picker::DrawTotal(totals));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 3), (std::set<int>{5, 6, 7}));
    EXPECT_NE(drawn[3], drawn[2]);
    EXPECT_THROW(Picker::DrawTotal({}), Platform::InvalidOperationException);
}

}  // namespace
