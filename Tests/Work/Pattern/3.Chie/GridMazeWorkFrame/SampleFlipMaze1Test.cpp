// The grid maze work frame on its flipped-picture maze: the override scale of both forms, the flips of
// the road and of the other cells, the checks of the rows before the first task, the shipped rows, and
// one task on screen (written to $MYPROJECT_WORK_SHOTS to be looked at).
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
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
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Master/Generated/Scripts/Runtime/GridMazeWorkFrameMasters.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/SampleFlipMaze1/SampleFlipMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SampleFlipMaze1Controller;
using Pattern = WorkSampleFlipMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

using FrameTestRows::Bend;

TEST(GridMazeWorkFrame, OnlyTheSizesOfEachFormTakeTheirOverrideScale) {
    struct Case { int column, row; std::optional<float> pair, single; };
    for (const Case& c : {Case{3, 2, 1.5f, 2.5f}, Case{4, 3, 0.75f, std::nullopt}, Case{3, 3, std::nullopt, std::nullopt},
                          Case{4, 2, std::nullopt, std::nullopt}, Case{5, 4, std::nullopt, std::nullopt}, Case{2, 3, std::nullopt, std::nullopt}}) {
        const Task size(1, c.column, c.row, {1});
        EXPECT_EQ(GridMazeWorkFrame::PairScale(size, 1.5f, 0.75f), c.pair) << c.column << " by " << c.row;
        EXPECT_EQ(GridMazeWorkFrame::SingleScale(size, 2.5f), c.single) << c.column << " by " << c.row;
    }
    const Controller controller;
    EXPECT_EQ(controller.ScaleFor(Task(1, 3, 2, {1})), 1.09375f) << "the defaults a new controller carries";
    EXPECT_EQ(controller.ScaleFor(Task(1, 4, 3, {1})), 0.90625f);
}

TEST(SampleFlipMaze1, TheRoadTakesTheSamplesFlipAndEveryOtherCellTheOther) {
    const WorkGridMaze1PatternMaster grid = Bend();
    for (bool isCorrectFlip : {false, true}) {
        const std::vector<bool> flips = Controller::CellFlips(grid, isCorrectFlip);
        ASSERT_EQ(flips.size(), grid.Grid().size());
        for (size_t i = 0; i < flips.size(); ++i)
            EXPECT_EQ(flips[i], grid.Grid()[i] > 0 ? isCorrectFlip : !isCorrectFlip) << "cell " << i << " sample flip " << isCorrectFlip;
    }
}

TEST(SampleFlipMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const Controller::PatternTable patterns({Pattern(1, "4"), Pattern(2, "no-such-picture")});
    const auto grids = FrameTestRows::Grids();
    struct Case { Task bad; const char* why; };
    for (const Case& c : {Case{Task(9, 4, 3, {1}), "no stored grid of 4 by 3"}, Case{Task(9, 3, 3, {}), "no pattern id"},
                          Case{Task(9, 3, 3, {1, 7}), "no pattern row for id 7"},
                          Case{Task(9, 3, 3, {2}), "pattern 2: no catalogue picture no-such-picture"}}) {
        const Controller::Table table({Task(1, 3, 3, {1}), c.bad});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "flip rows", patterns, grids); }, "flip rows task 9: ", c.why);
    }
    EXPECT_THROW(Controller::Validate(Controller::Table(std::vector<Task>{}), "flip rows", patterns, grids), Platform::InvalidOperationException);
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "flip rows", patterns, grids));
}

// How far a picture is from its mirror image: the mean difference of a pixel and its mirrored twin, 0 to
// 255 per channel, over the four channels.
double MirrorDifference(const Platform::Image& image) {
    double total = 0;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width / 2; ++x) {
            const Platform::Color32 a = image.GetPixel(x, y), b = image.GetPixel(image.width - 1 - x, y);
            total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
            ++count;
        }
    }
    return count ? total / count : 0;
}

TEST(SampleFlipMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_sample_flip_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sample_flip_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sample_flip_maze_1", *patterns, *grids));
    std::set<std::pair<int, int>> sizes;
    for (const Task& row : *rows) sizes.insert({row.Column(), row.Row()});
    // Every picture is on the road of some grid and mirrored off it, so every grid of a size is playable;
    // several grids per size keep the maze from repeating within a mission.
    for (auto [column, row] : sizes) EXPECT_GE(grids->GetPatternMasters(column, row).size(), 4u) << column << " by " << row;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sample_flip_maze_1", rows->All());
    // A picture that looks the same mirrored leaves the road unseen. The train, nearly symmetric, scores 2;
    // the side views shipped score 100 and more.
    for (const Pattern& pattern : *patterns) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
        const Platform::Image image = Platform::Image::Load(Platform::Resources::DefaultGeneratedRoot() + "/" + picture->SpritePath());
        EXPECT_GT(MirrorDifference(image), 60.0) << "pattern " << pattern.PatternId() << " picture " << pattern.CommonSpriteId();
    }
}

TEST(SampleFlipMaze1Screen, TheSampleAndTheRoadShareOneFlipOnScreen) {
    FrameTestRows::FrameTaskShot shot;
    // The first mission has the smallest grids, the last the largest.
    for (int mission : {1, 10}) {
    SCOPED_TRACE(mission);
    Platform::Node* task = shot.Open("sample_flip_maze_1", mission, "sample_flip_maze_mission_" + std::to_string(mission) + ".png");
    ASSERT_NE(task, nullptr);
    Platform::Node* sample = task->Find("Sample/Picture");
    ASSERT_NE(sample, nullptr);
    const bool sampleFlip = sample->GetComponent<Platform::SpriteRenderer>()->flipX();
    const auto cells = task->GetComponentsInChildren<SampleFlipMaze1::MazeCell>();
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    ASSERT_EQ(cells.size(), roadCells.size());
    int road = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool onRoad = roadCells[i];
        road += onRoad;
        EXPECT_EQ(cells[i]->IsFlip(), onRoad ? sampleFlip : !sampleFlip) << "cell " << i;
    }
    EXPECT_GT(road, 0);
    EXPECT_LT(road, static_cast<int>(cells.size())) << "some cells are off the road";
    }
}

}  // namespace
}  // namespace MyProject
