// The clock mazes: what their cells show, the rows they refuse, and the shipped rows: every maze they
// can build has a path of right cells from the start to the goal and no right cell off the road.
#include <algorithm>
#include <functional>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMaze.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMazeCoreControllers.h"

namespace MyProject {
namespace {

using Ints = std::vector<int>;
using IsRight = std::function<bool(const ClockMaster&)>;

const Ints kAllHours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const Ints kAllMinutes{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};

// The base board is built before the grids member, so the engine it holds is already running when
// the patterns are loaded. The grids pointer keeps the patterns alive for the references that Grid
// hands out.
struct ClockMazeBoard : KanaCoreTest::KanaCoreBoard {
    std::shared_ptr<WorkGridMaze1PatternMasterTableObject> grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // Columns come first, then rows. The first pattern of that size is taken, so a test gets the
    // same road each time, and at() throws if there is none.
    const WorkGridMaze1PatternMaster& Grid(int column, int row) const { return *grids->GetPatternMasters(column, row).at(0); }
};

// The texts of the cells on and off the road.
void Split(const ClockMaze::Problem& problem, const WorkGridMaze1PatternMaster& grid, std::vector<ClockTime>& road, std::vector<ClockTime>& off) {
    // A failed assertion leaves this helper alone and not the calling test, which then goes on
    // with empty lists. The sizes must agree because the grid's index is used on the cells below.
    ASSERT_EQ(problem.Cells.size(), grid.Grid().size());
    // A grid value above 0 marks a road cell; anything else is off the road.
    for (size_t i = 0; i < grid.Grid().size(); ++i) (grid.Grid()[i] > 0 ? road : off).push_back(problem.Cells[i]);
}

// Right cells joined side by side reach the goal from the start.
bool RightPathToGoal(const ClockMaze::Problem& problem, const WorkGridMaze1PatternMaster& grid, const IsRight& isRight) {
    // This is a breadth-first search over the grid, stored as one list row by row. A cell's upper
    // and lower neighbours are therefore one column count away.
    const int columns = grid.Column();
    const int count = static_cast<int>(problem.Cells.size());
    // The start is checked by itself, because the loop tests a cell only when stepping onto it
    // from a neighbour.
    if (!isRight(*problem.Cells[static_cast<size_t>(grid.FirstIndex())])) return false;
    std::vector<bool> seen(problem.Cells.size());
    std::queue<int> next;
    next.push(grid.FirstIndex());
    // Cells are marked when they are queued and not when they are taken out, so none enters the
    // queue twice.
    seen[static_cast<size_t>(grid.FirstIndex())] = true;
    while (!next.empty()) {
        const int at = next.front();
        next.pop();
        if (at == grid.LastIndex()) return true;
        // Sideways steps become -1 at the edges so that they don't wrap into another row. With 4
        // columns, cell 4 has no left neighbour, though cell 3 comes before it in the list, and
        // cell 3 has no right one.
        for (int to : {at - columns, at + columns, at % columns ? at - 1 : -1, (at + 1) % columns ? at + 1 : -1}) {
            // The bounds come first because the later tests index with the value. They also stop
            // steps over the top and bottom: in a 4 by 3 grid, cell 2 going up gives -2 and cell 9
            // going down gives 13.
            if (to < 0 || to >= count || seen[static_cast<size_t>(to)] || !isRight(*problem.Cells[static_cast<size_t>(to)])) continue;
            seen[static_cast<size_t>(to)] = true;
            next.push(to);
        }
    }
    // The queue ran dry, so every right cell that can be reached from the start was visited and
    // the goal was not among them.
    return false;
}

TEST(ClockMaze, NearHourMazesShowOnlyTheNeighbouringHoursOffTheRoad) {
    ClockMazeBoard board;
    const WorkGridMaze1PatternMaster& grid = board.Grid(4, 3);
    struct Case { int hour; bool half; Ints off; };
    // The neighbours don't run round the dial: 12 gets 11 but not 1, and 1 gets 2 but not 12. An
    // hour in the middle, such as 6, gets both sides.
    for (const Case& c : {Case{12, false, {11}}, Case{12, true, {11}}, Case{1, false, {2}}, Case{6, false, {5, 7}}}) {
        std::vector<ClockTime> road, off;
        Split(ClockMaze::Create(WorkClockAnalogMaze1Master(1, 4, 3, {c.hour}, c.half, true), grid), grid, road, off);
        for (const ClockTime& time : road) EXPECT_EQ(time, ClockUtils::HourTime(c.hour, c.half));
        for (const ClockTime& time : off) {
            // An off cell may show any hour from the list. With 5 and 7 allowed, the test doesn't
            // demand that both appear.
            EXPECT_NE(std::find(c.off.begin(), c.off.end(), time->Hour()), c.off.end()) << c.hour << ": " << time->Text();
            // The wrong clocks keep the row's choice of whole or half hours, so the hour alone
            // tells them apart from the road.
            EXPECT_EQ(time->IsHalfHour(), c.half);
        }
    }
}

TEST(ClockMaze, DigitalHourMazesSetTheirLookAlikeHoursOffTheRoad) {
    ClockMazeBoard board;
    const WorkGridMaze1PatternMaster& grid = board.Grid(4, 4);
    EXPECT_EQ(ClockMaze::DigitalIncorrectHours(2), (Ints{3, 12}));
    EXPECT_EQ(ClockMaze::DigitalIncorrectHours(12), (Ints{10, 11}));
    // The entry for an hour stands at that hour minus 1, so index 1 holds {3, 12} for two o'clock.
    const Ints lookAlikes[12] = {{10, 11}, {3, 12}, {5, 9}, {7, 9}, {3, 6}, {5, 8}, {1, 3}, {6, 9}, {3, 8}, {1, 11}, {10, 12}, {10, 11}};
    for (int hour = 1; hour <= 12; ++hour) EXPECT_EQ(ClockMaze::DigitalIncorrectHours(hour), lookAlikes[hour - 1]) << hour;
    // 13 is the first hour past the end of the table, and it has to throw instead of reading
    // beyond it.
    EXPECT_THROW(ClockMaze::DigitalIncorrectHours(13), Platform::ArgumentOutOfRangeException);
    // The same row is tried with its last flag on and off: on limits the wrong hours to the
    // look-alikes, and off lets more hours in.
    for (bool near : {true, false}) {
        // One maze may not show every hour that is allowed, so the hours off the road are gathered
        // over 20 mazes before they are judged.
        std::set<int> hours;
        for (int run = 0; run < 20; ++run) {
            std::vector<ClockTime> road, off;
            Split(ClockMaze::Create(WorkClockDigitalMaze1Master(1, 4, 4, {2}, false, near), grid), grid, road, off);
            for (const ClockTime& time : off) hours.insert(time->Hour());
        }
        EXPECT_FALSE(hours.count(2));
        // For two o'clock the near mazes must have used exactly 3 and 12. More than two different
        // hours without the flag shows that the choice went beyond that pair.
        if (near) EXPECT_EQ(hours, (std::set<int>{3, 12}));
        else EXPECT_GT(hours.size(), 2u);
    }
}

TEST(ClockMaze, HandMazesKeepTheAskedHandAndLetTheOtherOneWander) {
    ClockMazeBoard board;
    const WorkGridMaze1PatternMaster& grid = board.Grid(4, 4);
    struct Case { int minute; int off; };
    // These are the two ends of the minutes. The wrong minute stays inside the hour, so 0 gets
    // just 5 and 55 gets just 50, with no step across the twelve.
    for (const Case& c : {Case{0, 5}, Case{55, 50}}) {
        std::vector<ClockTime> road, off;
        const ClockMaze::Problem problem = ClockMaze::Create(WorkClockAnalogMaze3Master(1, 4, 4, {3, 8}, {c.minute}, true), grid);
        Split(problem, grid, road, off);
        // Only the minute is checked on the road, since in this maze the hour is free to differ
        // from cell to cell.
        for (const ClockTime& time : road) EXPECT_EQ(time->Minute(), c.minute);
        for (const ClockTime& time : off) {
            EXPECT_EQ(time->Minute(), c.off);
            // The short hand takes its hours from the row's list, so it gives no hint about which
            // cells are right.
            EXPECT_TRUE(time->Hour() == 3 || time->Hour() == 8) << time->Text();
        }
        // The title case tells the row which wording to use, here the one that asks for the long
        // hand.
        EXPECT_EQ(problem.TitleCase, "long_hand");
        const WorkTitle title = TestSupport::ShippedWorkRow("clock_analog_maze_3_1").Title(problem.TitleValues, problem.TitleCase);
        // On the mark of twelve the minute has no voice of its own.
        const std::string minuteVoice = ClockMaster::GetVoiceFileNameByMinute(c.minute);
        // At minute 0 the file name is empty and must not be found in the list; at 55 it must be
        // there exactly once.
        EXPECT_EQ(std::count(title.voices.begin(), title.voices.end(), minuteVoice), minuteVoice.empty() ? 0 : 1) << "the hand's minute is spoken";
        EXPECT_EQ(std::count(title.voices.begin(), title.voices.end(), ""), 0) << "no blank voice";
        // The space after the number makes the match exact, so 5 could not pass for 55. The minute
        // 0 is written in the title even though it has no voice.
        EXPECT_NE(title.text.find("<style=em>" + std::to_string(c.minute) + " "), std::string::npos) << title.text;
    }
    std::vector<ClockTime> road, off;
    // Here the hour 4 is asked and the minutes wander. The last flag is off, so the wrong hours
    // may be anything but 4.
    const ClockMaze::Problem shortHand = ClockMaze::Create(WorkClockAnalogMaze4Master(1, 4, 4, {4}, {10, 20, 30}, false), grid);
    Split(shortHand, grid, road, off);
    std::set<int> minutes;
    for (const ClockTime& time : road) {
        EXPECT_EQ(time->Hour(), 4);
        minutes.insert(time->Minute());
    }
    // For this to hold, the road needs at least three cells, one for each minute of the row.
    EXPECT_EQ(minutes, (std::set<int>{10, 20, 30})) << "the road's clocks take the row's minutes in turn";
    for (const ClockTime& time : off) EXPECT_NE(time->Hour(), 4);
    EXPECT_EQ(shortHand.TitleCase, "short_hand");
    const WorkTitle title = TestSupport::ShippedWorkRow("clock_analog_maze_4_1").Title(shortHand.TitleValues, shortHand.TitleCase);
    EXPECT_NE(title.text.find("「<style=em>4じ</style>」"), std::string::npos) << title.text;
    // The hour's voice belongs in the title once, so both a missing and a repeated voice fail.
    EXPECT_EQ(std::count(title.voices.begin(), title.voices.end(), ClockMaster::GetVoiceFileNameByHour(4, false)), 1);
}

TEST(ClockMaze, MinuteMazesAskOneTimeAndNameItInTheTitle) {
    ClockMazeBoard board;
    const WorkGridMaze1PatternMaster& grid = board.Grid(3, 3);
    std::vector<ClockTime> road, off;
    // The asked time is 7:25. The list of minutes holds 25 as well, so the maze has to leave it
    // out when it fills the cells off the road.
    const ClockMaze::Problem problem = ClockMaze::Create(WorkClockDigitalMaze2Master(1, 3, 3, {7}, {25}, {20, 25, 30}), grid);
    Split(problem, grid, road, off);
    for (const ClockTime& time : road) EXPECT_EQ(time->Text(), "7じ25ふん");
    // The hour stays 7 off the road too, so a child has to read the minutes to tell the cells
    // apart.
    for (const ClockTime& time : off) EXPECT_TRUE(time->Text() == "7じ20ぷん" || time->Text() == "7じ30ぷん") << time->Text();
    const TestSupport::ShippedWorkRow work("clock_digital_maze_2_1");
    const WorkTitle title = work.Title(problem.TitleValues, problem.TitleCase);
    // Blank values give the title without its time, which leaves the voices that belong to the row
    // itself.
    const WorkTitle unfilled = work.Title({{"time", "", ""}, {"minute", "", ""}}, "time");
    EXPECT_NE(title.text.find("「<style=em>7じ25ふん</style>」"), std::string::npos) << title.text;
    const ClockMaster asked = ClockMaster::CreateByMinute(7, 25);
    std::vector<std::string> voices = asked.VoiceFileNames();
    // The expected list is built in speaking order, so this comparison fails on a wrong order as
    // well as on a missing voice.
    voices.insert(voices.end(), unfilled.voices.begin(), unfilled.voices.end());
    EXPECT_EQ(title.voices, voices) << "the asked time's voices, then the row's own";
}

TEST(ClockMaze, RowsThatCouldLeaveATaskWithoutItsTimeOrADistractorAreRefusedByTask) {
    struct Case { std::function<void()> validate; const char* why; };
    // Each row breaks one rule. In the last one the minutes asked are 5 and 10 but the only wrong
    // minute is 5, so a maze that asks for 5 would have nothing to put off the road.
    for (const Case& c : {Case{[] { ClockMaze::Validate(WorkClockAnalogMaze1Master(9, 3, 3, {}, false, false), "maze rows"); }, "no hours"},
                          Case{[] { ClockMaze::Validate(WorkClockAnalogMaze1Master(9, 3, 3, {13}, false, false), "maze rows"); }, "off the dial"},
                          Case{[] { ClockMaze::Validate(WorkClockAnalogMaze2Master(9, 3, 3, {1}, {7}), "maze rows"); }, "off the dial"},
                          Case{[] { ClockMaze::Validate(WorkClockAnalogMaze3Master(9, 3, 3, {1}, {5, 5}, true), "maze rows"); }, "repeating"},
                          Case{[] { ClockMaze::Validate(WorkClockDigitalMaze2Master(9, 3, 3, {1}, {5, 10}, {5}), "maze rows"); }, "no wrong minute"}}) {
        try {
            c.validate();
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("maze rows task 9"), std::string::npos) << message;
            // The reason is checked along with the task, so a row that is refused for some other
            // rule doesn't pass by accident.
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

// The rule for a right cell is made anew for each maze through rightOf, because the time asked is
// known only once the problem has been created.
template <class Row>
void ExpectEveryShippedMazeHasARightPath(ClockMazeBoard& board, const char* path, std::function<IsRight(const ClockMaze::Problem&, const WorkGridMaze1PatternMaster&)> rightOf) {
    const auto table = Row::LoadTableObject(path);
    ASSERT_EQ(table->All().size(), 50u) << path;
    for (const Row& row : table->All()) {
        // A row that is refused ends the check of this table, so no maze is built from data that
        // breaks the rules.
        ASSERT_NO_THROW(ClockMaze::Validate(row, path));
        // A row gives a size and not a single road, so the mazes are built on each pattern that
        // the table returns for it.
        for (const WorkGridMaze1PatternMaster* grid : board.grids->GetPatternMasters(row))
            for (int run = 0; run < 3; ++run) {
                // Creation is random, so each pair of row and pattern is tried three times.
                const ClockMaze::Problem problem = ClockMaze::Create(row, *grid);
                const IsRight isRight = rightOf(problem, *grid);
                EXPECT_TRUE(RightPathToGoal(problem, *grid, isRight)) << path << " task " << row.TaskId();
                // This is stricter than the path search. A road cell with a wrong time fails, and
                // so does an off cell with a right one, even where it could not be used as a
                // shortcut.
                for (size_t i = 0; i < grid->Grid().size(); ++i)
                    EXPECT_EQ(isRight(*problem.Cells[i]), grid->Grid()[i] > 0) << path << " task " << row.TaskId() << " cell " << i;
            }
    }
}

TEST(ClockMazeContent, EveryShippedMazeHasAPathOfRightCellsFromTheStartToTheGoalAndNoneBesideIt) {
    ClockMazeBoard board;
    // The right time is the start cell's; the hand mazes ask only for one hand.
    auto sameText = [](const ClockMaze::Problem& p, const WorkGridMaze1PatternMaster& g) -> IsRight {
        // The text is taken out here and captured by value, so the returned rule holds no
        // reference to the problem.
        const std::string text = p.Cells[static_cast<size_t>(g.FirstIndex())]->Text();
        return [text](const ClockMaster& time) { return time.Text() == text; };
    };
    // The hour is left out of this rule because the cells of the long hand maze differ in it on
    // purpose.
    auto sameMinute = [](const ClockMaze::Problem& p, const WorkGridMaze1PatternMaster& g) -> IsRight {
        const int minute = p.Cells[static_cast<size_t>(g.FirstIndex())]->Minute();
        return [minute](const ClockMaster& time) { return time.Minute() == minute; };
    };
    // Here it is the minute that may differ, so two road cells such as 4:10 and 4:30 both count as
    // right.
    auto sameHour = [](const ClockMaze::Problem& p, const WorkGridMaze1PatternMaster& g) -> IsRight {
        const int hour = p.Cells[static_cast<size_t>(g.FirstIndex())]->Hour();
        return [hour](const ClockMaster& time) { return time.Hour() == hour; };
    };
    // The rule must fit the maze: comparing whole texts in the two hand mazes would call road
    // cells wrong whenever their free hand differs.
    ExpectEveryShippedMazeHasARightPath<WorkClockAnalogMaze1Master>(board, "Master/work_clock_analog_maze_1", sameText);
    ExpectEveryShippedMazeHasARightPath<WorkClockAnalogMaze2Master>(board, "Master/work_clock_analog_maze_2", sameText);
    ExpectEveryShippedMazeHasARightPath<WorkClockAnalogMaze3Master>(board, "Master/work_clock_analog_maze_3", sameMinute);
    ExpectEveryShippedMazeHasARightPath<WorkClockAnalogMaze4Master>(board, "Master/work_clock_analog_maze_4", sameHour);
    ExpectEveryShippedMazeHasARightPath<WorkClockDigitalMaze1Master>(board, "Master/work_clock_digital_maze_1", sameText);
    ExpectEveryShippedMazeHasARightPath<WorkClockDigitalMaze2Master>(board, "Master/work_clock_digital_maze_2", sameText);
}

// The mission and the place within it follow from the task id, five tasks to a mission. Task 31
// gives mission 7, place 1, and task 5 gives mission 1, place 5.
WorkMixPatternSetupData Task(KanaCoreTest::KanaCoreBoard& board, int taskId) {
    return WorkMixPatternSetupData(board.host.get(), WorkId("W_CLOCK_MAZE_TEST"), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1,
                                   false, true);
}

TEST(ClockMazeScreen, TheCellsShowTheProblemAndTheTitleAsksItsTime) {
    KanaCoreTest::KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("clock_analog_maze_1_1");
    auto* work = board.Place<ClockAnalogMazeCoreController>(row.Row().Kind().templatePath);
    board.Await(work->SetupAsync(row.Attach(Task(board, 1))));
    const auto cells = board.task->GetComponentsInChildren<ClockAnalogMaze::ClockAnalogMazeCell>();
    // The first task of this work uses a 3 by 3 grid, which makes nine cells.
    ASSERT_EQ(cells.size(), 9u);
    const std::string& unfilled = row.Title({{"time", "", ""}, {"minute", "", ""}}, "time").text;
    // From the closing bracket on, the title doesn't depend on the time asked, so this part can be
    // compared without knowing which time was drawn.
    const std::string tail = unfilled.substr(unfilled.find("」"));
    EXPECT_NE(board.host->title.text.find(tail), std::string::npos) << board.host->title.text;
    int asked = 0;
    // The asked time isn't handed out by the screen, so it is found indirectly: a cell counts when
    // its text occurs in the title.
    for (auto* cell : cells) asked += board.host->title.text.find(cell->Time()->Text()) != std::string::npos;
    EXPECT_GE(asked, 3) << "the road's cells show the asked time";
}

TEST(ClockMazeScreen, ShotOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // The board is passed in because it has to outlive the screen that was placed on it, through
    // the setup, the frames and the reading of the picture.
    const auto shoot = [&](IWorkMixPatternBase* work, KanaCoreTest::KanaCoreBoard& board, const TestSupport::ShippedWorkRow& row, int taskId,
                           const char* file) {
        board.Await(work->SetupAsync(row.Attach(Task(board, taskId))));
        // A few frames are run after setup so that the picture shows the screen drawn and not its
        // first moment.
        board.engine.Step(30);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    };
    const struct Shot { const char* id; int taskId; const char* file; } shots[] = {
        {"clock_analog_maze_1_1", 31, "clock_analog_maze_1.png"}, {"clock_analog_maze_2_1", 16, "clock_analog_maze_2.png"},
        {"clock_analog_maze_3_1", 41, "clock_analog_maze_3.png"}, {"clock_analog_maze_4_1", 6, "clock_analog_maze_4.png"},
        {"clock_digital_maze_1_1", 21, "clock_digital_maze_1.png"}, {"clock_digital_maze_2_1", 46, "clock_digital_maze_2.png"}};
    for (const Shot& shot : shots) {
        // Each shot gets its own board, so nothing from the previous screen can be left in the
        // picture.
        KanaCoreTest::KanaCoreBoard b;
        const TestSupport::ShippedWorkRow row(shot.id);
        // The screen is placed through the shared interface, so analog and digital mazes need no
        // separate code here.
        shoot(b.Place<IWorkMixPatternBase>(row.Row().Kind().templatePath), b, row, shot.taskId, shot.file);
    }
}

}  // namespace
}  // namespace MyProject
