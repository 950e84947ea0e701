// The tile puzzles on their shipped templates and rows: tiles laid row-major from the top-left, taps
// that turn or swap them, the board solved when it matches the sample, the retry button after the
// template's count of unsolving moves, the retry, and the rows' load check.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TilePuzzle/TilePuzzleFinder.h"
#include "Platform/Resources/Resources.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Master/Generated/Scripts/Runtime/WorkTilePuzzleMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TilePuzzleRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/TilePuzzleController.h"

namespace MyProject {
namespace {

using TilePuzzle::SpriteButton;
using TilePuzzle::TilePuzzleController;

// Adds to the shared board fixture the opening of a shipped tile puzzle and short readings of its
// tiles. The finder supplies those readings, so these tests judge the board by what is shown and
// not by the controller's own state.
struct Tiles : KanaCoreTest::KanaCoreBoard {
    TilePuzzleController* Open(const char* workId, int taskId, int seed = 7) {
        // The seed has to be set before the setup below, which draws the picture and the scramble,
        // so that each run opens the same board.
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(static_cast<uint64_t>(seed));
        // Kept in a member so that the row and its tables last beyond this call, as long as the
        // board that was set up from them.
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto* work = Place<TilePuzzleController>(WorkPatternTemplate::PathOf(shipped->Row()));
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        return work;
    }
    // Through the event system, the move waited out.
    void Tap(SpriteButton* tile) {
        TapNode(tile->GetNode());
        EXPECT_TRUE(UntilFree());
    }
    // The raw engine angle, which may come as -90 or as 270 for the same turn, so compare it
    // through SameAngle.
    static float Angle(SpriteButton* tile) { return tile->SpriteRenderer()->GetNode()->LocalEulerAngles().z; }
    // The button is hidden by its scale and not by switching its node off. Half size is the
    // dividing line between hidden and popped in.
    static bool Shown(ButtonEvent* button) { return button->GetNode()->LocalScale().x > 0.5f; }
    std::vector<int> Taps() const { return TilePuzzleFinder::TapsNeeded(task); }
    std::vector<int> Cells() const { return TilePuzzleFinder::CellsShown(task); }
    size_t Misses() const { return static_cast<size_t>(std::count(host->answers.begin(), host->answers.end(), false)); }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

// The same angle whichever way round the engine keeps it.
bool SameAngle(float a, float b) {
    // Whole turns drop out and a difference just below 360 counts as equal too: -90 against 270
    // gives 0, and 0.2 against 359.9 gives 359.7.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d < 0.5f || d > 359.5f;
}

TEST(TilePuzzleRows, ARowThatLeavesATileLookingUprightOrLacksAPictureFailsTheLoadNamingItsRow) {
    // Two pictures, covering grades 1 and 2. The cases below that name grade 3 or fixed picture 9
    // therefore point at nothing.
    const std::vector<WorkRotatePuzzle1PatternMaster> rotatePictures{WorkRotatePuzzle1PatternMaster(1, 1, "p/a.png"),
                                                                     WorkRotatePuzzle1PatternMaster(2, 2, "p/b.png")};
    struct RotateCase {
        WorkRotatePuzzle1Master task;
        const char* why;
    };
    // The columns are task id, counts of turned tiles, turns to draw from, columns, rows, fixed
    // picture (0 for none) and grades. Each case spoils one of them. Where a list has a good value
    // beside the bad one, as in {1, 4} or {2, 0}, the row must still be refused, since the draw
    // could take the bad one.
    for (const RotateCase& c : {RotateCase{WorkRotatePuzzle1Master(2, {1}, {0}, 2, 2, 0, {1}), "a turn of 0 looks upright"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {1, 4}, 2, 2, 0, {1}), "a turn of 4 looks upright"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {}, 2, 2, 0, {1}), "no turn to draw"},
                                RotateCase{WorkRotatePuzzle1Master(2, {0}, {1}, 2, 2, 0, {1}), "no tile turned"},
                                RotateCase{WorkRotatePuzzle1Master(2, {2, 0}, {1}, 2, 2, 0, {1}), "a count that turns none"},
                                RotateCase{WorkRotatePuzzle1Master(2, {}, {1}, 2, 2, 0, {1}), "no count to draw"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {1}, 0, 2, 0, {1}), "no column"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {1}, 2, 2, 0, {}), "no grade"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {1}, 2, 2, 0, {1, 3}), "a grade without a picture"},
                                RotateCase{WorkRotatePuzzle1Master(2, {1}, {1}, 2, 2, 9, {1}), "a fixed picture not there"}}) {
        SCOPED_TRACE(c.why);
        // A good row stands first, so the message has to name the second: row 1, counted from
        // zero, with task id 2. A check that reported the first row, or no row, would fail here.
        const std::vector<WorkRotatePuzzle1Master> tasks{WorkRotatePuzzle1Master(1, {1}, {1, 2, 3}, 2, 2, 0, {1}), c.task};
        try {
            TilePuzzleRows::Check("Master/t", tasks, "Master/p", rotatePictures);
            // Reached only if the check returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 2)"), std::string::npos) << e.what();
        }
    }
    // More turned tiles than the board has turns them all; a fixed picture needs no grade.
    EXPECT_NO_THROW(TilePuzzleRows::Check("Master/t", {WorkRotatePuzzle1Master(1, {9}, {1, 2, 3}, 2, 2, 0, {1, 2})}, "Master/p", rotatePictures));
    EXPECT_NO_THROW(TilePuzzleRows::Check("Master/t", {WorkRotatePuzzle1Master(1, {1}, {3}, 3, 3, 2, {})}, "Master/p", rotatePictures));

    const std::vector<WorkSwitchPuzzle1PatternMaster> swapPictures{WorkSwitchPuzzle1PatternMaster(1, 1, "p/a.png")};
    struct SwapCase {
        WorkSwitchPuzzle1Master task;
        const char* why;
    };
    // On a 2 by 2 board up to three swaps are allowed, one less than the tiles, so the 4 in {1, 4}
    // is refused while the good row below passes with {1, 3}.
    for (const SwapCase& c : {SwapCase{WorkSwitchPuzzle1Master(2, {0}, 2, 2, 0, {1}), "no swap leaves the board solved"},
                              SwapCase{WorkSwitchPuzzle1Master(2, {1, 4}, 2, 2, 0, {1}), "more swaps than the pool has pairs"},
                              SwapCase{WorkSwitchPuzzle1Master(2, {}, 2, 2, 0, {1}), "no count to draw"},
                              SwapCase{WorkSwitchPuzzle1Master(2, {1}, 1, 1, 0, {1}), "one tile cannot swap"},
                              SwapCase{WorkSwitchPuzzle1Master(2, {1}, 2, 2, 0, {2}), "a grade without a picture"}}) {
        SCOPED_TRACE(c.why);
        const std::vector<WorkSwitchPuzzle1Master> tasks{WorkSwitchPuzzle1Master(1, {1, 3}, 2, 2, 0, {1}), c.task};
        try {
            TilePuzzleRows::Check("Master/t", tasks, "Master/p", swapPictures);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 2)"), std::string::npos) << e.what();
        }
    }
}

