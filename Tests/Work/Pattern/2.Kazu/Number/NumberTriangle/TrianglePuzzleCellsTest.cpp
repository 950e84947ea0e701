// What the triangle puzzle's frame takes as the loose pieces turn.
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTrianglePuzzle1/PuzzleCells.h"

namespace MyProject::NumberTriangle::NumberTrianglePuzzle1 {
namespace {

TEST(TrianglePuzzleCells, ATriangleCellTakesOnlyItsOrientationAndFourTurnsComeBack) {
    // Cells 0 to 3 hold one triangle of each orientation and cell 4 is empty, so in each turn
    // exactly one drop is accepted.
    PuzzleCells cells({1, 2, 3, 4, 0});
    std::vector<int> seen;
    for (int turn = 0; turn < 4; ++turn) {
        seen.push_back(cells.Orientation());
        for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(cells.Drop(cell), cells.Cells()[static_cast<size_t>(cell)] == cells.Orientation());
        EXPECT_FALSE(cells.Drop(4)) << "an empty cell";
        cells.Rotate();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(cells.Orientation(), 1);
    EXPECT_EQ(cells.Cells(), (std::vector<int>{1, 2, 3, 4, 0})) << "triangle cells keep their codes";
    // Five cells have the indexes 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(cells.Drop(5), Platform::ArgumentOutOfRangeException);
}

TEST(TrianglePuzzleCells, AFullSquareTakesAnyFirstPieceAndThenOnlyTheOppositeOne) {
    // Starts from each of the four orientations, as an empty square has to accept any of them.
    for (int turns = 0; turns < 4; ++turns) {
        PuzzleCells cells({5});
        for (int t = 0; t < turns; ++t) cells.Rotate();
        const int first = cells.Orientation();
        EXPECT_TRUE(cells.Drop(0)) << "first piece " << first;
        // The square turns into a cell for its missing half: after a piece of orientation 2 it
        // holds 3.
        EXPECT_EQ(cells.Cells()[0], 5 - first);
        // The refusal must leave the cell as it is, or the opposite piece below would no longer
        // fit.
        EXPECT_FALSE(cells.Drop(0)) << "the same orientation again, after " << first;
        // Two quarter turns bring the opposite orientation.
        cells.Rotate();
        // From 2 the two turns pass through 4 to 3, which is 5 - 2.
        cells.Rotate();
        EXPECT_TRUE(cells.Drop(0)) << "the opposite of " << first;
    }
}

}  // namespace
}  // namespace MyProject::NumberTriangle::NumberTrianglePuzzle1
