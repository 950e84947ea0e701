// The line-drawing maze: every cell shows the lines of a picture through its own material, the road the
// sample's; the materials go with the controller; the rows are checked, and one task is looked at on
// screen (written to $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/PictureChoiceGridMaze/ChoiceMazeShots.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/WiredSpriteMaze1/WiredSpriteMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Controller = WiredSpriteMaze1Controller;
using Pattern = WorkWiredSpriteMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

// Pairs of catalogue pictures, each picture with a line colour and a threshold, are run through
// the controller's row check and through a real setup on a board. The setup test hands its own
// task and pattern tables to the controller before SetupAsync, so it knows the values each cell's
// material must carry. It then walks the cells, the road flags and Materials() by one common
// index, and keeps weak references to see the materials freed after the task is destroyed. The
// content test runs the same row check on the shipped tables.
const Platform::Color RED{0.9f, 0.2f, 0.2f, 1.0f};
const Platform::Color BLUE{0.2f, 0.3f, 0.8f, 1.0f};

// Both the colours and the thresholds of the two pictures differ, so a cell drawn with the other
// picture's settings fails on each of them. The pictures are given by catalogue id, as text.
Pattern Pair(int id, const std::string& first, const std::string& second) { return Pattern(id, first, RED, 0.25f, second, BLUE, 0.4f); }

TEST(WiredSpriteMaze1, APairWhoseLinesCannotDifferIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    const Controller::PatternTable patterns({Pair(1, "1", "2"), Pair(2, "4", "4"), Pair(3, "1", "no-such-picture")});
    struct Case { std::vector<int> ids; const char* why; };
    // In {1, 2} the first pattern is good, so the check must reach the second id and name pattern
    // 2. Id 7 has no row in the table, which is a different refusal from a row whose picture is
    // not in the catalogue.
    for (const Case& c : {Case{{1, 2}, "pattern 2: the same picture twice"}, Case{{3}, "pattern 3: no catalogue picture no-such-picture"},
                          Case{{7}, "no pattern row for id 7"}}) {
        // Task 1 is good and comes first, so the message has to name task 9 and not simply the
        // first row.
        const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, c.ids)});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", c.why);
    }
    // Patterns 2 and 3 are still in the table here, yet the rows pass: a bad pattern matters once
    // a task lists it.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(WiredSpriteMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    KanaCoreBoard board;
    const auto rows = Task::LoadTableObject("Master/work_wired_sprite_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_wired_sprite_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // The patterns and grids are passed in along with the rows, so a task is checked against the
    // very tables loaded above.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_wired_sprite_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("wired_sprite_maze_1", rows->All());
    // A threshold of 0 or past every colour distance would draw nothing or the whole silhouette.
    for (const Pattern& row : *patterns)
        for (float threshold : {row.Threshold1(), row.Threshold2()}) EXPECT_TRUE(threshold > 0.0f && threshold < 1.0f) << "pattern " << row.PatternId();
}