// Every shipped task holds up under its load check, each mission has pictures enough to show five
// different ones, every picture is built, and neither title is silent.
TEST(TilePuzzleContent, EveryShippedTaskPassesItsCheckWithFivePicturesAMissionAndASpokenTitle) {
    for (const char* id : {"rotate_puzzle_1", "switch_puzzle_1"}) {
        SCOPED_TRACE(id);
        const WorkRow* row = WorkRows::FindShipped(id);
        ASSERT_NE(row, nullptr);
        WorkRowTables tables(*row);
        // The two puzzles have row classes of their own, so what the later checks need is copied
        // into these common lists.
        std::vector<std::pair<int, std::vector<int>>> grades;  // task id, grades
        std::vector<std::string> paths;
        std::map<int, int> picturesOfGrade;
        // Generic over the row classes, so one body serves both puzzles. It runs the load check
        // with the row's own table paths and then gathers each task's grades, each picture's path
        // and the number of pictures in each grade.
        auto collect = [&](const auto& tasks, const auto& patterns) {
            EXPECT_NO_THROW(TilePuzzleRows::Check(row->TablePath("tasks"), tasks, row->TablePath("patterns"), patterns));
            for (const auto& t : tasks) grades.emplace_back(t.TaskId(), t.Grades());
            for (const auto& p : patterns) paths.push_back(p.SpritePath()), ++picturesOfGrade[p.Grade()];
        };
        // The row's "move" setting decides which pair of row classes its tables are read as.
        if (row->Is("move", "rotate"))
            collect(tables.Get<WorkRotatePuzzle1Master>("tasks").All(), tables.Get<WorkRotatePuzzle1PatternMaster>("patterns").All());
        else
            collect(tables.Get<WorkSwitchPuzzle1Master>("tasks").All(), tables.Get<WorkSwitchPuzzle1PatternMaster>("patterns").All());
        std::set<int> ids;
        for (const auto& [task, gs] : grades) {
            ids.insert(task);
            // A grade that no picture has reads as 0 from the map and so fails this check as well.
            for (int g : gs) EXPECT_GE(picturesOfGrade[g], 5) << "task " << task << " grade " << g << ": a mission would show a picture twice";
        }
        // Fifty distinct whole numbers with 1 the lowest and 50 the highest leave no gap, so the
        // three checks together prove the ids run from 1 to 50.
        EXPECT_EQ(ids.size(), 50u);
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), 50);
        // The generated pictures lie under a root of their own, which must be known before the
        // loads below can find them.
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        // Resources are loaded without their file ending, so the last four characters are cut:
        // "p/a.png" becomes "p/a".
        for (const std::string& path : paths)
            EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(path.substr(0, path.size() - 4)), nullptr) << path;
        for (const std::string& voice : row->Title().voices) {
            const std::string heard = TestSupport::HeardVoice(voice);
            // A voice that cannot be found comes back as text containing "(no voice", not as an
            // empty string, so both forms are checked.
            EXPECT_EQ(heard.find("(no voice"), std::string::npos) << heard;
            EXPECT_FALSE(heard.empty()) << voice;
        }
    }
}

