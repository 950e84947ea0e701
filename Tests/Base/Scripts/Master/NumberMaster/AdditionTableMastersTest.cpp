/*
 * Checks the task rows of the addition-table and comparison works in two stages. The first tests
 * build rows by hand or from short JSON texts and fix the lookup by task id, the printed form and
 * the errors for damaged rows. The last test loads the shipped tables from the resources folder
 * and checks that their numbers fit together, including across tables: the comparison tasks must
 * be backed by the addition problems. A failure there can therefore come from edited data as well
 * as from code.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTableMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"

using namespace MyProject;
using Ints = std::vector<int>;

TEST(AdditionTableRows, LookupTakesTheFirstRowOfATaskIdAndNothingForAnUnknownOne) {
    // Two rows share task id 2 but differ in their other fields, so a lookup that took the last
    // one would be noticed.
    const std::vector<WorkNumberAdditionGrid1Master> grids{WorkNumberAdditionGrid1Master(1, {3}, 1, 2, 2, 2),
                                                           WorkNumberAdditionGrid1Master(2, {4, 5}, 2, 4, 3, 2),
                                                           WorkNumberAdditionGrid1Master(2, {6}, 1, 1, 2, 3)};
    const WorkNumberAdditionGrid1Master* grid = IHasTaskIdMasterExtensionMethods::FindByTaskId(grids, 2);
    // Compares addresses: the lookup returns a pointer into the vector, so it is valid only while
    // the vector lives and is not changed.
    ASSERT_EQ(grid, &grids[1]);
    EXPECT_EQ(grid->TotalNumbers(), (Ints{4, 5}));
    EXPECT_EQ(grid->AnswerCount(), 2);
    EXPECT_EQ(grid->ChoiceCount(), 4);
    EXPECT_EQ(grid->Column(), 3);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(grids, 7), nullptr);

    // The same lookup template serves a second row type, again with a repeated id.
    const std::vector<WorkNumberGreaterThan1Master> compares{WorkNumberGreaterThan1Master(5, {1}, {2, 3}), WorkNumberGreaterThan1Master(5, {2}, {4})};
    const WorkNumberGreaterThan1Master* compare = IHasTaskIdMasterExtensionMethods::FindByTaskId(compares, 5);
    ASSERT_EQ(compare, &compares[0]);
    EXPECT_EQ(compare->RightNumbers(), (Ints{1}));
    EXPECT_EQ(compare->TotalNumbers(), (Ints{2, 3}));
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(compares, 0), nullptr);
}

TEST(AdditionTableRows, ToStringPrintsTheStoredFieldsIndentedAndReadsBack) {
    const WorkNumberAdditionGrid1Master grid(3, {4, 5}, 2, 4, 3, 2);
    // The whole text is compared, so key order, the indent of four spaces, one array element per
    // line and the lack of a final line break are all fixed.
    EXPECT_EQ(grid.ToString(), "{\n    \"a\": 3,\n    \"b\": [\n        4,\n        5\n    ],\n    \"c\": 2,\n    \"d\": 4,\n    \"e\": 3,\n    \"f\": 2\n}");
    // ParseTable expects the rows in an array under m_all, so the single printed row has to be
    // wrapped first.
    const auto grids = WorkNumberAdditionGrid1Master::ParseTable("{\"m_all\": [" + grid.ToString() + "]}", "work_number_addition_grid_1");
    ASSERT_EQ(grids.size(), 1u);
    // Comparing the printed texts covers all the stored fields at once, without a separate check
    // for each getter.
    EXPECT_EQ(grids[0].ToString(), grid.ToString());

    const WorkNumberGreaterThan1Master compare(8, {2}, {6, 7});
    EXPECT_EQ(compare.ToString(), "{\n    \"a\": 8,\n    \"b\": [\n        2\n    ],\n    \"c\": [\n        6,\n        7\n    ]\n}");
    const auto compares = WorkNumberGreaterThan1Master::ParseTable("{\"m_all\": [" + compare.ToString() + "]}", "work_number_greater_than_1");
    ASSERT_EQ(compares.size(), 1u);
    EXPECT_EQ(compares[0].ToString(), compare.ToString());
}

TEST(AdditionTableRows, ARowWithoutAStoredFieldIsNamedByTableRowAndField) {
    try {
        // Only the second row lacks f. Rows are counted from 0, so the message must say row 1; a
        // complete first row proves that the index is really counted.
        WorkNumberAdditionGrid1Master::ParseTable(R"({"m_all": [{"a": 1, "b": [3], "c": 1, "d": 2, "e": 2, "f": 2}, {"a": 2, "b": [3], "c": 1, "d": 2, "e": 2}]})",
                                                  "work_number_addition_grid_1");
        ADD_FAILURE() << "a row without its row count was read";
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("work_number_addition_grid_1 row 1: field 'f' is missing"), std::string::npos) << e.what();
    }
    // Here the field is present but has the wrong type, a plain number where a list is needed, and
    // that raises the same exception type.
    EXPECT_THROW(WorkNumberGreaterThan1Master::ParseTable(R"({"m_all": [{"a": 1, "b": 2, "c": [3]}]})", "work_number_greater_than_1"), MasterDataException);
}

// The shipped rows: every task of the ten missions is there once, and each can be built.
TEST(AdditionTableRows, ShippedTasksCanAllBeBuilt) {
    // Must come before the first load, because the table paths below are resolved against this
    // root. The old root returns when the test ends, even if an assertion leaves early.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_1_pattern");
    // Asks whether a shipped problem has this second operand and this total with a first operand
    // of at least 1. For 3 and 7 that would be 4+3=7, while 0+3=3 does not count for 3 and 3.
    const auto hasProblem = [&](int second, int total) {
        return std::any_of(problems->All().begin(), problems->All().end(), [&](const WorkNumberAddition1PatternMaster& p) {
            return p.RightNumber() == second && p.TotalNumber() == total && p.LeftNumber() >= 1;
        });
    };

    // One task table per screen of the addition-table works.
    for (const char* table : {"work_number_addition_grid_tap", "work_number_addition_grid_drag", "work_number_addition_grid_nineteen_tap",
                              "work_number_addition_grid_nineteen_drag"}) {
        SCOPED_TRACE(table);
        const auto grids = WorkNumberAdditionGrid1Master::LoadTableObject(std::string("Master/") + table);
        std::set<int> gridIds;
        for (const WorkNumberAdditionGrid1Master& row : *grids) {
            // The insert reports false when the id is already in the set, which makes a repeated
            // task visible.
            EXPECT_TRUE(gridIds.insert(row.TaskId()).second) << "task " << row.TaskId() << " twice";
            EXPECT_FALSE(row.TotalNumbers().empty()) << "task " << row.TaskId();
            EXPECT_GE(row.Column(), 1) << "task " << row.TaskId();
            EXPECT_GE(row.Row(), 1) << "task " << row.TaskId();
            EXPECT_GE(row.AnswerCount(), 1) << "task " << row.TaskId();
            // A table of 3 columns and 2 rows has 6 cells, so it can ask for 6 answers at most.
            EXPECT_LE(row.AnswerCount(), row.Column() * row.Row()) << "task " << row.TaskId() << " asks more cells than the table has";
            EXPECT_GE(row.ChoiceCount(), row.AnswerCount()) << "task " << row.TaskId() << " offers fewer choices than cells asked";
        }
        // Fifty distinct ids with 1 as the lowest and 50 as the highest leave no room for a gap,
        // so the three checks together prove 1 to 50 complete.
        EXPECT_EQ(gridIds.size(), 50u);
        EXPECT_EQ(*gridIds.begin(), 1);
        EXPECT_EQ(*gridIds.rbegin(), 50);
    }

    const auto compares = WorkNumberGreaterThan1Master::LoadTableObject("Master/work_number_greater_than_1");
    std::set<int> compareIds;
    for (const WorkNumberGreaterThan1Master& row : *compares) {
        EXPECT_TRUE(compareIds.insert(row.TaskId()).second) << "task " << row.TaskId() << " twice";
        // Fatal on purpose: with an empty list the loop over the amounts below would run zero
        // times and the task would pass unchecked.
        ASSERT_FALSE(row.RightNumbers().empty()) << "task " << row.TaskId();
        // A total that no addition problem reaches could not be shown as a panel.
        for (int total : row.TotalNumbers())
            EXPECT_TRUE(std::any_of(problems->All().begin(), problems->All().end(),
                                    [&](const WorkNumberAddition1PatternMaster& p) { return p.TotalNumber() == total; }))
                << "task " << row.TaskId() << " total " << total;
        // The fixed-amount work shows two panels with different totals for the same amount.
        for (int amount : row.RightNumbers()) {
            // Counts the task's totals that have a problem with this amount. For amount 2 and
            // totals 5 and 6, both 3+2=5 and 4+2=6 must be in the problem table.
            const auto totals = std::count_if(row.TotalNumbers().begin(), row.TotalNumbers().end(), [&](int t) { return hasProblem(amount, t); });
            EXPECT_GE(totals, 2) << "task " << row.TaskId() << " amount " << amount;
        }
    }
    EXPECT_EQ(compareIds.size(), 50u);
    EXPECT_EQ(*compareIds.begin(), 1);
    EXPECT_EQ(*compareIds.rbegin(), 50);
}
