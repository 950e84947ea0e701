// The clock order mazes: what their cells show on random roads, the rows they refuse, the shipped
// rows (every road through every cell stays within the twelve values), and a shot of each screen.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockOrderMazeMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMaze.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMazeCoreControllers.h"

namespace MyProject {
namespace {

using ClockOrderMaze::Road;

// Road cells are numbered from 1, and each number stands one value further along the list. The
// test works out the expected value of a number by itself and compares it with the cells on many
// random roads.
TEST(ClockOrderMaze, RoadsShowTheirStepsInOrderAndNoCellBesideOneContinuesIt) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    struct Case { Road road; int column, row; };
    for (const Case& c : {Case{{true, 3, false, 1}, 3, 3}, Case{{false, 10, false, 2}, 3, 2}, Case{{false, 0, false, 7}, 4, 3}}) {
        const std::vector<int> values = ClockOrderMaze::Values(c.road.IsHours);
        const int start = static_cast<int>(std::find(values.begin(), values.end(), c.road.StartValue) - values.begin());
        // Number 1 is the start value, so number n stands n - 1 places after it. Numbers that
        // leave the list give -1, which no clock shows, so comparing with the step after the last
        // value does no harm.
        auto valueOf = [&](int number) { return start + number - 1 < 12 && start + number - 1 >= 0 ? values[static_cast<size_t>(start + number - 1)] : -1; };
        // The road is drawn at random, so 40 grids per case give the cells many different
        // neighbours.
        for (int run = 0; run < 40; ++run) {
            const auto grid = NumberMaze1::GridMazeData::Create(c.column, c.row);
            const std::vector<int> cells = ClockOrderMaze::CellValues(grid, c.road);
            ASSERT_EQ(static_cast<int>(cells.size()), grid.CellCount());
            for (int i = 0; i < grid.CellCount(); ++i) {
                const int number = grid.Grid()[static_cast<size_t>(i)];
                const int value = cells[static_cast<size_t>(i)];
                if (number > 0) {
                    EXPECT_EQ(value, valueOf(number)) << "road cell " << number;
                    continue;
                }
                // A cell off the road still has to show one of the twelve values, or it would give
                // itself away.
                EXPECT_NE(std::find(values.begin(), values.end(), value), values.end()) << value;
                for (int k : grid.GetAdjoinNumbers(i)) {
                    // Negative entries are not road numbers, so they put no limit on the cell.
                    if (k < 0) continue;
                    // A wrong cell must show neither its neighbour's value nor the next one. On a
                    // road from minute 10, a cell beside number 2 may show neither 15 nor 20; with
                    // 20 it would look like the way on.
                    EXPECT_NE(value, valueOf(k)) << "beside road number " << k;
                    EXPECT_NE(value, valueOf(k + 1)) << "beside road number " << k;
                }
            }
        }
    }
}

TEST(ClockOrderMaze, CellsOfHalfHoursAndMinutesShowTheirOwnTimes) {
    // On an hour road the value is the hour, and the third field turns it into a half hour. The
    // value 4 becomes half past four.
    EXPECT_EQ(ClockOrderMaze::TimeOf({true, 3, true, 1}, 4)->Text(), ClockUtils::HourTime(4, true)->Text());
    EXPECT_EQ(ClockOrderMaze::TimeOf({true, 3, true, 1}, 4), ClockUtils::HourTime(4, true)) << "whole and half hours are the shared rows";
    // On a minute road the value is the minute and the hour comes from the road, so 15 with hour 2
    // becomes 2:15.
    const ClockTime minute = ClockOrderMaze::TimeOf({false, 10, false, 2}, 15);
    EXPECT_EQ(minute->Hour(), 2);
    EXPECT_EQ(minute->Minute(), 15);
}

TEST(ClockOrderMaze, ARowWhoseRoadCouldRunPastTheTwelfthValueIsRefusedByTask) {
    struct Case { int column, row; Road road; const char* why; };
    // A road may pass through every cell, so the whole grid has to fit. Nine cells from five
    // o'clock would need a thirteenth hour, and twelve cells from minute 5 run one past 55. The
    // other rows fail on the start value, the grid's size or the hour.
    for (const Case& c : {Case{3, 3, {true, 5, false, 1}, "too late"}, Case{4, 3, {false, 5, false, 1}, "too late"},
                          Case{3, 2, {false, 7, false, 1}, "no time of the road"}, Case{1, 4, {true, 1, false, 1}, "under 2 by 2"},
                          Case{3, 2, {false, 0, false, 13}, "no hour"}}) {
        try {
            ClockOrderMaze::Validate(c.column, c.row, c.road, "maze rows", 9);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("maze rows task 9"), std::string::npos) << message;
            // The reason has to match too, so a case can't pass because a different rule refused
            // it.
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(ClockOrderMaze::Validate(4, 3, {true, 1, false, 1}, "maze rows", 9)) << "twelve cells from one o'clock just fit";
    // Minute 15 is the fourth value, and nine cells from there end at the twelfth, 55. This is the
    // last start that a 3 by 3 grid allows.
    EXPECT_NO_THROW(ClockOrderMaze::Validate(3, 3, {false, 15, false, 12}, "maze rows", 9));
}

// The row types share no road of their own, so the caller passes a function that turns a row into
// one.
template <class Row, class RoadOf>
void ExpectShippedRows(const char* path, RoadOf roadOf) {
    const auto table = Row::LoadTableObject(path);
    // The loop over the sorted ids reads fifty entries, so a table of another length has to stop
    // here.
    ASSERT_EQ(table->All().size(), 50u) << path;
    std::vector<int> ids;
    for (const Row& row : table->All()) {
        // A refused row is reported and the loop goes on, so one run names all the bad rows of a
        // table.
        EXPECT_NO_THROW(ClockOrderMaze::Validate(row.Column(), row.Row(), roadOf(row), path, row.TaskId()));
        ids.push_back(row.TaskId());
    }
    // Sorting makes the order in the table unimportant. With fifty rows, a repeated or missing id
    // shifts the list, and some entry no longer equals its place plus 1.
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], i + 1) << path;
}

