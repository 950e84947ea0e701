// The subtraction result mazes: the road's subtractions give the asked target, the others one more or
// one less, every number taken is one of the task's, and rows that leave a target without subtractions
// are refused by task.
#include <regex>
#include <set>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeWorks.h"

namespace MyProject {
namespace {

using Core = NumberSubtractResultMazeCore1Controller;
using TaskRow = WorkNumberSubtractResultMaze1Master;
namespace Works = NumberSubtractResultMazeWorks;
using Two = Works::TakesSecond;
using Three = Works::TakesSecondAndThird;

// Sets up one task of a row and checks its title, its scale and every cell. terms is how many
// numbers a cell shows, 2 or 3, and has to match the formula table of the row.
void ExpectTheRoadGivesTheTarget(const char* rowId, int taskId, size_t terms) {
    SCOPED_TRACE(std::string(rowId) + " task " + std::to_string(taskId));
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work(rowId);
    Core* core = NumberMazeTest::SetUpRowTask<Core>(b, work, taskId);
    const auto tasks = TaskRow::LoadTableObject(work.Row().TablePath("tasks"));
    // A reference into tasks, which therefore has to stay alive to the end of the function. The
    // index relies on the rows standing in task id order from 1.
    const TaskRow& task = tasks->All()[static_cast<size_t>(taskId - 1)];
    // The title names the target: the number between the fixed words, its reading between the fixed voices.
    const std::vector<int> titleNumbers = NumberMazeTest::TextNumbers(b.host.title.text);
    // The target is one of several the task may list, so the test cannot know it beforehand and
    // reads it back from the title. That works only while the title holds exactly one number.
    ASSERT_EQ(titleNumbers.size(), 1u) << b.host.title.text;
    const int target = titleNumbers[0];
    EXPECT_TRUE(Works::Contains(task.ResultNumbers(), target));
    // Rebuilds the title from the row with "target" filled in, once as digits for the text and
    // once as the voice file of that number.
    const WorkTitle title = work.Title({{"target", std::to_string(target), VoiceNumberUtils::GetVoiceFileName(target)}});
    EXPECT_EQ(b.host.title.text, title.text);
    EXPECT_NE(b.host.title.text.find("<style=em>" + std::to_string(target) + "</style>"), std::string::npos);
    EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
    // Stops here on a wrong count, because the lines below index the list without a bounds check.
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 3u);
    EXPECT_EQ(b.host.title.voiceFileNames[0], "work_header_2/569_work_header_2.ogg") << "こたえが, as the addition maze says it";
    EXPECT_EQ(b.host.title.voiceFileNames[1], VoiceNumberUtils::GetVoiceFileName(target));

    // Only the short 3 x 2 grids take the override; the others keep the grid maze core's scale for their rows.
    const GridMazeCore::GridMazeCore1::GridMazeCore1Controller& grid = *core->m_coreController;
    const float scale = grid.Maze()->GetNode()->LocalScale().x;
    // The override depends on both sizes: a 3 x 3 grid keeps the other scale although it also has
    // 3 columns.
    if (task.Column() == 3 && task.Row() == 2) EXPECT_FLOAT_EQ(scale, core->m_overrideScale);
    else EXPECT_NE(scale, core->m_overrideScale) << "the grid maze core's own scale for " << task.Row() << " rows";

    const std::vector<NumberSubtractResultMazeCore1::MazeCell*> cells = AdditionCoreTest::Shown<NumberSubtractResultMazeCore1::MazeCell>(b.root);
    const std::vector<int> road = NumberMazeTest::PathCells(*core->m_coreController);
    const std::set<int> onRoad(road.begin(), road.end());
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const std::string text = AdditionCoreTest::TextOf(const_cast<Platform::TextMesh*>(cells[static_cast<size_t>(i)]->FormulaText()));
        // The style tags are removed before the search because a tag such as <style=em> contains
        // an equals sign itself and would be taken for a result.
        EXPECT_EQ(std::regex_replace(text, std::regex("<[^>]*>"), "").find('='), std::string::npos) << "cell " << i << " shows a result: " << text;
        const std::vector<int> n = NumberMazeTest::TextNumbers(text);
        ASSERT_EQ(n.size(), terms) << "cell " << i;
        int difference = n[0];
        for (size_t k = 1; k < n.size(); ++k) {
            difference -= n[k];
            // The second and the third number are both checked against the same list, since a task
            // has one list for all the numbers it takes away.
            EXPECT_TRUE(Works::Contains(task.SecondNumbers(), n[k])) << "cell " << i << " takes " << n[k];
        }
        // For target 5 a road cell may show 7-2, and any other cell has to give 4 or 6, such as
        // 6-2 or 8-2. Every cell is therefore a correct subtraction, and only its difference tells
        // whether it lies on the road.
        if (onRoad.contains(i)) EXPECT_EQ(difference, target) << "road cell " << i;
        else EXPECT_TRUE(difference == target - 1 || difference == target + 1) << "cell " << i << " gives " << difference;
    }
}

