// The erasure (the cell empties and the cells above drop a row), the stage row's derived fields, and the
// load check that refuses a task or stage the screen could not play, naming table, task and pattern,
// over fixtures and the shipped rows.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Base/Master/EraseSphereMaster/Master/Generated/Scripts/Runtime/WorkEraseSphere1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1Controller.h"

namespace {

using namespace MyProject;
using EraseSphere::EraseSphere1::EraseSphere1Controller;
using EraseSphere::EraseSphere1::EraseSphere1CoreController;

// Turns a digit text into the flat cell list, so an expected result is written in the same
// row-per-line form as its stage.
std::vector<int> Cells(const char* rows) { return StringSplitter::Split(rows).Array(); }

// Each case names a cell by column and row, counted from the top left. Erasing (1, 1) in
// "12\n23\n31" takes the 3 out of column 1, so that column goes from 2, 3, 1 to 0, 2, 1 while
// column 0 keeps its cells.
TEST(EraseSphereRules, AnErasedCellEmptiesAndEveryCellAboveItDropsOneRow) {
    struct Case {
        const char* what;
        const char* stage;
        int x, y;
        const char* after;
    };
    const std::vector<Case> cases{
        {"the top sphere of a column: nothing moves", "10\n20\n31", 0, 0, "00\n20\n31"},
        {"the bottom one: every sphere above drops", "10\n20\n31", 0, 2, "00\n10\n21"},
        {"a middle one: only those above drop", "12\n23\n31", 1, 1, "10\n22\n31"},
        {"a gap above drops with the column", "1\n0\n2\n3", 0, 3, "0\n1\n0\n2"},
        {"other columns stay", "111\n222", 1, 1, "101\n212"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StringSplitResult stage = StringSplitter::Split(c.stage);
        // The cell index runs row by row: x 0, y 2 on a stage two columns wide is 0 + 2 * 2 = 4,
        // the first cell of the third row.
        EXPECT_EQ(EraseSphere1CoreController::Erase(stage.Array(), c.x + c.y * stage.Width(), stage.Width(), stage.Height(), IndexPoint{stage.Width()}),
                  Cells(c.after));
    }
    // Four cells have the indices 0 to 3, so 4 is the first one past the end and must throw.
    EXPECT_THROW(EraseSphere1CoreController::Erase(Cells("11\n11"), 4, 2, 2, IndexPoint{2}), Platform::ArgumentOutOfRangeException);
}

TEST(EraseSphereRules, TheStageRowDerivesItsSizeCellsAndColourCountFromItsTexts) {
    // The stage text has CRLF endings and a blank line between its rows, the target plain line
    // feeds. Both must read as 3 x 2, so neither the carriage returns nor the blank line may count
    // as cells or rows.
    const WorkEraseSphere1PatternMaster row(3, "120\r\n\r\n231", "000\n201");
    EXPECT_EQ(row.Column(), 3);
    EXPECT_EQ(row.Row(), 2);
    EXPECT_EQ(row.Count(), 6);
    EXPECT_EQ(row.Cells(), (std::vector<int>{1, 2, 0, 2, 3, 1}));
    EXPECT_EQ(row.CorrectCells(), (std::vector<int>{0, 0, 0, 2, 0, 1}));
    // The stage's largest value is 3, which makes three colours.
    EXPECT_EQ(row.ColorCount(), 3);
    const WorkEraseSphere1PatternMaster blank(4, "", "");
    EXPECT_EQ(blank.Count(), 0);
    EXPECT_EQ(blank.ColorCount(), 0);
    EXPECT_TRUE(blank.Cells().empty());
}

TEST(EraseSphereRules, TheLoadCheckRefusesATaskOrStageNamingTableTaskAndPattern) {
    // All cases share this table, bad rows included. The accepted task draws only patterns 1 and
    // 2, so it also pins that a bad row no task names is not refused.
    const EraseSphere1Controller::PatternTable patterns{std::vector<WorkEraseSphere1PatternMaster>{
        {1, "10\n22", "00\n12"},
        {2, "13\n22", "00\n12"},   // the largest value is 3: a triple
        {3, "10\n22", "0\n1"},     // a target of another size
        {4, "", ""},
        {5, "14\n22", "00\n12"},   // 4 is outside every colour set
        {6, "1\n2\n1\n2\n1", "0\n0\n1\n2\n1"},  // five rows, four scales
        {7, "12\n21", "00\n13"},   // the target uses a third colour of a pair
    }};
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        // A part of the message is enough: the test looks for this text anywhere in what was
        // thrown.
        const char* fault;  // nullptr: accepted
    };
    const std::vector<Case> cases{
        {"a playable task", {7, {1, 2}}, nullptr},
        {"no pattern", {7, {}}, "test_task task 7: no pattern to draw"},
        {"a pattern the table lacks", {7, {9}}, "test_task task 7, pattern 9: no row in test_pattern"},
        {"a target of another size", {7, {3}}, "test_task task 7, pattern 3: its target is 1 x 2, its stage 2 x 2"},
        {"a blank stage", {7, {4}}, "test_task task 7, pattern 4: a blank stage"},
        {"a value outside the colours", {7, {5}}, "test_task task 7, pattern 5: a value 4 outside its 3 colours"},
        {"more rows than scales", {7, {6}}, "test_task task 7, pattern 6: 5 rows, 4 scales"},
        {"a target colour the pair lacks", {7, {7}}, "test_task task 7, pattern 7: a value 3 outside its 2 colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One task per table, so a refusal can only come from the case being tried.
        const EraseSphere1Controller::TaskTable tasks{std::vector<WorkTaskPatternMaster>{c.task}};
        std::string fault;
        try {
            // The last argument is the number of scales, which limits the rows of a stage: pattern
            // 6 has five rows against 4 and is refused.
            EraseSphere1Controller::Validate(tasks, "test_task", patterns, "test_pattern", 4);
        } catch (const Platform::InvalidOperationException& e) {
            fault = e.what();
        }
        if (!c.fault) {
            EXPECT_EQ(fault, "");
        } else {
            // If nothing was thrown, the text is not found and the case fails, so a missed refusal
            // shows as well as a wrong message.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

// Every shipped task the missions play has its row and passes the load check; every target is the
// stage after some erasures, never the stage itself.
TEST(EraseSphereContent, EveryShippedTaskAndStagePassesTheLoadCheckAndItsTargetIsReachable) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow shipped("erase_sphere_1");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkEraseSphere1PatternMaster>("patterns");
    EXPECT_NO_THROW(EraseSphere1Controller::Validate(tasks, shipped.Row().TablePath("tasks"), patterns, shipped.Row().TablePath("patterns"), 4));
    // Task ids must run from 1 to 50 without a gap; a missing one is named in the failure.
    for (int id = 1; id <= 50; ++id) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), id), nullptr) << "task " << id;
    for (const WorkEraseSphere1PatternMaster& row : patterns) {
        SCOPED_TRACE("pattern " + std::to_string(row.PatternId()));
        // The search below compares only after an erasure, and each erasure leaves one sphere
        // fewer, so a target equal to its stage would never be found there. This line reports that
        // case by itself.
        EXPECT_NE(row.Cells(), row.CorrectCells());
        // Breadth first over erasures of the standing spheres.
        std::vector<std::vector<int>> level{row.Cells()};
        bool reached = false;
        // Level by level, up to six erasures deep; a target needing seven would fail. Stages
        // reached in different orders are not merged, so the work grows quickly: six standing
        // spheres give 6, then 30, then 120 stages. The loop also ends once no sphere is left to
        // erase.
        for (int depth = 0; depth < 6 && !reached && !level.empty(); ++depth) {
            std::vector<std::vector<int>> next;
            for (const auto& cells : level)
                for (int i = 0; i < row.Count() && !reached; ++i) {
                    // Erasing an empty cell would drop the cells above it without removing a
                    // sphere, which is no move of this search.
                    if (cells[static_cast<size_t>(i)] == 0) continue;
                    auto after = EraseSphere1CoreController::Erase(cells, i, row.Column(), row.Row(), IndexPoint{row.Column()});
                    // The comparison must come before the move on the next line, which gives the
                    // cells away. A hit stops the inner loop at once and keeps it from running for
                    // the remaining stages, so a later miss cannot overwrite it.
                    reached = after == row.CorrectCells();
                    next.push_back(std::move(after));
                }
            level = std::move(next);
        }
        EXPECT_TRUE(reached);
    }
}

}  // namespace
