// The sample maze: the road shows the sample character and every other cell one look-alike; the
// shipped rows all have a character row with a look-alike and a stored grid of their size, and rows
// that do not are refused naming their task.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSampleMaze1/CharacterSampleMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterSampleMaze1Controller;
using Pattern = WorkCharacterSampleMaze1PatternMaster;
using Task = WorkTaskMazeCharactersMaster;

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Forty draws from one grid and one pattern row check two things: within a draw all cells off the
// road share a single kana, and across the draws each look-alike turns up. If the three are
// equally likely, the chance that one is absent after 40 draws is about 3 × (2/3)^40, below one in
// a million.
TEST(CharacterSampleMaze1, TheRoadShowsTheSampleAndEveryOtherCellOneLookAlikeForTheTask) {
    Platform::Engine engine;
    const WorkGridMaze1PatternMaster grid = Bend();
    // The row lists あ among its own look-alikes, so the draw has to skip it; only three of the
    // four listed kana may appear off the road.
    const Pattern pattern("あ", {"あ", "お", "め", "ぬ"}, false, false);
    std::set<std::string> drawn;
    for (int run = 0; run < 40; ++run) {
        const std::vector<std::string> cells = Controller::CellCharacters(grid, pattern);
        ASSERT_EQ(cells.size(), grid.Grid().size());
        std::set<std::string> others;
        for (size_t i = 0; i < cells.size(); ++i) {
            // Cells and grid share one index. In the bend, indexes 3, 4, 7 and 8 hold road numbers
            // 1 to 4, and the five zeros go into the set.
            if (grid.Grid()[i] > 0) EXPECT_EQ(cells[i], "あ") << "road cell " << grid.Grid()[i];
            else others.insert(cells[i]);
        }
        // The set folds equal kana together, so one entry means the five cells agree. It has to
        // stop the test on failure, because the next line dereferences the first entry.
        ASSERT_EQ(others.size(), 1u) << "one look-alike per task";
        EXPECT_NE(*others.begin(), "あ") << "the character itself is never its look-alike";
        drawn.insert(*others.begin());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"お", "め", "ぬ"})) << "each look-alike comes up over the tasks";
}

// The arguments are column, then row. Both scales are exact in binary (35/32 and 29/32), so they
// can be compared without a tolerance.
TEST(CharacterSampleMaze1, OnlyTheSmallAndTheThreeByFourGridsTakeTheirOwnScale) {
    const Controller controller;
    EXPECT_EQ(controller.ScaleFor(3, 2), 1.09375f);
    EXPECT_EQ(controller.ScaleFor(4, 3), 0.90625f);
    // The pair 2, 3 is 3, 2 turned round, so swapped arguments would show up here. An empty result
    // means the size has no scale of its own.
    for (auto [column, row] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{5, 4}, std::pair{2, 3}})
        EXPECT_FALSE(controller.ScaleFor(column, row).has_value()) << column << " by " << row;
}

TEST(CharacterSampleMaze1, ARowWithoutACharacterRowALookAlikeOrAStoredGridIsRefusedByTask) {
    // い lists only itself, which leaves nothing once the character is dropped from its own
    // look-alikes.
    const Controller::PatternTable patterns({Pattern("あ", {"お"}, false, false), Pattern("い", {"い"}, false, false)});
    const WorkGridMaze1PatternMasterTableObject grids(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(
        std::vector<WorkGridMaze1PatternMaster>{Bend()}));
    struct Case { Task bad; const char* why; };
    // Each bad task breaks one rule. The task with あ and か starts with a valid character, so it is
    // refused only if the whole list is checked and not just its first entry.
    for (const Case& c : {Case{Task(9, 3, 3, {}), "no character to ask"},
                          Case{Task(9, 3, 3, {"あ", "か"}), "no character row for か"},
                          Case{Task(9, 3, 3, {"い"}), "い has no look-alike"},
                          Case{Task(9, 4, 3, {"あ"}), "no stored grid of 4 by 3"}}) {
        // The valid task 1 stands first, so a message naming task 9 shows that the check got past
        // it and names the row at fault.
        const Controller::Table table({Task(1, 3, 3, {"あ"}), c.bad});
        try {
            Controller::Validate(table, "sample rows", patterns, grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("sample rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // Task 1 passes alone with the same patterns and grids, so the refusals above come from the
    // added task.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {"あ"})}), "sample rows", patterns, grids));
}

TEST(CharacterSampleMaze1Content, EveryShippedRowCanBeBuiltAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_character_sample_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_character_sample_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // An empty table would give the validator no row to look at, and the test would prove nothing.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_character_sample_maze_1", *patterns, *grids));
    for (const Pattern& pattern : *patterns) EXPECT_FALSE(pattern.IsKatakana() || pattern.IsKanji()) << pattern.Character();
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_sample_maze_1", rows->All());
}

}  // namespace
}  // namespace MyProject