TEST(NumberSubtractResultMazes, TheRoadGivesTheAskedTargetAndEveryOtherCellOneMoreOrLess) {
    // The first task of the first mission and of the tenth, so that both ends of the table are set
    // up, for two-number and for three-number cells.
    for (int taskId : {1, 46}) {
        ExpectTheRoadGivesTheTarget("number_subtract_result_maze_1_1", taskId, 2);
        ExpectTheRoadGivesTheTarget("number_subtract_three_result_maze_1_1", taskId, 3);
    }
}

TEST(NumberSubtractResultMazes, RowsThatLeaveATargetWithoutSubtractionsAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto formulas = Works::Formulas<Two::Formula>::Load("Master/work_number_subtract_1_pattern");
    const auto three = Works::Formulas<Three::Formula>::Load("Master/work_number_subtract_three_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    struct Case {
        // The first list after the sizes holds the numbers that may be taken away and the next one
        // the targets.
        TaskRow bad;
        const char* why;
    };
    // The two-number table starts from 20 at most: 15 + 9 is past it.
    for (const Case& c : {Case{TaskRow(9, 3, 3, {1}, {}, {}), "no target"}, Case{TaskRow(9, 3, 3, {1}, {-1}, {}), "target -1"},
                          Case{TaskRow(9, 3, 3, {9}, {15}, {}), "target 15 has 0 subtractions"}, Case{TaskRow(9, 9, 1, {1}, {5}, {}), "no stored grid"}}) {
        // The good row comes first, so the refusal has to come from the second: target 5 is
        // reached by 6 - 1 and 7 - 2, and its neighbours 4 and 6 by 5 - 1 and 7 - 1. In the 9 x 1
        // case target 5 can be reached by 6 - 1, so the grid is what is refused.
        const MasterTableObject<TaskRow> tasks({TaskRow(1, 3, 3, {1, 2}, {5}, {4, 6}), c.bad});
        try {
            Works::Validate<Two>(tasks, "result rows", *formulas, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The id 9 differs from the row's place in the table, so a message that counted rows
            // would not match.
            EXPECT_NE(message.find("result rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // Three numbers need both taken numbers listed: 9 - 2 - 3 never counts for (1, 2).
    const MasterTableObject<TaskRow> threes({TaskRow(1, 3, 3, {1, 2}, {4}, {})});
    EXPECT_NO_THROW(Works::Validate<Three>(threes, "three rows", *three, *grids));
    // The bounds 3 and 5 are one below and one above target 4. Each formula returned must take
    // only 1 or 2, both times.
    for (const auto* formula : Works::WithResult<Three>(threes.All()[0], *three, 3, 5))
        EXPECT_TRUE(formula->SecondNumber() <= 2 && formula->ThirdNumber() <= 2) << formula->FirstNumber() << "-" << formula->SecondNumber() << "-"
                                                                              << formula->ThirdNumber();
}

// Checks a shipped row's whole task table without showing a board. Takes decides which formula
// type the row's table is loaded as, so the caller has to name the one that fits the row.
template <class Takes>
void ExpectShippedRowsFill(const char* rowId) {
    SCOPED_TRACE(rowId);
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work(rowId);
    // Made without a setup, because only the grid table path that the template gives the core is
    // read from it.
    Core* core = b.Make<Core>(work.Row().Kind().templatePath);
    ASSERT_NE(core, nullptr);
    const auto tasks = TaskRow::LoadTableObject(work.Row().TablePath("tasks"));
    // The formula and grid tables are temporaries that last until this statement ends, which is
    // long enough because Validate finishes its checks before it returns.
    EXPECT_NO_THROW(Works::Validate<Takes>(*tasks, work.Row().TablePath("tasks"), *Works::Formulas<typename Takes::Formula>::Load(work.Row().TablePath("formulas")),
                                           *WorkGridMaze1PatternMasterTableObject::Load(core->m_gridPatternMasterTable)));
    const std::string id = rowId;
    // Cutting the two characters of "_1" turns the row id into the work id under which the
    // missions are stored.
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(id.substr(0, id.size() - 2), tasks->All());
}

// Each row is paired with the rule for its number of terms: Two for the two-number table, Three
// where a third number is taken as well.
TEST(NumberSubtractResultMazeContent, EveryShippedTargetHasSubtractionsAndNeighbours) {
    ExpectShippedRowsFill<Two>("number_subtract_result_maze_1_1");
    ExpectShippedRowsFill<Three>("number_subtract_three_result_maze_1_1");
}

}  // namespace
}  // namespace MyProject