TEST(TilePuzzle, TilesStandRowMajorFromTheTopLeftEachShowingItsOwnPieceBesideTheWholePicture) {
    // One board of three columns by two rows and one of three by three, so that rows and columns
    // mixed up would show on the first.
    for (const auto& [workId, taskId, column, row] : {std::tuple{"switch_puzzle_1", 11, 3, 2}, std::tuple{"rotate_puzzle_1", 21, 3, 3}}) {
        SCOPED_TRACE(workId);
        Tiles board;
        TilePuzzleController* work = board.Open(workId, taskId);
        const auto& tiles = work->Tiles();
        ASSERT_EQ(static_cast<int>(tiles.size()), column * row);
        const auto& at = work->LayoutPositions();
        for (int i = 0; i < column * row; ++i) {
            // The remainder is 0 in the first column, where a tile has no neighbour to its left.
            // The row check below leaves out the first row in the same way.
            SCOPED_TRACE(i);
            // Column by column to the right, row by row downward, about the board's middle.
            if (i % column) {
                EXPECT_GT(at[i].x, at[i - 1].x);
            }
            if (i >= column) {
                EXPECT_LT(at[i].y, at[i - column].y);
            }
            // Compares places within the picture, not on the board, so a scrambled tile must still
            // carry the piece of its own index. With three columns, tile 4 lies one piece width to
            // the right of tile 0 and one piece height below it.
            const Platform::Rect piece = tiles[i]->SpriteRenderer()->sprite()->rect();
            const Platform::Rect first = tiles[0]->SpriteRenderer()->sprite()->rect();
            EXPECT_NEAR(piece.x - first.x, (i % column) * piece.width, 1.0f) << "pieces left to right";
            // Picture coordinates grow upward, so a lower row has the smaller y and the difference
            // is taken the other way round than for x.
            EXPECT_NEAR(first.y - piece.y, (i / column) * piece.height, 1.0f) << "pieces from the top down";
        }
        // The first and last cells are opposite corners. Equal and opposite coordinates mean the
        // grid is centred on its parent's origin.
        EXPECT_NEAR(at.front().x, -at.back().x, 1e-4f);
        EXPECT_NEAR(at.front().y, -at.back().y, 1e-4f);
        // Tiles touch without overlapping, and each piece fills its tile.
        EXPECT_NEAR(at[1].x - at[0].x, work->TileSize().x, 1e-4f);
        // Index column is the first cell of the second row, directly below cell 0.
        EXPECT_NEAR(at[0].y - at[column].y, work->TileSize().y, 1e-4f);
        const Platform::Sprite& piece = *tiles[0]->SpriteRenderer()->sprite();
        // Pixels divided by pixels per unit give the size the piece is drawn at, in the same units
        // as the tile size.
        EXPECT_NEAR(piece.rect().width / piece.pixelsPerUnit(), work->TileSize().x, 1e-3f);
        EXPECT_NEAR(piece.rect().height / piece.pixelsPerUnit(), work->TileSize().y, 1e-3f);
        // The sample is the whole picture, the retry button hidden.
        EXPECT_NE(work->Sample()->sprite(), nullptr);
        // The sample is as wide as all the pieces of one row together, so it shows the uncut
        // picture. One pixel is allowed for rounding in the cut.
        EXPECT_NEAR(work->Sample()->sprite()->rect().width, tiles[0]->SpriteRenderer()->sprite()->rect().width * column, 1.0f);
        EXPECT_FALSE(Tiles::Shown(work->RetryButton()));
    }
}

