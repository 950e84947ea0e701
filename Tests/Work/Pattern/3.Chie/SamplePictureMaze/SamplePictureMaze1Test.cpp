// The same-picture-part maze: its rows are checked, and one task is looked at on screen (written to
// $MYPROJECT_WORK_SHOTS): the road shows the sample's picture, the rest the other, all through one window.
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePictureMaze1/SamplePictureMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SamplePictureMaze1Controller;
using Pattern = WorkSamplePictureMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

// The red circle is the first picture throughout; unlike the choice tests' pairs, the bottom edge
// is free here so that a window can also leave the picture downwards.
Pattern Window(int id, const char* second, float u, float v, float scale) {
    return Pattern(id, "shape_sprite", "circle_red", second, u, v, scale, DifferentType::COLOR);
}

TEST(SamplePictureMaze1, ARowWhoseCellsCouldNotBeToldApartIsRefusedNamingIt) {
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Patterns 1 and 6 are good. 2 repeats its picture, 3 ends at 0.6 + 0.5 = 1.1, 4 begins below
    // 0 and 5 has no area. 6 ends at exactly 1.0, the largest end that is still inside.
    const Controller::PatternTable patterns({Window(1, "circle_blue", 0.25f, 0.25f, 0.5f), Window(2, "circle_red", 0.25f, 0.25f, 0.5f),
                                             Window(3, "circle_blue", 0.6f, 0.0f, 0.5f), Window(4, "circle_blue", 0.0f, -0.1f, 0.5f),
                                             Window(5, "circle_blue", 0.0f, 0.0f, 0.0f), Window(6, "circle_blue", 0.0f, 0.0f, 1.0f)});
    struct Case { int pattern; const char* why; };
    for (const Case& c : {Case{2, "pattern 2: the same picture twice"}, Case{3, "pattern 3: a window outside the picture"},
                          Case{4, "pattern 4: a window outside the picture"}, Case{5, "pattern 5: a window outside the picture"}}) {
        // Task 1 is good and task 9 lists the good pattern 1 before the bad one, so the check has
        // to go through later tasks and later patterns, and has to name task 9.
        const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, c.pattern})});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", c.why);
    }
    // The whole picture is a window too.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1, 6})}), "rows", patterns, grids));
}

TEST(SamplePictureMaze1Content, EveryShippedRowPassesItsChecksItsPicturesExistAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_sample_picture_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sample_picture_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sample_picture_maze_1", *patterns, *grids));
    // The paths in the rows are relative to the generated root. A missing file is reported with
    // its path and the loop goes on, so one run lists them all.
    for (const Pattern& pattern : *patterns)
        for (const std::string& path : pattern.SpritePaths())
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Resources::DefaultGeneratedRoot()) / path)) << path;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sample_picture_maze_1", rows->All());
}

TEST(SamplePictureMaze1Screen, TheRoadShowsTheSamplesPictureTheRestTheOtherAllThroughOneWindow) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("sample_picture_maze_1", 1, "sample_picture_maze.png");
    ASSERT_NE(task, nullptr);
    // Entry i tells whether cell i lies on the road. This pairs up with the component list below
    // only while both run in the same order.
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<SamplePictureMaze1::MazeCell>();
    // A differing count would pair cells with the wrong flags or read past the end of roadCells.
    ASSERT_EQ(cells.size(), roadCells.size());
    const Platform::SpriteRenderer* sample = task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(sample->sprite());
    const Platform::Material* window = sample->material();
    // Without this, a sample and cells that all had no material would agree with each other in the
    // loop.
    ASSERT_NE(window, nullptr) << "the sample shows a window";
    EXPECT_LT(window->GetVector(SamplePictureUtils::UV_SCALE()).x, 1.0f) << "only a part of the picture";
    // Sets of sprite addresses: however many cells show a picture, it is entered once, so the size
    // is the number of different pictures.
    std::set<const Platform::Sprite*> road, others;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The same material object is required, not an equal window, so a change to the sample's
        // window reaches the cells too.
        EXPECT_EQ(cells[i]->m_spriteRenderer->material(), window) << "cell " << i << " shows the sample's window";
        (roadCells[i] ? road : others).insert(cells[i]->m_spriteRenderer->sprite().get());
    }
    // Compared with a set of one, so this fails on an empty road as well as on a road cell showing
    // another picture.
    EXPECT_EQ(road, (std::set<const Platform::Sprite*>{sample->sprite().get()}));
    // Exactly one picture off the road. It also makes sure there is an entry for the next line to
    // read.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_NE(*others.begin(), sample->sprite().get());
}

}  // namespace
}  // namespace MyProject
