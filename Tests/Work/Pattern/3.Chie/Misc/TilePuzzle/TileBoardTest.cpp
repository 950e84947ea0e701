// The tile puzzles' boards without a scene: how many taps bring a turned tile upright, which tiles a
// task turns, that a scramble never comes out solved, and the two-tap selection of the swap.
#include <algorithm>
#include <set>
#include <vector>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TileBoard.h"

namespace MyProject::TilePuzzle {
namespace {

// Seeds both the sequence helpers' generator and RandomUtils, so a seed named in a failure message
// gives the same board again, whichever of the two a draw uses.
void Seed(int seed) {
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(static_cast<uint64_t>(seed));
    Sorvel::RandomUtils::InitState(seed);
}

TEST(RotateBoard, ATurnedTileIsUprightAfterItsOwnTapsAndNotBefore) {
    struct Case {
        int taps, start;
    };
    // A tap takes away 90 degrees, so a tile that needs k taps starts at 90 * k - 360. With k = 3
    // that is -90, then -180, -270 and upright.
    for (const Case c : {Case{1, -270}, Case{2, -180}, Case{3, -90}}) {
        SCOPED_TRACE(c.taps);
        int angle = RotateBoard::StartAngle(c.taps);
        EXPECT_EQ(angle, c.start);
        // Checks the angle after each tap but the last, which is tested on its own below. With one
        // tap the loop does not run.
        for (int k = 1; k < c.taps; ++k) {
            angle = RotateBoard::Turned(angle);
            EXPECT_NE(angle, 0) << "upright after " << k << " taps";
        }
        EXPECT_EQ(RotateBoard::Turned(angle), 0);
    }
    // An upright tile goes once round, a quarter clockwise each tap, and stays within the four angles.
    int angle = 0;
    // The assignment inside the check carries the angle on to the next round. After -270 the value
    // must wrap to 0, not run on to -360.
    for (int expected : {-90, -180, -270, 0, -90}) EXPECT_EQ(angle = RotateBoard::Turned(angle), expected);
}

TEST(RotateBoard, ATaskTurnsItsCountOfDistinctTilesOrAllOfThemWhenItAsksMore) {
    struct Case {
        int n, turned;
        std::vector<int> taps;
        int expectTurned;
    };
    // The last case asks for nine turned tiles on a board of four and expects all four.
    for (const Case& c : {Case{4, 1, {1, 2, 3}, 1}, Case{4, 3, {2}, 3}, Case{9, 7, {1, 3}, 7}, Case{4, 9, {1, 2, 3}, 4}}) {
        for (int seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.n << " tiles, " << c.turned << " turned, seed " << seed);
            Seed(seed);
            const std::vector<int> angles = RotateBoard::StartAngles(c.n, c.turned, c.taps);
            ASSERT_EQ(static_cast<int>(angles.size()), c.n);
            // A tile may stand upright or at the start angle of one of the listed taps: for {1, 3}
            // that allows 0, -270 and -90.
            std::set<int> allowed{0};
            for (int k : c.taps) allowed.insert(RotateBoard::StartAngle(k));
            for (int a : angles) EXPECT_TRUE(allowed.count(a)) << a;
            // An exact count of turned tiles also shows that they are distinct, since a tile
            // picked twice would leave one too few.
            EXPECT_EQ(std::count_if(angles.begin(), angles.end(), [](int a) { return a != 0; }), c.expectTurned);
            EXPECT_FALSE(RotateBoard::IsSolved(angles));
        }
    }
    // Which tiles are turned moves between tasks.
    std::set<std::vector<int>> boards;
    for (int seed = 0; seed < 20; ++seed) {
        Seed(seed);
        boards.insert(RotateBoard::StartAngles(9, 2, {1, 2, 3}));
    }
    // Twenty seeds may give the same board now and then, so more than ten different ones is
    // enough.
    EXPECT_GT(boards.size(), 10u);
}

TEST(SwitchBoard, AScrambleOfOneToNMinusOneSwapsNeverComesOutSolved) {
    for (int n : {4, 6, 9}) {
        // One less than the tile count is the most swaps the row check accepts: on a 2 by 2 board
        // it passes 3 and refuses 4.
        for (int swaps = 1; swaps < n; ++swaps) {
            for (int seed = 0; seed < 60; ++seed) {
                SCOPED_TRACE(testing::Message() << n << " tiles, " << swaps << " swaps, seed " << seed);
                Seed(seed);
                const std::vector<int> cells = SwitchBoard::Scrambled(n, swaps);
                std::vector<int> sorted = cells;
                std::sort(sorted.begin(), sorted.end());
                // Sorted, the cells must read 0 to n - 1, so no tile is lost or doubled by the
                // swaps.
                for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i) << "every cell holds one tile";
                EXPECT_FALSE(SwitchBoard::IsSolved(cells));
                // The lambda carries its own cell index, which moves on with each element. One
                // swap displaces at most two tiles, hence the limit of twice the swaps.
                const auto misplaced = std::count_if(cells.begin(), cells.end(), [i = 0](int c) mutable { return c != i++; });
                EXPECT_LE(misplaced, 2 * swaps);
            }
        }
    }
}

TEST(SwitchBoard, OneSwapOnTwoByTwoPutsTwoTilesInEachOthersCells) {
    for (int seed = 0; seed < 30; ++seed) {
        Seed(seed);
        const std::vector<int> cells = SwitchBoard::Scrambled(4, 1);
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (cells[i] != i) out.push_back(i);
        ASSERT_EQ(out.size(), 2u) << "seed " << seed;
        // Each of the two cells holds the other's tile. For cells {0, 3, 2, 1}, out is {1, 3},
        // cells[1] is 3 and cells[3] is 1.
        EXPECT_EQ(cells[out[0]], out[1]);
        EXPECT_EQ(cells[out[1]], out[0]);
    }
}

TEST(SwitchBoard, TheSelectionMarksUnmarksAndSwapsInTapOrder) {
    using Tap = SwitchBoard::Selection::Tap;
    SwitchBoard::Selection selection;
    EXPECT_EQ(selection.Selected(), -1);
    EXPECT_EQ(selection.OnTap(2), Tap::Selected);
    EXPECT_EQ(selection.Selected(), 2);
    EXPECT_EQ(selection.OnTap(2), Tap::Unselected) << "the same tile again";
    EXPECT_EQ(selection.Selected(), -1);
    EXPECT_EQ(selection.OnTap(3), Tap::Selected);
    EXPECT_EQ(selection.OnTap(0), Tap::Swap);
    // First and Second still tell which tiles to exchange after the swap, in tap order, although
    // Selected is already back at -1.
    EXPECT_EQ(selection.First(), 3);
    EXPECT_EQ(selection.Second(), 0);
    EXPECT_EQ(selection.Selected(), -1) << "a swap empties the selection";
    EXPECT_EQ(selection.OnTap(0), Tap::Selected);
    selection.Clear();
    EXPECT_EQ(selection.OnTap(0), Tap::Selected) << "cleared, the next tap marks again";
}

}  // namespace
}  // namespace MyProject::TilePuzzle
