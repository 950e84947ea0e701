// The subtraction mazes: the road shows true subtractions, no other cell a true one (a wrong result of 0
// would be true for 1 - 1), each rule keeps the subtractions its row allows, and rows whose pool cannot
// fill a grid of their size are refused by task.
#include <set>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/Common/NumberSubtractMazeWorks.h"

namespace MyProject {
namespace {

using Core = NumberSubtractMazeCore1Controller;
namespace Works = NumberSubtractMazeWorks;
using One = WorkNumberSubtract1PatternMaster;
using ThreeNumbers = WorkNumberSubtractThree1PatternMaster;

// The ids of the shipped rows of the subtraction maze kinds.
std::vector<std::string> MazeRowIds() {
    // The rows are read under the shipped root, so the scope comes first. The ids are copied out
    // as strings and stay usable after it ends.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::vector<std::string> ids;
    for (const WorkRow& row : WorkRows::Shipped().Rows())
        if (row.Kind().name == "NumberSubtractMazeCore1" || row.Kind().name == "NumberSubtractMazeCore1Long") ids.push_back(row.Id());
    return ids;
}

// f(keeps, formula rows) for the rule and the formula table the row names.
template <class F>
void WithRule(const WorkRow& row, F f) {
    // The rule picks a type, and f is instantiated for each pairing of rule and formula table, so
    // its body has to compile for both formula types. The loaded table is a temporary that lives
    // only until f returns: f may copy numbers out of the formulas but must not keep pointers to
    // them.
    const std::string& rule = row.String("rule");
    // The three-number test has to come before the plain "first_of_pattern_ids" branch, which
    // would otherwise take those rows and load their table as two-number formulas.
    if (rule == "first_of_pattern_ids" && row.Is("formula", "three_numbers")) f(Works::FirstOfPatternIds{}, *Works::Formulas<ThreeNumbers>::Load(row.TablePath("formulas")));
    else if (rule == "first_of_pattern_ids") f(Works::FirstOfPatternIds{}, *Works::Formulas<One>::Load(row.TablePath("formulas")));
    else if (rule == "first_and_result") f(Works::FirstAndResult{}, *Works::Formulas<One>::Load(row.TablePath("formulas")));
    else if (rule == "first_second_result") f(Works::FirstSecondResult{}, *Works::Formulas<One>::Load(row.TablePath("formulas")));
    else ADD_FAILURE() << row.Id() << ": rule " << rule;
}

TEST(NumberSubtractMazeCore1, AWrongResultIsOneOffAtLeastOneBelowTheFirstNumberAndNeverTheTrueOne) {
    struct Case {
        int first, result;
        std::set<int> shown;
    };
    // From 12 with result 9 both neighbours may appear. From 5 with result 5 the upper one, 6, is
    // too large, so only 4 is left. A 0 is avoided while there is another choice: result 1 of 5
    // shows only 2, but result 1 of 1 has to show 0. Result 0 has no lower neighbour and shows 1,
    // even when the first number is 0 or 1.
    for (const Case& c : {Case{5, 1, {2}}, Case{5, 5, {4}}, Case{10, 9, {8}}, Case{1, 1, {0}}, Case{12, 9, {8, 10}}, Case{1, 0, {1}}, Case{0, 0, {1}},
                          Case{3, 0, {1}}}) {
        std::set<int> seen;
        // One call gives one of the possible values, so the draws are repeated to collect them
        // all. WrongResult takes the result before the first number, the reverse of the order in
        // Case.
        for (int draw = 0; draw < 100; ++draw) seen.insert(Core::WrongResult(c.result, c.first));
        // Comparing whole sets fails both on a value that should not appear and on an allowed one
        // that never does.
        EXPECT_EQ(seen, c.shown) << c.first << " - ... = " << c.result;
        EXPECT_FALSE(seen.contains(c.result)) << "a true subtraction off the road";
    }
}

// Sets up one shipped task of a row and checks every cell: numbers of the task's pool, true on the road
// only, no subtraction on two cells, the row's title.
void ExpectTrueOnlyOnTheRoad(const std::string& id, int taskId) {
    SCOPED_TRACE(id + " task " + std::to_string(taskId));
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work(id);
    const WorkRow& row = work.Row();
    // How many numbers stand before the result in each cell; the row's formula kind decides it.
    const size_t terms = row.Is("formula", "three_numbers") ? 3 : 2;
    Core* core = NumberMazeTest::SetUpRowTask<Core>(b, work, taskId);
    // The subtractions the task allows, each kept as its terms without the result, because a cell
    // off the road shows a wrong result for a subtraction that is still from the pool.
    std::set<std::vector<int>> pool;
    WithRule(row, [&](auto keeps, const auto& formulas) {
        using TaskRow = typename decltype(keeps)::TaskRow;
        const auto tasks = TaskRow::LoadTableObject(row.TablePath("tasks"));
        // Task ids count from 1 and the rows from 0, so the table must hold its tasks in id order
        // without gaps. Pool gives pointers to formulas, and their numbers are copied before the
        // formula table goes away.
        for (const auto* formula : Works::Pool(tasks->All()[static_cast<size_t>(taskId - 1)], formulas, keeps)) pool.insert(formula->NumbersWithoutResult());
    });
    const std::vector<NumberSubtractMazeCore1::MazeCell*> cells = AdditionCoreTest::Shown<NumberSubtractMazeCore1::MazeCell>(b.root);
    // The road is a list of cell indexes, so it can be matched with cells only while both count
    // the cells in the same order.
    const std::vector<int> road = NumberMazeTest::PathCells(*core->m_coreController);
    const std::set<int> onRoad(road.begin(), road.end());
    std::set<std::vector<int>> shown;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // TextOf takes a non-const pointer while the cell hands out a const one, hence the cast. A
        // cell showing 7-3=4 gives the numbers 7, 3, 4.
        std::vector<int> n = NumberMazeTest::TextNumbers(AdditionCoreTest::TextOf(const_cast<Platform::TextMesh*>(cells[static_cast<size_t>(i)]->FormulaText())));
        // Has to stop here on a mismatch, because back() and pop_back() below need a number to be
        // present.
        ASSERT_EQ(n.size(), terms + 1) << "cell " << i;
        const int result = n.back();
        n.pop_back();
        // Takes every further term from the first: 9, 2, 3 gives 9 - 2 - 3 = 4, and two-term cells
        // go through the loop once.
        int difference = n[0];
        for (size_t k = 1; k < n.size(); ++k) difference -= n[k];
        EXPECT_TRUE(pool.contains(n)) << "cell " << i << ": not a subtraction of the task";
        // Comparing the two truths checks both directions at once: a false subtraction on the road
        // fails, and so does a true one off it.
        EXPECT_EQ(difference == result, onRoad.contains(i)) << "cell " << i << " shows " << difference << " as " << result;
        // The result was removed from n above, so 7-3=4 and 7-3=5 would count as the same
        // subtraction on two cells.
        EXPECT_TRUE(shown.insert(n).second) << "a subtraction on two cells";
    }
    // This title has no value to fill in, so it is formatted with an empty list and must match
    // what the host received, text and voices alike.
    const WorkTitle title = work.Title({});
    EXPECT_EQ(b.host.title.text, title.text);
    EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
}

TEST(NumberSubtractMazes, TheRoadShowsTrueSubtractionsOfTheTaskAndNoOtherCellDoes) {
    const std::vector<std::string> ids = MazeRowIds();
    EXPECT_EQ(ids.size(), 6u);
    // With five tasks to a mission, task 1 opens the first mission and task 46 the tenth, since
    // (46 - 1) / 5 + 1 = 10.
    for (int taskId : {1, 46})
        for (const std::string& id : ids) ExpectTrueOnlyOnTheRoad(id, taskId);
}

TEST(NumberSubtractMazes, EachRuleKeepsTheSubtractionsItsRowAllows) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto one = Works::Formulas<One>::Load("Master/work_number_subtract_1_pattern");
    const auto three = Works::Formulas<ThreeNumbers>::Load("Master/work_number_subtract_three_1_pattern");
    using Ten = Works::FirstSecondResult;
    // Reduces a pool to a set of its terms, so the checks below do not depend on the pool's order.
    // It is generic because two-number and three-number pools hold different formula types.
    auto described = [](const auto& pool) {
        std::set<std::vector<int>> out;
        for (const auto* formula : pool) out.insert(formula->NumbersWithoutResult());
        return out;
    };
    // Empty lists limit nothing: every subtraction from 10.
    EXPECT_EQ(Works::Pool(Ten::TaskRow(1, 3, 3, {10}, {}, {}), *one, Ten{}).size(), 11u);
    // The second list limits the number taken away, so of the eleven subtractions from 10 just two
    // remain.
    EXPECT_EQ(described(Works::Pool(Ten::TaskRow(1, 3, 3, {10}, {2, 3}, {}), *one, Ten{})), (std::set<std::vector<int>>{{10, 2}, {10, 3}}));
    // The last list limits the result: 10 - 2 and 12 - 4 are the ways to reach 8, and the empty
    // middle list leaves the number taken open.
    EXPECT_EQ(described(Works::Pool(Ten::TaskRow(1, 3, 3, {10, 12}, {}, {8}), *one, Ten{})), (std::set<std::vector<int>>{{10, 2}, {12, 4}}));
    // First numbers and results both listed.
    EXPECT_EQ(described(Works::Pool(Works::FirstAndResult::TaskRow(1, 3, 3, {12, 13}, {10}), *one, Works::FirstAndResult{})),
              (std::set<std::vector<int>>{{12, 2}, {13, 3}}));
    // Pattern ids are first numbers, not row ids.
    EXPECT_EQ(described(Works::Pool(WorkTaskMazeMaster(1, 3, 3, {2}), *one, Works::FirstOfPatternIds{})), (std::set<std::vector<int>>{{2, 0}, {2, 1}, {2, 2}}));
    // Both numbers taken are at least 1, while the result may be 0, as in 4 - 1 - 3. The order
    // counts, so (1, 2) and (2, 1) are separate subtractions.
    EXPECT_EQ(described(Works::Pool(WorkTaskMazeMaster(1, 3, 3, {4}), *three, Works::FirstOfPatternIds{})), (std::set<std::vector<int>>{{4, 1, 1}, {4, 1, 2}, {4, 2, 1}, {4, 1, 3},
                                                                                                                  {4, 3, 1}, {4, 2, 2}}));
}

