// The same-picture mazes: a picture of a directory among its others, and one of two look-alike catalogue
// pictures. What the road and the other cells show, the checks of the rows, the shipped rows, and one
// task of each on screen (written to $MYPROJECT_WORK_SHOTS to be looked at).
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/Common/SpritePaths.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze1/SampleSpriteMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze3/SampleSpriteMaze3Controller.h"

namespace MyProject {
namespace {

using Directory = WorkSampleSpriteMaze1PatternMaster;
using Pair = WorkSampleSpriteMaze3PatternMaster;
using Task = WorkTaskMazeMaster;

using FrameTestRows::Bend;

// Builds a pattern row from just the names a test cares about. The list is taken by value, so
// resizing it leaves the caller's own untouched.
Directory Shapes(int id, std::vector<std::string> names) {
    // The row takes exactly seven names: missing ones become empty strings, which makes the
    // indexes below valid, and names beyond the seventh would be dropped.
    names.resize(7);
    return Directory(id, "shape_sprite", names[0], names[1], names[2], names[3], names[4], names[5], names[6]);
}

TEST(SampleSpriteMaze1, APatternListsTheGivenPicturesOfItsDirectoryInOrder) {
    // Holds both kinds of blank, a space and empty strings, before and after the second name. Both
    // are skipped and the gap closes, so four columns with two names give two paths.
    const Directory row(1, "compare", "ball_big", " ", "", "ball_small", "", "", "");
    EXPECT_EQ(PictureGridMaze::SpritePaths(row), (std::vector<std::string>{"Sprites/compare/ball_big.png", "Sprites/compare/ball_small.png"}));
}

TEST(SampleSpriteMaze1, TheRoadShowsTheAskedPictureAndEveryOtherCellAnotherOfTheDirectory) {
    const WorkGridMaze1PatternMaster grid = Bend();
    // The smallest directory allowed, where the other cells have a single choice, and one of five
    // pictures, where they have four.
    for (const Directory& pattern : {Shapes(1, {"star_red", "star_blue"}), Shapes(2, {"star_red", "heart_red", "circle_red", "square_red", "triangle_red"})}) {
        // Asks for the last picture, so code that simply put the directory's first picture on the
        // road would fail.
        const std::string asked = PictureGridMaze::SpritePaths(pattern).back();
        // Gathers over all the runs, since one maze need not show every other picture.
        std::set<std::string> others;
        for (int run = 0; run < 30; ++run) {
            const std::vector<std::string> paths = SampleSpriteMaze1Controller::CellPaths(grid, pattern, asked);
            // Paths and grid cells are matched by index below, so the sizes must agree before the
            // loop.
            ASSERT_EQ(paths.size(), grid.Grid().size());
            for (size_t i = 0; i < paths.size(); ++i) {
                // A grid value above 0 marks a road cell, and 0 a cell off the road.
                if (grid.Grid()[i] > 0) EXPECT_EQ(paths[i], asked) << "road cell " << i;
                else EXPECT_NE(paths[i], asked) << "cell " << i;
                if (grid.Grid()[i] == 0) others.insert(paths[i]);
            }
        }
        // One other picture for the first pattern and four for the second. This fails if the draw
        // leaves a picture out, which the checks cell by cell would not notice.
        EXPECT_EQ(others.size(), PictureGridMaze::SpritePaths(pattern).size() - 1) << "every other picture comes up off the road";
    }
}

// The faulty row has id 9 in each table of these tests, so the expected start of the message is
// fixed here and callers give only the reason.
void ExpectRefusedNamingTask(const std::function<void()>& validate, const std::string& why) {
    FrameTestRows::ExpectRefused(validate, "rows task 9: ", why);
}

TEST(SampleSpriteMazes, ARowThatLeavesNoWrongPictureIsRefusedNamingItsTask) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Pattern 1 is good, 2 has a single picture and 3 names one picture twice. Id 4 is left out on
    // purpose, for the case of a task that lists a pattern without a row.
    const SampleSpriteMaze1Controller::PatternTable directories({Shapes(1, {"star_red", "star_blue"}), Shapes(2, {"star_red"}),
                                                                 Shapes(3, {"star_red", "star_red"})});
    for (auto [id, why] : {std::pair{2, "pattern 2: fewer than two different pictures"}, std::pair{3, "pattern 3: fewer than two different pictures"},
                           std::pair{4, "no pattern row for id 4"}}) {
        // The bad id comes after the good pattern 1, so a check of only the first pattern would
        // let the row through.
        const SampleSpriteMaze1Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, id})});
        ExpectRefusedNamingTask([&] { SampleSpriteMaze1Controller::Validate(table, "rows", directories, grids); }, why);
    }
    EXPECT_NO_THROW(SampleSpriteMaze1Controller::Validate(SampleSpriteMaze1Controller::Table({Task(1, 3, 3, {1})}), "rows", directories, grids));

    // Pair 1 is good. Pair 2 repeats an id, and pair 3 has two different ids of which one is not
    // in the catalogue, so being different is not enough.
    const SampleSpriteMaze3Controller::PatternTable pairs({Pair(1, "7", "6"), Pair(2, "7", "7"), Pair(3, "7", "no-such-picture")});
    for (auto [id, why] : {std::pair{2, "pattern 2: the same picture twice"}, std::pair{3, "pattern 3: no catalogue picture no-such-picture"}}) {
        const SampleSpriteMaze3Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {id})});
        ExpectRefusedNamingTask([&] { SampleSpriteMaze3Controller::Validate(table, "rows", pairs, grids); }, why);
    }
    // Uses the good pair 1, so the size of the grid is the only reason left to refuse the row.
    ExpectRefusedNamingTask([&] { SampleSpriteMaze3Controller::Validate(SampleSpriteMaze3Controller::Table({Task(9, 4, 4, {1})}), "rows", pairs, grids); },
                            "no stored grid of 4 by 4");
}

