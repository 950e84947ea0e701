// The block puzzle's board: patterns whose shapes cannot fill the frame exactly are refused naming the
// row, a drop is tried at the nine shifts in order, and picking a block up frees only its own cells.
#include <algorithm>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleBoard.h"

namespace {

using namespace MyProject;
using namespace MyProject::BlockPuzzle::BlockPuzzle1;

// The text mixes a CRLF ending, a blank line and a trailing newline. A height of 3 shows that none
// of them adds a row or a cell.
TEST(BlockPuzzleGrid, ParsesLinesAndTurnsClockwise) {
    const DigitGrid grid = ParseDigitGrid("12\r\n\n34\n56\n", "g");
    EXPECT_EQ(grid.width, 2);
    EXPECT_EQ(grid.height, 3);
    EXPECT_EQ(grid.cells, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ParseDigitGrid("1x", "g").cells, (std::vector<int>{1, 0})) << "a non-digit is empty";

    const DigitGrid once = RotateClockwise(grid, 1);
    EXPECT_EQ(once.width, 3);
    EXPECT_EQ(once.height, 2);
    // Row r of the turned grid is column r of the old one read from the bottom up: column 0 holds
    // 1, 3, 5 and becomes 5, 3, 1.
    EXPECT_EQ(once.cells, (std::vector<int>{5, 3, 1, 6, 4, 2}));
    EXPECT_EQ(RotateClockwise(grid, 4).cells, grid.cells);
    EXPECT_EQ(RotateClockwise(RotateClockwise(grid, 3), 1).cells, grid.cells);
}

// One pattern that must be refused. The fault is only a fragment of the expected message, so the
// rest of the wording can change without breaking the test.
struct BadPattern {
    const char* board;
    std::array<std::string, MAX_BLOCKS> blocks;
    const char* fault;
};

TEST(BlockPuzzlePattern, RefusesPatternsThatCannotBeFinished) {
    // The blank-block case has a lone space as block 2, which counts as blank just like an empty
    // string; blanks after the last block are allowed. In the 3 x 3 case the eight squares match
    // the eight frame cells, but a 2 x 2 square cannot avoid the middle cell wherever it lies, so
    // comparing counts alone would accept it.
    const BadPattern cases[] = {
        {"00\n0", {"11\n1", "", "", ""}, "shorter than the first"},
        {"02\n00", {"11\n11", "", "", ""}, "other than 0 and 1"},
        {"11\n11", {"1", "", "", ""}, "no frame cell"},
        {"00\n00", {"", "", "", ""}, "no block"},
        {"00\n00", {"11", " ", "11", ""}, "block 3 follows a blank"},
        {"00\n00", {"11\n00", "11", "", ""}, "block 1 has an empty edge"},
        {"00\n00", {"11", "1", "", ""}, "do not cover the frame exactly"},        // too few squares
        {"00\n00", {"11", "11", "1", ""}, "do not cover the frame exactly"},      // too many
        {"000\n010\n000", {"11\n11", "11\n11", "", ""}, "do not cover the frame exactly"},  // right count, no fit
        {"00\n00", {"1\n1\n1", "1", "", ""}, "do not cover the frame exactly"},  // taller than the board
    };
    for (const BadPattern& c : cases) {
        try {
            // Parse has to throw here. If it returns, the next line records the failure, and the
            // loop still goes on to the remaining cases.
            BlockPattern::Parse(c.board, c.blocks, "work_block_puzzle_1_pattern 7");
            ADD_FAILURE() << "accepted board " << c.board;
        } catch (const Platform::FormatException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("work_block_puzzle_1_pattern 7"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

TEST(BlockPuzzlePattern, AcceptsAFrameTheShapesTile) {
    // Ten frame cells around two outside ones: a hook along the top, a square and a bar below.
    const BlockPattern pattern = BlockPattern::Parse("1000\n0010\n0000", {"11", "111\n001", "11\n11", ""}, "p");
    ASSERT_EQ(pattern.blocks.size(), 3u);
    // The pattern text marks outside cells with 1, but the parsed board stores them as 9. Empty
    // frame cells stay 0.
    EXPECT_EQ(pattern.board.cells, (std::vector<int>{9, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(TilesExactly(RotateClockwise(pattern.board, 1), {RotateClockwise(pattern.blocks[0], 1),
                                                                 RotateClockwise(pattern.blocks[1], 1), RotateClockwise(pattern.blocks[2], 1)}))
        << "turning the frame and every shape alike keeps the tiling";
}

// Both bars together have the six squares the frame needs, so only the turn flag decides whether
// the same pattern is refused or accepted.
TEST(BlockPuzzlePattern, TurnableShapesMayBeLaidInAnyTurn) {
    // A 3 x 2 frame and two bars of three, the first upright: it fits only lying down.
    const std::array<std::string, MAX_BLOCKS> blocks{"1\n1\n1", "111", "", ""};
    try {
        BlockPattern::Parse("000\n000", blocks, "p 3");
        ADD_FAILURE() << "a bar of three is taller than the frame unturned";
    } catch (const Platform::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("p 3: the blocks do not cover"), std::string::npos) << e.what();
    }
    const BlockPattern pattern = BlockPattern::Parse("000\n000", blocks, "p 3", true);
    const auto tiling = Solve(pattern.board, pattern.blocks, true);
    ASSERT_TRUE(tiling.has_value());
    ASSERT_EQ(tiling->turns.size(), 2u);
    // One or three quarter turns both lay the bar flat, so the test asks for an odd number and
    // leaves the solver free to pick either.
    EXPECT_EQ(tiling->turns[0] % 2, 1) << "the upright bar lies down";
    EXPECT_EQ(tiling->turns[1], 0) << "the lying bar needs no turn";
    // Laid in the turns found, the shapes tile the frame unturned: the solver's turns are the screen's.
    EXPECT_TRUE(TilesExactly(pattern.board, {RotateClockwise(pattern.blocks[0], tiling->turns[0]), RotateClockwise(pattern.blocks[1], tiling->turns[1])}));
    // The solved cells hold block numbers counted from 1, so the value 2 stands for the second bar
    // and must appear once for each of its three squares.
    EXPECT_EQ(std::count(tiling->cells.begin(), tiling->cells.end(), 2), 3);

    try {
        // The count matches again, 3 + 3 for six cells. The bar can only lie along one row, which
        // leaves a straight row of three where no turn of the corner fits.
        BlockPattern::Parse("000\n000", {"111", "11\n01", "", ""}, "p 4", true);
        ADD_FAILURE() << "a bar of three and a corner cannot fill three by two";
    } catch (const Platform::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("p 4: the blocks, turned or not, do not cover"), std::string::npos) << e.what();
    }
}

// A 3 x 2 board of unit slots centred on the origin: slot (c, r) is at (c - 1, 0.5 - r).
//   0 0 9
//   0 0 0
BlockBoard SmallBoard() {
    // ParseDigitGrid is called directly here, without BlockPattern::Parse, so the outside cell is
    // written as the stored value 9 and not as the 1 of a pattern text.
    BlockBoard board;
    board.Setup(ParseDigitGrid("009\n000", "b"), 1.0f, {0.0f, 0.0f});
    return board;
}

// Slots are numbered row by row from the top left. For (1.2, -0.6) the nearest column is 2 and the
// nearest row is 1, giving 1 * 3 + 2 = 5. The board reaches half a slot beyond the outer centres,
// to x = ±1.5 and y = ±1, so -1.6 and 1.1 fall off it and give -1.
TEST(BlockPuzzleBoard, MapsWorldPositionsToSlots) {
    const BlockBoard board = SmallBoard();
    EXPECT_EQ(board.SlotIndex({-1.0f, 0.5f}), 0);
    EXPECT_EQ(board.SlotIndex({1.2f, -0.6f}), 5);
    EXPECT_EQ(board.SlotIndex({-1.6f, 0.0f}), -1);
    EXPECT_EQ(board.SlotIndex({0.0f, 1.1f}), -1);
    EXPECT_EQ(board.SlotPosition(4), glm::vec2(0.0f, -0.5f));

    BlockBoard shifted;
    // Two slots of size 2 centred on x = 10 have their centres at 9 and 11, which checks that both
    // the slot size and the centre are used.
    shifted.Setup(ParseDigitGrid("00", "b"), 2.0f, {10.0f, 0.0f});
    EXPECT_EQ(shifted.SlotIndex({9.0f, 0.0f}), 0);
    EXPECT_EQ(shifted.SlotPosition(1), glm::vec2(11.0f, 0.0f));
}

TEST(BlockPuzzleBoard, TriesTheNineShiftsInOrder) {
    struct Case {
        std::vector<glm::vec2> pieces;
        std::optional<glm::vec2> shift;
        const char* why;
    };
    // Several cases would fit at more than one shift, and that is what pins the order. The second
    // could also go straight down, so left must be tried earlier; the block off the left edge
    // could also go up-right, so plain right must come earlier. For the square at (2, 0.5), left
    // lands on the outside cell and up-left leaves the board, so down-left is what remains.
    const Case cases[] = {
        {{{-1, 0.5f}, {0, 0.5f}}, glm::vec2(0, 0), "fits where dropped"},
        {{{0, 0.5f}, {1, 0.5f}}, glm::vec2(-1, 0), "the right square is outside the frame: left first"},
        {{{-1, -1.5f}, {0, -1.5f}}, glm::vec2(0, 1), "below the board: up"},
        {{{-2, -0.5f}}, glm::vec2(1, 0), "off the left edge: right"},
        {{{0, 1.5f}}, glm::vec2(0, -1), "above the board: down"},
        {{{2, 0.5f}}, glm::vec2(-1, -1), "off the right edge beside the outside cell: down-left"},
        {{{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}}, glm::vec2(0, -1), "a bar of three over the outside cell: down"},
        {{{-2, 0.5f}, {-1, 0.5f}, {0, 0.5f}, {1, 0.5f}}, std::nullopt, "a bar of four is wider than the board"},
        {{{3, 3}}, std::nullopt, "far off the board"},
    };
    const BlockBoard board = SmallBoard();
    for (const Case& c : cases) EXPECT_EQ(board.CanPlace(c.pieces), c.shift) << c.why;
}

// Place returns whether the frame is now full, not whether the drop succeeded, so the false
// results here are normal drops that leave cells open.
TEST(BlockPuzzleBoard, PlacingFillsAndPickingUpFreesOnlyThatBlock) {
    BlockBoard board = SmallBoard();
    EXPECT_FALSE(board.Place(1, {{-1, 0.5f}, {0, 0.5f}}, {0, 0}));
    // Cells 0 and 1 are taken by block 1. From cell 0, left and up leave the board and right is
    // covered, so the free cell below is the answer.
    EXPECT_EQ(board.CanPlace({{-1, 0.5f}}), glm::vec2(0, -1)) << "a covered cell counts as occupied";
    EXPECT_FALSE(board.Place(2, {{-1, -0.5f}, {0, -0.5f}}, {0, 0}));
    board.Remove(1);
    // Only the cells holding 1 go back to 0. The outside 9 and the cells of block 2 must survive,
    // or a picked-up block would open places that are not free.
    EXPECT_EQ(board.Cells().cells, (std::vector<int>{0, 0, 9, 2, 2, 0}));
    EXPECT_FALSE(board.Place(1, {{-1.4f, 0.3f}, {-0.4f, 0.3f}}, {0, 0})) << "a square anywhere in its slot takes it";
    // The point (0.6, -0.9) is nearest to column 2, row 1, which is cell 5. The outside cell keeps
    // its 9 and does not stop the frame from counting as full.
    EXPECT_TRUE(board.Place(3, {{0.6f, -0.9f}}, {0, 0})) << "the last empty cell completes the frame";
    EXPECT_EQ(board.Cells().cells, (std::vector<int>{1, 1, 9, 2, 2, 3}));
}

}  // namespace
