// The shape maze: the road shows different pictures of the asked shape, no other cell one of it; the
// rows are checked, and one task is looked at on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/PictureChoiceGridMaze/ChoiceMazeShots.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/ShapeMaze1/ShapeMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Controller = ShapeMaze1Controller;
using Task = WorkShapeMaze1Master;
using Shapes = std::vector<ShapeType>;
constexpr ShapeType CIRCLE = ShapeType::CIRCLE, TRIANGLE = ShapeType::TRIANGLE, SQUARE = ShapeType::SQUARE, STAR = ShapeType::STAR,
                    HEART = ShapeType::HEART;

// The shape picture a cell shows.
const ShapeSpriteMaster* ShownRow(const Platform::SpriteRenderer* renderer) {
    const Platform::Sprite* sprite = renderer->sprite().get();
    // An empty cell gives null, as does a sprite that matches no row. The callers treat both as a
    // failure.
    if (!sprite) return nullptr;
    const std::string& name = sprite->Name();
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) {
        // Cuts the extension off the catalogue path, since the sprite's name is compared without
        // one: "a/b/star.png" becomes "a/b/star".
        const std::string stem = row.SpritePath().substr(0, row.SpritePath().rfind('.'));
        // The sprite may be named by the full path or by the last part alone. The slash in front
        // of the name makes sure a whole part matches: "star" fits "a/b/star" but not
        // "a/b/bigstar". The first fitting row wins, and its address serves the road test below as
        // the identity of the picture.
        if (stem == name || (stem.size() > name.size() && stem.ends_with("/" + name))) return &row;
    }
    return nullptr;
}

TEST(ShapeMaze1, NoPictureOfTheAskedShapeLiesBesideTheRoadEvenWhenTheRowListsIt) {
    KanaCoreBoard board;
    struct Case { ShapeType asked; Shapes others; };
    // The three cases differ in how the asked shape stands to the listed ones: one of two, one of
    // all five, and not listed at all. In the first, only triangles may be left beside the road;
    // in the last there is nothing to filter out.
    for (const Case& c : {Case{CIRCLE, {CIRCLE, TRIANGLE}}, Case{HEART, {CIRCLE, TRIANGLE, SQUARE, STAR, HEART}}, Case{STAR, {SQUARE}}}) {
        const auto pools = Controller::PoolsOf(Task(1, 3, 3, {c.asked}, c.others), c.asked);
        // The loops below would pass without checking anything on an empty pool, so both pools
        // must hold something first.
        ASSERT_FALSE(pools.road.empty());
        ASSERT_FALSE(pools.offRoad.empty());
        for (const ShapeSpriteMaster* row : pools.road) EXPECT_EQ(row->GetShapeType(), c.asked);
        // Two conditions per picture: it is not of the asked shape, and its shape is one the row
        // lists. The second catches a pool filled from the whole catalogue.
        for (const ShapeSpriteMaster* row : pools.offRoad) {
            EXPECT_NE(row->GetShapeType(), c.asked) << row->SpriteFileName();
            EXPECT_NE(std::find(c.others.begin(), c.others.end(), row->GetShapeType()), c.others.end()) << row->SpriteFileName();
        }
    }
}

TEST(ShapeMaze1, ARowWhoseCellsCouldNotAllGetAPictureIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    // Counted from the catalogue and not written as a number, so the case of the road that is too
    // long still fits when circle pictures are added or removed.
    int circles = 0;
    // The road takes the plain circles only, not the round things.
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) circles += row.IsPlainShape(CIRCLE);
    // A straight road one cell longer than the circle pictures, and a 3 by 3 bend with five cells beside it.
    std::vector<int> straight(static_cast<size_t>(circles + 1));
    // The road numbers run from 1 to circles + 1. With 7 circles that is a grid of 8 by 1,
    // starting at index 0 and ending at index 7: eight road cells for seven pictures, one short.
    for (size_t i = 0; i < straight.size(); ++i) straight[i] = static_cast<int>(i) + 1;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids(
        {FrameTestRows::Bend(), WorkGridMaze1PatternMaster(2, circles + 1, 1, 0, circles, straight)});
    struct Case { Task bad; std::string why; };
    // Each row fails for one reason. In the second, NONE follows a valid shape, so the check must
    // look at each asked shape and not just the first. In the third, the only listed shape is the
    // asked one; once it is filtered out, nothing is left for the five cells beside the bend. In
    // the fourth, circles can be asked with stars beside them, but stars cannot, so the message
    // must name the star. The long road has no other cells, so only its own pictures can run
    // short.
    for (const Case& c : {Case{Task(9, 3, 3, {}, {TRIANGLE}), "no shape to ask"},
                          Case{Task(9, 3, 3, {CIRCLE, ShapeType::NONE}, {TRIANGLE}), "no shape 0"},
                          Case{Task(9, 3, 3, {CIRCLE}, {CIRCLE}), "shape まる: 0 wrong pictures for 5 cells beside the road"},
                          Case{Task(9, 3, 3, {CIRCLE, STAR}, {STAR}), "shape ほし: 0 wrong pictures"},
                          Case{Task(9, circles + 1, 1, {CIRCLE}, {TRIANGLE}),
                               "shape まる: " + std::to_string(circles) + " right pictures for a road of " + std::to_string(circles + 1)},
                          Case{Task(9, 4, 4, {CIRCLE}, {TRIANGLE}), "no stored grid of 4 by 4"}}) {
        // The sound row comes first, so a refusal that named the first row of the table would not
        // pass.
        const Controller::Table table({Task(1, 3, 3, {CIRCLE}, {TRIANGLE}), c.bad});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", grids); }, "rows task 9: ", c.why);
    }
    // Listing the asked shapes among the others is allowed as long as something remains: circles
    // leave stars and hearts, stars leave circles and hearts.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {CIRCLE, STAR}, {CIRCLE, STAR, HEART})}), "rows", grids));
}