TEST(TilePuzzle, ATapTurnsOneTileAQuarterClockwiseRaisedAboveItsNeighboursAndTheLastSolvingTapEndsTheTask) {
    Tiles board;
    TilePuzzleController* work = board.Open("rotate_puzzle_1", 46);
    const auto& tiles = work->Tiles();
    const std::vector<int> taps = board.Taps();
    // With only one turned tile the first tap could already solve the board, and the rest of the
    // test would have nothing left to tap.
    ASSERT_GT(std::count_if(taps.begin(), taps.end(), [](int k) { return k > 0; }), 1) << "a board with more than one tile turned";
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_TRUE(SameAngle(Tiles::Angle(tiles[i]), static_cast<float>(work->Angles()[i]))) << "shown as stored";

    // Mid-turn the tile is above the others and the turn goes clockwise.
    const size_t turned = static_cast<size_t>(std::find_if(taps.begin(), taps.end(), [](int k) { return k > 0; }) - taps.begin());
    const float before = Tiles::Angle(tiles[turned]);
    // Sends the tap without waiting for the move to end, because the next checks look at the tile
    // in the middle of its turn.
    board.TapNode(tiles[turned]->GetNode());
    board.engine.Step(6);
    EXPECT_EQ(tiles[turned]->SortingOrder(), 1);
    for (size_t i = 0; i < tiles.size(); ++i)
        if (i != turned) {
            EXPECT_EQ(tiles[i]->SortingOrder(), 0);
        }
    // Adding two full turns keeps the value positive before the remainder is taken. A clockwise
    // turn of 30 degrees so far gives 330, the same turn counter-clockwise gives 30, and a tile
    // that has not moved gives 0 and fails too.
    float moved = std::fmod(Tiles::Angle(tiles[turned]) - before + 720.0f, 360.0f);
    EXPECT_GT(moved, 270.0f) << "a small step clockwise, not counter-clockwise";
    EXPECT_TRUE(board.UntilFree());
    EXPECT_EQ(tiles[turned]->SortingOrder(), 0);
    EXPECT_TRUE(SameAngle(Tiles::Angle(tiles[turned]), before - 90.0f));
    // One tap fewer is needed now, read from the angle the tile came to rest at.
    EXPECT_EQ(board.Taps()[turned], taps[turned] - 1);
    EXPECT_EQ(work->UnsolvingMoves(), 1);

    // The rest of the solving taps; only the last ends the task, with no miss.
    std::vector<Platform::Node*> rest = TilePuzzleFinder::SolvingTaps(board.task);
    ASSERT_FALSE(rest.empty());
    // Stops one short of the end, so that the board can be checked as unanswered just before it is
    // solved.
    for (size_t k = 0; k + 1 < rest.size(); ++k) {
        board.TapNode(rest[k]);
        EXPECT_TRUE(board.UntilFree());
    }
    EXPECT_TRUE(board.host->answers.empty());
    const int unsolving = work->UnsolvingMoves();
    // The last tap is waited out by the answer it brings and not by the end of a move, since it
    // finishes the task.
    board.TapNode(rest.back());
    EXPECT_TRUE(board.UntilAnswers(1, 600));
    // Exactly one entry, and a right one: a miss recorded at any earlier tap would show up here as
    // well.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(work->UnsolvingMoves(), unsolving) << "the solving tap is not counted";
    for (SpriteButton* tile : tiles) EXPECT_TRUE(SameAngle(Tiles::Angle(tile), 0.0f));
}