TEST(ClockOrderMazeContent, EveryShippedRowLeavesARoadThroughEveryCellWithinTheTwelveValues) {
    KanaCoreTest::KanaCoreBoard board;
    // An hour road doesn't take its times from the last field, so a valid hour of 1 fills it. The
    // parameter is generic because the analog and digital rows are different types.
    auto hours = [](const auto& r) { return Road{true, r.StartHour(), r.IsHalfHour(), 1}; };
    // Minute roads carry the row's hour and have no half hours, so that field is false.
    auto minutes = [](const auto& r) { return Road{false, r.StartMinute(), false, r.Hour()}; };
    ExpectShippedRows<WorkClockAnalogOrderMaze1Master>("Master/work_clock_analog_order_maze_1", hours);
    ExpectShippedRows<WorkClockDigitalOrderMaze1Master>("Master/work_clock_digital_order_maze_1", hours);
    ExpectShippedRows<WorkClockAnalogOrderMaze2Master>("Master/work_clock_analog_order_maze_2", minutes);
    ExpectShippedRows<WorkClockDigitalOrderMaze2Master>("Master/work_clock_digital_order_maze_2", minutes);
}

// Five tasks make a mission, so task 26 becomes mission 6, place 1.
WorkMixPatternSetupData Task(KanaCoreTest::KanaCoreBoard& board, int taskId) {
    return WorkMixPatternSetupData(board.host.get(), WorkId("W_CLOCK_ORDER_MAZE_TEST"), MissionNumber((taskId - 1) / 5 + 1), taskId,
                                   (taskId - 1) % 5 + 1, false, true);
}

TEST(ClockOrderMazeScreen, TheTitleNamesTheStartAndTheCellsShowTheRoadsTimes) {
    KanaCoreTest::KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("clock_analog_order_maze_1_1");
    auto* work = board.Place<ClockAnalogOrderMazeCoreController>(MyProject::WorkPatternTemplate::PathOf(row.Row()));
    board.Await(work->SetupAsync(row.Attach(Task(board, 26))));  // half past one on a 3 by 2 grid
    const ClockTime start = ClockUtils::HourTime(1, true);
    // With blank values the row gives its fixed wording and its own voices, against which the
    // filled title is compared.
    const WorkTitle unfilled = row.Title({{"time", "", ""}, {"minute", "", ""}}, "hours");
    const std::string& text = board.host->title.text;
    // Position 0 means that the title opens with the start time, with nothing in front of it.
    EXPECT_EQ(text.find("「<style=em>" + start->Text() + "</style>」"), 0u) << text;
    EXPECT_EQ(text.substr(text.find("」")), unfilled.text.substr(unfilled.text.find("」"))) << "the hour road's title";
    std::vector<std::string> voices = start->VoiceFileNames();
    voices.insert(voices.end(), unfilled.voices.begin(), unfilled.voices.end());
    // The start time is spoken before the row's own voices, and the comparison holds that order.
    EXPECT_EQ(board.host->title.voiceFileNames, voices);
    const auto cells = board.task->GetComponentsInChildren<ClockAnalogOrderMaze::ClockAnalogMazeCell>();
    ASSERT_EQ(cells.size(), 6u);
    for (auto* cell : cells) {
        EXPECT_TRUE(cell->Time()->IsHalfHour());
        // Half past one is a road cell; the shown times are half hours of the dial.
        EXPECT_GE(cell->Time()->Hour(), 1);
        EXPECT_LE(cell->Time()->Hour(), 12);
    }
    // The road begins at half past one, so at least one cell has to show it.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](auto* cell) { return cell->Time() == ClockUtils::HourTime(1, true); }));
}

TEST(ClockOrderMazeScreen, ShotOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // The board is made inside the function, so each picture starts from a fresh screen and the
    // board is gone before the next one.
    const auto shoot = [&](const char* id, int taskId, const char* file) {
        KanaCoreTest::KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row(id);
        auto* work = board.Place<IWorkMixPatternBase>(MyProject::WorkPatternTemplate::PathOf(row.Row()));
        board.Await(work->SetupAsync(row.Attach(Task(board, taskId))));
        // The frames run after setup let the screen be drawn before the back buffer is read.
        board.engine.Step(30);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    };
    shoot("clock_analog_order_maze_1_1", 41, "clock_analog_order_maze_1.png");
    shoot("clock_analog_order_maze_2_1", 2, "clock_analog_order_maze_2.png");
    shoot("clock_digital_order_maze_1_1", 1, "clock_digital_order_maze_1.png");
    shoot("clock_digital_order_maze_2_1", 21, "clock_digital_order_maze_2.png");
}

}  // namespace
}  // namespace MyProject