// Per grid size: the road cells draw the sample's picture, the others the other one, each through a
// material of its own with its picture's colour and threshold; the full picture is hidden until the
// cursor enters; the pair form of the override scale; the materials go with the controller.
TEST(WiredSpriteMaze1, EveryCellDrawsItsPicturesLinesThroughItsOwnMaterialAndTheMaterialsGoWithTheController) {
    KanaCoreBoard board;
    // The cases need grids of three sizes, so the shipped grid table is used and not the small one
    // of the refusal test.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // An empty scale means that the size has no override; the test then asks that neither override
    // value is set.
    struct Case { int column, row; std::optional<float> scale; };
    for (const Case& c : {Case{3, 2, 1.09375f}, Case{3, 3, std::nullopt}, Case{4, 3, 0.90625f}}) {
        SCOPED_TRACE(std::to_string(c.column) + " by " + std::to_string(c.row));
        auto* work = board.Place<Controller>("Work/Common/PictureMaze/WiredSpriteMaze1");
        ASSERT_NE(work, nullptr);
        // The tables must be in place before SetupAsync, which works from them. The task table
        // holds the single task id 1, the id that SetupData(1) asks for below, and its pattern is
        // the good pair.
        work->SetMasterTables(std::make_shared<const Controller::Table>(std::vector<Task>{Task(1, c.column, c.row, {1})}),
                              std::make_shared<const Controller::PatternTable>(std::vector<Pattern>{Pair(1, "1", "2")}), grids);
        const TestSupport::ShippedWorkRow row("wired_sprite_maze_1_1");
        board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
        // The title is filled with no values, so it has to be the same whichever picture of the
        // pair is the sample.
        EXPECT_EQ(board.host->title.text, row.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, row.Title({}).voices);
        const float scale = work->m_coreController->Maze()->GetNode()->LocalScale().x;
        if (c.scale) EXPECT_FLOAT_EQ(scale, *c.scale);
        else EXPECT_TRUE(scale != 1.09375f && scale != 0.90625f) << scale;

        // The pointer serves as the picture's identity: cells are compared with it below, and its
        // name tells which entry of the pair it is, so it must not be null.
        const Platform::Sprite* sample = work->m_sampleSpriteRenderer->sprite().get();
        ASSERT_NE(sample, nullptr);
        const std::vector<bool> road = FrameTestRows::RoadCells(work->GetNode());
        const auto cells = work->GetNode()->GetComponentsInChildren<WiredSpriteMaze1::MazeCell>();
        ASSERT_EQ(cells.size(), road.size());
        // The loop reads Materials()[i] for each cell, so the counts have to agree before it
        // starts.
        ASSERT_EQ(work->Materials().size(), cells.size());
        // The sample's colour and threshold: whichever entry of the pair its picture is.
        const bool sampleIsFirst = CommonSpriteMasterTable::FindByCommonSpriteId("1")->SpritePath().find(sample->Name()) != std::string::npos;
        // Weak references do not keep a material alive; shared ones held here would make the check
        // at the end fail.
        std::vector<std::weak_ptr<Platform::Material>> held;
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            // The cell has two renderers with the same sprite: the shadow one draws the lines, and
            // the other holds the full picture at alpha 0.
            const Platform::Sprite* lines = cells[i]->m_shadowSpriteRenderer->sprite().get();
            EXPECT_EQ(cells[i]->m_spriteRenderer->sprite().get(), lines);
            // This holds in both directions: a road cell must have the sample's picture, and a
            // cell off the road must not.
            EXPECT_EQ(lines == sample, road[i]);
            EXPECT_EQ(cells[i]->m_spriteRenderer->color().a, 0.0f) << "the full picture shows before the cursor reaches it";
            Platform::Material* material = cells[i]->m_shadowSpriteRenderer->material();
            // The renderer's material must be the one the controller holds at the same index, so
            // that releasing the controller's list can release what the cells draw with.
            ASSERT_EQ(material, work->Materials()[i].get());
            // Comparing with all earlier cells covers every pair once: the 6 cells of 3 by 2 make
            // 0+1+2+3+4+5 = 15 comparisons.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(material, work->Materials()[j].get()) << "a material shared with cell " << j;
            EXPECT_EQ(material->shader().Name(), "MyProject/WiredLines");
            // True when the cell shows the first picture of the pair. If the sample is the second
            // picture (false) and the cell does not show the sample (false), the two are equal, so
            // the cell shows the first one and must have RED and 0.25.
            const bool first = (lines == sample) == sampleIsFirst;
            EXPECT_EQ(material->GetColor("_TargetColor").ToVec4(), (first ? RED : BLUE).ToVec4());
            EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), first ? 0.25f : 0.4f);
            held.push_back(work->Materials()[i]);
        }
        // The board's pointer is cleared at once, since the node it names is gone and the next
        // grid size places a new task on the same board.
        Platform::DestroyImmediate(board.task);
        board.task = nullptr;
        // The destroyed nodes are freed at the frame's end.
        board.engine.Step();
        // An expired reference means that no owner is left, neither the controller nor a renderer
        // nor anything else.
        for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(held[i].expired()) << "material of cell " << i << " outlives the controller";
    }
}

TEST(WiredSpriteMaze1Screen, TheFirstAndTheLastMissionFillEveryCell) {
    // The shadow renderer is the one to look at here: m_spriteRenderer has alpha 0 at the start,
    // so it would not tell whether the cell shows anything.
    ChoiceMazeShots::ExpectEveryCellShowsAPicture<WiredSpriteMaze1::MazeCell>("wired_sprite_maze_1", "wired_sprite_maze",
                                                          [](const WiredSpriteMaze1::MazeCell& cell) { return cell.m_shadowSpriteRenderer.Get(); });
}

}  // namespace
}  // namespace MyProject