TEST(TilePuzzle, AnUprightTileGoesFullCircleInFourTapsAndTheRetryButtonPopsInOnceAtItsCount) {
    Tiles board;
    TilePuzzleController* work = board.Open("rotate_puzzle_1", 1);
    const auto& tiles = work->Tiles();
    const std::vector<int> start = board.Taps();
    // If no tile is upright the search ends at the list's size, and the assert below stops the
    // test before that index is used.
    const size_t upright = static_cast<size_t>(std::find(start.begin(), start.end(), 0) - start.begin());
    ASSERT_LT(upright, tiles.size());
    const int count = work->RetryButtonCount();
    // At least four, so that the tile has gone once round by the time the button comes in.
    ASSERT_GE(count, 4);
    // Goes three taps past the count, to see that the button stays and that the moves are still
    // counted.
    for (int k = 1; k <= count + 3; ++k) {
        SCOPED_TRACE(k);
        // The tile tapped is one that was right from the start. The turned tiles are left alone,
        // so the board stays unsolved even when this one comes round to upright.
        board.Tap(tiles[upright]);
        // Taps left after k taps: the first leaves 3, the fourth leaves 0 and the fifth leaves 3
        // again.
        EXPECT_EQ(board.Taps()[upright], (4 - k % 4) % 4) << "a quarter clockwise each tap";
        EXPECT_EQ(work->UnsolvingMoves(), k);
        // Gives the button time to grow to its size, as Shown reads the scale at this moment.
        board.engine.Step(30);
        EXPECT_EQ(Tiles::Shown(work->RetryButton()), k >= count) << "pops in at its count, stays after";
    }
    EXPECT_TRUE(board.host->answers.empty()) << "no move is a miss";

    // Retry puts every tile back at once and keeps the count and the button.
    work->Retry();
    // Read with no step in between, so a retry that moved the tiles gradually would fail.
    EXPECT_EQ(board.Taps(), start);
    EXPECT_EQ(work->UnsolvingMoves(), count + 3);
    EXPECT_TRUE(Tiles::Shown(work->RetryButton()));
    // Solving still takes the taps it took at the start.
    int needed = 0;
    for (int k : start) needed += k;
    // The list has one entry for each tap, so its length must equal the sum of the taps the tiles
    // needed when the board opened.
    EXPECT_EQ(static_cast<int>(TilePuzzleFinder::SolvingTaps(board.task).size()), needed);
}

