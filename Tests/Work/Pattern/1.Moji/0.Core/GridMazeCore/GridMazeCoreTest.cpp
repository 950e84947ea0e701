/*
 * Checks the grid maze from its number layout up to a finger's run across the built board. The
 * layout tests work on numbers alone: they derive dead ends and road places from a grid in which
 * 1, 2, 3 mark the path and 0 a cell off it. Most board tests build a maze through GridMazeBoard,
 * send AfterPlayInSignal so that the cells react, slide a finger from the start node, then read
 * hit counts, positions, colours and the host's answers. Cells are indexed row by row from the top
 * left, so in the 3 x 3 middle-row maze the path runs through cells 3, 4 and 5, with cell 0 above
 * cell 3 and cell 7 below cell 4.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>
#include <glm/geometric.hpp>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeLayout.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

// The cell template in GridMazeBoard.h names its component by this string, so the name here and
// the one in that JSON must stay the same.
PLATFORM_REGISTER_COMPONENT(GridMazeTest::CountingCell, GridMazeTestCountingCell);

namespace MyProject {
namespace {

using GridMazeTest::CountingCell;
using GridMazeTest::GridMazeBoard;
using Side = GridMazeLayout::Side;

// 3 x 3, the path 1, 2, 3 along the middle row.
WorkGridMaze1PatternMaster MiddleRow() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 5, {0, 0, 0, 1, 2, 3, 0, 0, 0}); }

// Turns the dead ends into plain pairs that compare with ==. The order is kept, so the tests also
// fix the order in which the layout lists them.
std::vector<std::pair<int, Side>> Ends(const GridMazeLayout& layout) {
    std::vector<std::pair<int, Side>> out;
    for (const auto& d : layout.DeadEnds()) out.emplace_back(d.cell, d.side);
    return out;
}

// The pairs hold cell indices, while the message below speaks in path numbers. Number 1 lies in
// cell 3: right is the next path cell and there is nothing to the left, which leaves up and down.
// Number 2 in cell 4 has the path on both sides, so again up and down. Number 3 in cell 5 is the
// last and gets none, although cells 2 and 8 lie beside it.
TEST(GridMazeLayout, DeadEndsLeadFromEachPathCellToEveryNeighbourOffItsWay) {
    EXPECT_EQ(Ends(GridMazeLayout::From(MiddleRow())),
              (std::vector<std::pair<int, Side>>{{3, Side::Up}, {3, Side::Down}, {4, Side::Up}, {4, Side::Down}}))
        << "cell 1 has no left neighbour, cell 3 (the goal side) none at all";
    // 0 4 5 / 0 3 0 / 1 2 0: a bend up and right.
    const GridMazeLayout bend = GridMazeLayout::From(WorkGridMaze1PatternMaster(1, 3, 3, 7, 1, {0, 4, 5, 0, 3, 0, 1, 2, 0}));
    // The list follows the path, not the indices: cells 6, 7, 4, 1. Cell 4 holds number 3, with
    // number 4 above it and number 2 below, so its dead ends go left and right. Cell 2 holds the
    // last number, 5, and adds nothing.
    EXPECT_EQ(Ends(bend), (std::vector<std::pair<int, Side>>{{6, Side::Up}, {7, Side::Right}, {4, Side::Left}, {4, Side::Right}, {1, Side::Left}}));
}

TEST(GridMazeLayout, AGeneratedPathGetsTheRoadPlacesAStoredRowWouldHave) {
    Platform::Engine engine;
    for (int i = 0; i < 30; ++i) {
        // Columns and rows each run from 3 to 5: i = 5 gives 5 columns and 4 rows. Nine steps
        // cover every pair of sizes, so 30 steps try each at least three times.
        const int column = 3 + i % 3, row = 3 + (i / 3) % 3;
        const NumberMaze1::GridMazeData data = NumberMaze1::GridMazeData::Create(column, row);
        const GridMazeLayout layout = GridMazeLayout::From(data);
        // A stored row made from the same grid and ends serves as the reference, so the two ways
        // to a layout cannot drift apart unnoticed.
        const WorkGridMaze1PatternMaster stored(1, column, row, data.FirstIndex(), data.LastIndex(), data.Grid());
        EXPECT_EQ(layout.roadColumn, stored.RoadColumn());
        EXPECT_EQ(layout.roadTotalCount, stored.RoadTotalCount());
        EXPECT_EQ(layout.firstRoadIndex, stored.FirstRoadIndex());
        EXPECT_EQ(layout.lastRoadIndex, stored.LastRoadIndex());
        EXPECT_EQ(layout.maxNumber, stored.MaxNumber());
        // CellOf goes from a path number to a cell index, so number 1 must give the first cell and
        // the highest number the last.
        EXPECT_EQ(layout.CellOf(1), data.FirstIndex());
        EXPECT_EQ(layout.CellOf(layout.maxNumber), data.LastIndex());
    }
}

// The members are initialised in the order they are declared, and that order matters: cells is
// built from board and row, so it has to stay below both.
struct MiddleRowMaze : ::testing::Test {
    GridMazeBoard board{GridMazeTest::kCountingCell};
    WorkGridMaze1PatternMaster row = MiddleRow();
    std::vector<CountingCell*> cells = board.Build<CountingCell>(row);
    glm::vec3 CellAt(int i) const { return board.core->CellNodes()[static_cast<size_t>(i)]->Position(); }
    MazeCursor* Cursor() const { return board.core->Maze()->Cursor.Get(); }
};

TEST_F(MiddleRowMaze, StartAndGoalSitBesideTheEndCellsAndEveryNeighbourPairIsJoined) {
    const float spacing = board.core->LayoutSpacing().x;
    const glm::vec3 start = board.core->StartNode()->Position(), goal = board.core->GoalNode()->Position();
    EXPECT_NEAR(start.x, CellAt(3).x - 0.75f * spacing, 1e-4f);
    EXPECT_NEAR(start.y, CellAt(3).y, 1e-4f);
    EXPECT_NEAR(goal.x, CellAt(5).x + 0.75f * spacing, 1e-4f);
    EXPECT_EQ(board.core->DeadEndNodes().size(), 4u);
    for (MazeNode* end : board.core->DeadEndNodes()) {
        // A dead end has a single link, back to its path cell, so the cursor can leave it only the
        // way it came.
        ASSERT_EQ(end->Nexts().size(), 1u);
        EXPECT_NEAR(glm::distance(end->Position(), end->Nexts()[0]->Position()), spacing / 2, 1e-4f) << "half a cell out";
    }
    // A 5 x 5 road grid: its 12 odd places are the joints of the 12 neighbour pairs.
    int shown = 0;
    Platform::Node* roads = board.core->GetNode()->Find("Maze/Roads");
    // Hidden road pieces remain children of the node, so only active ones are counted. Three rows
    // with 2 joints each and three columns with 2 each make the 12.
    for (int i = 0; i < roads->ChildCount(); ++i) shown += roads->GetChild(i)->ActiveSelf();
    EXPECT_EQ(shown, 12 + 2) << "and the outer start and goal pieces";
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_NEAR(cells[4]->GetNode()->Position().x, CellAt(4).x, 1e-4f) << "cells lie on their nodes";
}

TEST_F(MiddleRowMaze, TheCursorGoesOnlyAlongTheMiddleRowAndTheGoalAnswersOnce) {
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // Trying to go up from the start cell stops half a cell up, at the dead end.
    board.Slide(board.core->StartNode()->Position(), {CellAt(3), CellAt(0) + glm::vec3(0, 1, 0)});
    EXPECT_LE(Cursor()->transform()->Position().y, CellAt(3).y + board.core->LayoutSpacing().y / 2 + 1e-3f);
    EXPECT_EQ(cells[0]->hits, 1) << "the cursor reaches over the border and touches the cell above";
    board.Lift();
    // The cursor stays where the last slide left it, so the finger has to go down there and not on
    // the start node. This slide passes cell 3 a second time, which is why the sum of 3 below also
    // shows that a cell does not react twice.
    board.Slide(Cursor()->transform()->Position(), {CellAt(3), CellAt(4), CellAt(5), board.core->GoalNode()->Position()});
    board.Lift();
    board.engine.Step(10);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_TRUE(board.host.blockedWhileAnswering);
    EXPECT_EQ(cells[3]->hits + cells[4]->hits + cells[5]->hits, 3) << "each path cell reacts once";
    EXPECT_EQ(cells[0]->hits, 1) << "still once";
    EXPECT_GT(board.host.title.stops, 0) << "moving stops the title voice";
    // The host's answer is held open by this gate, and taps stay blocked until it is set and a
    // frame has run.
    board.host.answerGate.TrySetResult();
    board.engine.Step();
    EXPECT_FALSE(TapBlocker::IsBlock());
}

// Down a dead end the cursor touches a cell off the road. It still shows what it is (its own
// reaction), but the child hears the wrong chime, the cell wobbles and its square turns grey; a cell on
// the road keeps its square and sounds no chime. The maze counts no miss either way.
TEST_F(MiddleRowMaze, AVisitedCellOffTheRoadChimesWrongWobblesAndTakesAnotherSquare) {
    int wrongChimes = 0;
    // Stands in for the sound lookup: it counts requests for the wrong chime and returns no row
    // for any sound.
    AudioSeam::FindBySeType = [&wrongChimes](AudioSeam::SeType type) -> std::optional<AudioSeam::SeRow> {
        if (type == AudioSeam::SeType::IN_CORRECT) ++wrongChimes;
        return std::nullopt;
    };
    struct Visit {
        int cell;
        bool offRoad;
    };
    // The visits follow the way through the maze: cell 3, the dead end above it, cell 4, the dead
    // end below it.
    const Visit visits[] = {{3, false}, {0, true}, {4, false}, {7, true}};
    const Platform::Color untouched = board.core->CellSquares()[0]->color();
    const Platform::Color grey = CommonSpriteColorMasterTable::FindByColorType(CommonSpriteColorType::GRAY)->LightColor();
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    board.Slide(board.core->StartNode()->Position(), {CellAt(3)});
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.cell);
        const int chimesBefore = wrongChimes;
        // Off the road: from the path cell beside it up or down the dead end toward it, and back.
        const int from = v.offRoad ? v.cell + 3 * (v.cell < 3 ? 1 : -1) : v.cell;
        // For cell 0 the line above gives 0 + 3 = 3 and for cell 7 it gives 7 - 3 = 4, both on the
        // path. A cell on the road is its own starting point.
        board.Slide(Cursor()->transform()->Position(), {CellAt(from)});
        if (v.offRoad) board.Slide(Cursor()->transform()->Position(), {CellAt(v.cell), CellAt(from)});
        float turned = 0.0f;
        for (int frame = 0; frame < 6; ++frame) {
            board.engine.Step();
            // The angle may come as -5 or as 355 for the same small tilt; both end up as 5 after
            // the smaller of z and 360 - z is taken. The largest of six frames is kept, since a
            // wobble also passes through upright.
            const float z = std::fmod(std::abs(cells[static_cast<size_t>(v.cell)]->GetNode()->LocalEulerAngles().z), 360.0f);
            turned = std::max(turned, std::min(z, 360.0f - z));
        }
        EXPECT_EQ(cells[static_cast<size_t>(v.cell)]->hits, 1) << "the cell's own reaction";
        EXPECT_EQ(wrongChimes - chimesBefore, v.offRoad ? 1 : 0);
        EXPECT_EQ(turned > 1.0f, v.offRoad) << "the wobble";
        const Platform::Color square = board.core->CellSquares()[static_cast<size_t>(v.cell)]->color();
        EXPECT_EQ(square == grey, v.offRoad);
        EXPECT_EQ(square == untouched, !v.offRoad);
    }
    EXPECT_NE(grey, untouched);
    board.Lift();
    EXPECT_TRUE(board.host.answers.empty()) << "no miss, no answer";
    // The lookup is shared and refers to the local wrongChimes, so it has to be put back before
    // this test returns.
    AudioSeam::ResetLookups();
}

// The same kind of slide counts nothing before the signal and counts after it, so a test that
// reads hits must send AfterPlayInSignal first.
TEST_F(MiddleRowMaze, BeforeThePlayInNoCellReacts) {
    board.Slide(board.core->StartNode()->Position(), {CellAt(3), CellAt(4)});
    for (CountingCell* cell : cells) EXPECT_EQ(cell->hits, 0);
    board.Lift();
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    board.Slide(Cursor()->transform()->Position(), {CellAt(5)});
    EXPECT_EQ(cells[5]->hits, 1);
}

TEST(GridMazeCore, TheScaleFollowsTheRowsUnlessOverriddenAndMissingOnesFail) {
    GridMazeBoard board{GridMazeTest::kCountingCell};
    board.Build<CountingCell>(MiddleRow(), false, std::nullopt);
    // Without an override the scale is picked by row count: 3 rows take entry 3 - 2 = 1, which is
    // 0.5 in the template.
    EXPECT_FLOAT_EQ(board.core->Maze()->GetNode()->LocalScale().x, 0.5f) << "entry rows - 2 of the template's scales";
    GridMazeBoard other{GridMazeTest::kCountingCell};
    other.Build<CountingCell>(MiddleRow(), false, 0.8f);
    EXPECT_FLOAT_EQ(other.core->Maze()->GetNode()->LocalScale().y, 0.8f);
    GridMazeBoard tall{GridMazeTest::kCountingCell};
    // Six rows ask for entry 6 - 2 = 4, which the template does not have. Set-up must then throw
    // rather than fall back on some other scale.
    const WorkGridMaze1PatternMaster sixRows(1, 2, 6, 0, 11, {1, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7});
    EXPECT_THROW(tall.Build<CountingCell>(sixRows, false, std::nullopt), Platform::InvalidOperationException);
}

TEST(GridMazeCore, EachNewMazeTakesAColourNoEarlierMazeOfTheRunHad) {
    GridMazeBoard board{GridMazeTest::kCountingCell};
    std::set<std::vector<float>> colours;
    for (int i = 0; i < 8; ++i) {
        auto* core = board.MakeCore();
        // All eight mazes live in one engine and get no cells, as only the cursor's colour matters
        // here.
        core->SetupAsync(board.Setup(false), MiddleRow(), {}, 1.0f).GetResult();
        const Platform::Color c = core->Maze()->Cursor->GetNode()->GetComponent<Platform::SpriteRenderer>()->color();
        // A repeated colour would fold into an existing entry and leave the set smaller than 8.
        // The loop count equals the number of colours in the template, so the two have to change
        // together.
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 8u) << "the template lists eight colours";
}

TEST(GridMazeCore, TheHintHandRunsOnTheFirstTaskUntilAFingerGoesDown) {
    GridMazeBoard board{GridMazeTest::kCountingCell};
    board.Build<CountingCell>(MiddleRow(), true);
    DragTutorial* hint = board.root->Find("DragTutorial")->GetComponent<DragTutorial>();
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    board.engine.Step(60);
    EXPECT_TRUE(hint->IsPlaying());
    // Only the press is sent, with no slide after it: touching the screen is enough to end the
    // hint.
    board.Push(Platform::InputEvent::Type::PointerDown, board.core->StartNode()->Position());
    board.engine.Step(30);
    EXPECT_FALSE(hint->IsPlaying());

    GridMazeBoard later{GridMazeTest::kCountingCell};
    later.Build<CountingCell>(MiddleRow(), false);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    later.engine.Step(60);
    EXPECT_FALSE(later.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying()) << "not on a later task";
}

TEST(GridSequenceMazeCore, BuildsAGeneratedPathWithItsOwnCells) {
    // GridMazeBoard is tied to the GridMazeCore1 template, so the engine, colour table, template
    // and host are put together by hand for this core.
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    auto library = Platform::TemplateLibrary::FromFolder((GridMazeTest::Repo() / "Resources" / "Work").string());
    Platform::Node* root = Platform::Instantiate(*library->GetTemplate("Common/GridMaze/GridSequenceMazeCore1"));
    auto* core = root->GetComponent<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller>();
    ASSERT_NE(core, nullptr);
    Platform::Camera* camera = Platform::Node::Create("Main Camera")->AddComponent<Platform::Camera>();
    MazeTest::MazeTestHost host(camera);
    // Four columns by three rows give the 12 cell nodes expected below. The path is generated, so
    // the ends are checked against the data's own first and last index and not against fixed
    // cells.
    const NumberMaze1::GridMazeData data = NumberMaze1::GridMazeData::Create(4, 3);
    core->SetupAsync(WorkMixPatternSetupData(&host, WorkId("seq"), MissionNumber(1), 0, 2, false, false), data, {}).GetResult();
    EXPECT_EQ(core->CellNodes().size(), 12u);
    EXPECT_EQ(core->StartNode()->Nexts()[0], core->CellNodes()[static_cast<size_t>(data.FirstIndex())]);
    EXPECT_EQ(core->GoalNode()->Nexts()[0], core->CellNodes()[static_cast<size_t>(data.LastIndex())]);
    EXPECT_TRUE(core->Maze()->Enabled());
}

}  // namespace
}  // namespace MyProject