TEST(ShapeMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    KanaCoreBoard board;
    const auto rows = Task::LoadTableObject("Master/work_shape_maze_1");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // Passing means that each asked shape of the shipped rows has enough pictures for its road and
    // for the cells beside it, by the same rules as the refusals above. Taking pictures out of the
    // catalogue can therefore break this test too.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_shape_maze_1", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("shape_maze_1", rows->All());
}

// Every shipped task of a mission whose rows list all five shapes beside the road: the road only
// different pictures of the named shape, every other cell a picture of another shape; the title and
// its voices name the shape; no override of the maze's scale.
TEST(ShapeMaze1, TheRoadShowsDifferentPicturesOfTheNamedShapeAndNoOtherCellDoes) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("shape_maze_1_1");
    for (int taskId : {1, 16, 20, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        auto* work = board.Place<Controller>("Work/Common/PictureMaze/ShapeMaze1");
        ASSERT_NE(work, nullptr);
        // The set-up is awaited to its end before the maze and its cells are read.
        board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
        const auto* core = work->m_coreController.Get();
        const std::vector<bool> road = FrameTestRows::RoadCells(work->GetNode());
        const auto cells = work->GetNode()->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
        ASSERT_EQ(cells.size(), road.size());
        // The first pass only gathers. Rows are kept by address to find repeats, shapes by value
        // to find a mix, and the counter gives the road's length.
        std::set<const ShapeSpriteMaster*> roadRows;
        std::set<ShapeType> roadShapes;
        int roadCount = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const ShapeSpriteMaster* shown = ShownRow(cells[i]->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>());
            // Stops at the first cell without a known picture. The second pass relies on this, as
            // it reads the shape from the result without checking it again.
            ASSERT_NE(shown, nullptr) << "cell " << i;
            if (road[i]) {
                roadRows.insert(shown);
                roadShapes.insert(shown->GetShapeType());
                ++roadCount;
            }
        }
        // Exactly one shape on the road. This also rules out a road of no cells, for which the set
        // would be empty and reading its first element undefined.
        ASSERT_EQ(roadShapes.size(), 1u);
        // The set holds a repeated picture once: five road cells showing four different pictures
        // give 4 against 5.
        EXPECT_EQ(static_cast<int>(roadRows.size()), roadCount) << "a picture twice on the road";
        // The asked shape is taken from what the road shows, not from the task's row. The title
        // check below then ties it to what the child is told.
        const ShapeType asked = *roadShapes.begin();
        // A second pass is needed because the shape is known only once the whole road has been
        // read, and off-road cells may come before road cells in the list.
        for (size_t i = 0; i < cells.size(); ++i) {
            if (road[i]) continue;
            EXPECT_NE(ShownRow(cells[i]->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>())->GetShapeType(), asked) << "cell " << i;
        }
        // Builds the expected title from the shipped row with the name and voice file of the shape
        // seen on the road. Text and voices are compared separately, so a right text with a wrong
        // voice still fails.
        const WorkTitle named = row.Title({{"shape", ShapeTypeExtensionMethods::GetName(asked), ShapeTypeExtensionMethods::GetVoiceFileName(asked)}});
        EXPECT_EQ(board.host->title.text, named.text);
        EXPECT_EQ(board.host->title.voiceFileNames, named.voices);
        // The core's own scale for the rows, not the pair form's.
        EXPECT_NE(core->Maze()->GetNode()->LocalScale().x, 1.09375f);
        EXPECT_NE(core->Maze()->GetNode()->LocalScale().x, 0.90625f);
    }
}

TEST(ShapeMaze1Screen, TheFirstAndTheLastMissionFillEveryCell) {
    // The template looks for cells of the type given here, and the lambda tells it which renderer
    // holds the picture: the first one found under the cell's node.
    ChoiceMazeShots::ExpectEveryCellShowsAPicture<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>("shape_maze_1", "shape_maze",
                                                          [](const GridMazeCore::GridMazeCore1::SpriteRendererMazeCell& cell) { return cell.GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(); });
}

}  // namespace
}  // namespace MyProject