TEST(TilePuzzle, ASecondTapOnTheMarkedTileUnmarksItAndTheTwoSwappedTilesSolveTheBoardInEitherOrder) {
    // Each order gets a fresh board with the same seed, and so the same scramble.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "second tile first" : "first tile first");
        Tiles board;
        TilePuzzleController* work = board.Open("switch_puzzle_1", 1);
        const auto& tiles = work->Tiles();
        std::vector<size_t> out;
        const std::vector<int> cells = board.Cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != static_cast<int>(i)) out.push_back(i);
        ASSERT_EQ(out.size(), 2u) << "one scramble swap";
        // Tile out[0] stands in the cell of tile out[1]. With a single scramble swap the reverse
        // holds too, so exchanging these two solves the board.
        ASSERT_EQ(cells[out[0]], static_cast<int>(out[1]));

        // The frame marks the tapped tile at half the tile size; the same tile again hides it, no swap.
        board.Tap(tiles[out[0]]);
        Platform::SpriteRenderer* frame = work->SelectedFrame();
        ASSERT_TRUE(frame->GetNode()->ActiveSelf());
        // Only x and y are compared, leaving the frame free to lie at another depth than the tile.
        EXPECT_LT(glm::distance(glm::vec2(frame->GetNode()->LocalPosition()), glm::vec2(tiles[out[0]]->localPosition())), 1e-3f);
        EXPECT_LT(glm::distance(frame->size(), 0.5f * work->TileSize()), 1e-3f);
        board.Tap(tiles[out[0]]);
        EXPECT_FALSE(frame->GetNode()->ActiveSelf());
        // No tile has moved: the second tap on the same tile took the mark back instead of
        // swapping.
        EXPECT_EQ(board.Cells(), cells);
        EXPECT_EQ(work->UnsolvingMoves(), 0) << "unmarking is no move";

        // When reversed, out[1] is marked first and out[0] completes the swap, otherwise the other
        // way round.
        board.Tap(tiles[out[reversed ? 1 : 0]]);
        // This swap solves the board, so the test waits for the answer and not for the input to
        // come free.
        board.TapNode(tiles[out[reversed ? 0 : 1]]->GetNode());
        EXPECT_TRUE(board.UntilAnswers(1, 600));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        // Each tile is held against the cell of its own index, which is what solved means for this
        // puzzle.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_LT(glm::distance(glm::vec2(tiles[i]->localPosition()), work->LayoutPositions()[i]), 1e-3f) << "tile " << i << " home";
    }
}

TEST(TilePuzzle, SwappingTilesInPlaceCountsAndRetryPutsTheStartBackAtOnceClearingTheMark) {
    Tiles board;
    TilePuzzleController* work = board.Open("switch_puzzle_1", 1);
    const auto& tiles = work->Tiles();
    const std::vector<int> start = board.Cells();
    // Tiles that already stand in their own cells. Swapping these two back and forth leaves the
    // scrambled pair where it is, so the board cannot be solved by the loop below.
    std::vector<size_t> home;
    for (size_t i = 0; i < start.size(); ++i)
        if (start[i] == static_cast<int>(i)) home.push_back(i);
    ASSERT_EQ(home.size(), 2u);
    const int count = work->RetryButtonCount();
    // At least two, so that the loop sees the button hidden after the first swap before it sees it
    // appear.
    ASSERT_GE(count, 2);
    for (int k = 1; k <= count + 2; ++k) {
        SCOPED_TRACE(k);
        board.Tap(tiles[home[0]]);
        // The first tap only marks a tile. The swap, and with it the count, comes with this second
        // one.
        board.Tap(tiles[home[1]]);
        EXPECT_EQ(work->UnsolvingMoves(), k);
        // An odd number of swaps leaves the two tiles exchanged, an even number puts them back.
        EXPECT_EQ(board.Cells() == start, k % 2 == 0) << "the two tiles out of place and back";
        board.engine.Step(30);
        EXPECT_EQ(Tiles::Shown(work->RetryButton()), k >= count);
    }
    // Holds only when count + 2 is odd, and so needs an odd count in the template. With an even
    // count the tiles would be back where they began and the retry below would have no swap to
    // undo.
    EXPECT_NE(board.Cells(), start);
    EXPECT_TRUE(board.host->answers.empty()) << "no swap is a miss";
    // Leaves one tile marked, so that the retry has a mark to clear as well as tiles to put back.
    board.Tap(tiles[home[0]]);
    ASSERT_TRUE(work->SelectedFrame()->GetNode()->ActiveSelf());
    work->Retry();
    EXPECT_EQ(board.Cells(), start) << "at once, without a tween";
    EXPECT_FALSE(work->SelectedFrame()->GetNode()->ActiveSelf());
    // The frame and the stored selection are checked apart. If the selection outlived the retry,
    // the next tap would swap instead of marking.
    EXPECT_EQ(work->SelectedTile(), -1);
    // The retry takes back the tiles but not the moves, so the button, which depends on the count,
    // stays in view.
    EXPECT_EQ(work->UnsolvingMoves(), count + 2);
    EXPECT_TRUE(Tiles::Shown(work->RetryButton()));
}

}  // namespace
}  // namespace MyProject