TEST(SampleSpriteMazesContent, EveryShippedRowPassesItsChecksItsPicturesExistAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    const auto directoryTasks = Task::LoadTableObject("Master/work_sample_sprite_maze_1");
    const auto directories = Directory::LoadTableObject("Master/work_sample_sprite_maze_1_pattern");
    EXPECT_NO_THROW(SampleSpriteMaze1Controller::Validate(*directoryTasks, "work_sample_sprite_maze_1", *directories, *grids));
    // Looks for the files themselves on disk, and for every pattern row, including one that no
    // task lists.
    for (const Directory& pattern : *directories)
        for (const std::string& path : PictureGridMaze::SpritePaths(pattern))
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Resources::DefaultGeneratedRoot()) / path)) << path;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sample_sprite_maze_1", directoryTasks->All());

    const auto pairTasks = Task::LoadTableObject("Master/work_sample_sprite_maze_3");
    const auto pairs = Pair::LoadTableObject("Master/work_sample_sprite_maze_3_pattern");
    EXPECT_NO_THROW(SampleSpriteMaze3Controller::Validate(*pairTasks, "work_sample_sprite_maze_3", *pairs, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sample_sprite_maze_3", pairTasks->All());
}

// The pictures the cells show, in cell order, and whether each is on the road.
struct ShownCells {
    // Borrowed from the cells' renderers, so they are good only while the task's cells hold those
    // sprites. An entry can be null if a cell shows nothing.
    std::vector<const Platform::Sprite*> sprites;
    // Matched with sprites by index; the test compares the two sizes before using them together.
    std::vector<bool> onRoad;
};

ShownCells Shown(Platform::Node* task) {
    ShownCells shown;
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    // Searches from the cell's node downwards, so the renderer may sit on the cell itself or on a
    // child.
    for (const auto* cell : cells) shown.sprites.push_back(cell->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite().get());
    shown.onRoad = FrameTestRows::RoadCells(task);
    return shown;
}

TEST(SampleSpriteMazesScreen, TheRoadShowsTheSamplesPictureAndNoOtherCellDoes) {
    FrameTestRows::FrameTaskShot shot;
    // Both works run through the same checks, as their cells are of one type and their samples sit
    // at the same path. One shot object opens them in turn.
    for (const char* workId : {"sample_sprite_maze_1", "sample_sprite_maze_3"}) {
        SCOPED_TRACE(workId);
        Platform::Node* task = shot.Open(workId, 1, std::string(workId) + ".png");
        ASSERT_NE(task, nullptr);
        const Platform::Sprite* sample = task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite().get();
        ASSERT_NE(sample, nullptr);
        const ShownCells shown = Shown(task);
        // Two empty lists would agree in size and skip the loop, so the test would pass without
        // having seen a cell.
        ASSERT_FALSE(shown.sprites.empty());
        ASSERT_EQ(shown.sprites.size(), shown.onRoad.size());
        for (size_t i = 0; i < shown.sprites.size(); ++i) {
            // Checked on its own because a missing sprite also differs from the sample, and an
            // empty cell off the road would pass the next line.
            ASSERT_NE(shown.sprites[i], nullptr) << "cell " << i;
            // One comparison covers both directions: a road cell without the sample's sprite
            // fails, and so does another cell that has it.
            EXPECT_EQ(shown.sprites[i] == sample, shown.onRoad[i]) << "cell " << i;
        }
    }
}

}  // namespace
}  // namespace MyProject