TEST(NumberSubtractMazes, RowsWhosePoolCannotFillTheirGridAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto formulas = Works::Formulas<One>::Load("Master/work_number_subtract_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    struct Case {
        WorkTaskMazeMaster bad;
        const char* why;
    };
    // First number 7 gives eight subtractions, fewer than the nine cells of a 3 x 3 grid.
    for (const Case& c : {Case{WorkTaskMazeMaster(9, 3, 3, {7}), "8 subtractions for a maze of 9 cells"},
                          Case{WorkTaskMazeMaster(9, 9, 1, {7, 8}), "no stored grid"}}) {
        // The first row is good: 5 and 6 give 6 + 7 = 13 subtractions for 9 cells. The bad row
        // stands second but has id 9, so the message must name the task id and not the position.
        // The 9 x 1 row has 8 + 9 = 17 subtractions, enough for its cells, which leaves the
        // missing grid as its only ground for refusal.
        const MasterTableObject<WorkTaskMazeMaster> tasks({WorkTaskMazeMaster(1, 3, 3, {5, 6}), c.bad});
        try {
            Works::Validate(tasks, "subtraction rows", *formulas, *grids, Works::FirstOfPatternIds{});
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message must name both the table label handed to Validate and the task, so that
            // a refused row can be found in its data.
            EXPECT_NE(message.find("subtraction rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

// Every shipped row: its tables fill every grid of their sizes, its missions have their task rows, and
// no wrong result of its pool is the true one.
TEST(NumberSubtractMazeContent, EveryShippedRowFillsItsGridsAndNoWrongResultIsTrue) {
    const std::vector<std::string> ids = MazeRowIds();
    EXPECT_EQ(ids.size(), 6u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        AdditionCoreTest::Board b;
        const TestSupport::ShippedWorkRow work(id);
        const WorkRow* row = &work.Row();
        // The core is made but not set up: only its grid table path is needed here, and that comes
        // with the template.
        Core* core = b.Make<Core>(row->Kind().templatePath);
        ASSERT_NE(core, nullptr);
        const auto grids = WorkGridMaze1PatternMasterTableObject::Load(core->m_gridPatternMasterTable);
        // Drops the last two characters, the "_1" pattern suffix, to get from row id to work id.
        // This holds only while the pattern number has one digit.
        const std::string workId = row->Id().substr(0, row->Id().size() - 2);
        WithRule(*row, [&](auto keeps, const auto& formulas) {
            using TaskRow = typename decltype(keeps)::TaskRow;
            const auto tasks = TaskRow::LoadTableObject(row->TablePath("tasks"));
            // Validate throws at a row it refuses, so one call covers all the tasks of the table.
            EXPECT_NO_THROW(Works::Validate(*tasks, row->TablePath("tasks"), formulas, *grids, keeps));
            KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
            // Goes through every subtraction each task could draw, not just those one board
            // happens to show. The wrong result varies between calls, so each is drawn four times.
            for (const auto& task : tasks->All())
                for (const auto* formula : Works::Pool(task, formulas, keeps))
                    for (int draw = 0; draw < 4; ++draw)
                        EXPECT_NE(Core::WrongResult(formula->ResultNumber(), formula->FirstNumber()), formula->ResultNumber()) << "task " << task.TaskId();
        });
    }
}

}  // namespace
}  // namespace MyProject
