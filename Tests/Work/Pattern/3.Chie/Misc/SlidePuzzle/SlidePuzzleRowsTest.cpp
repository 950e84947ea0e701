// The slide puzzle's rows without a screen: arrangement texts read leniently, goal shapes that ignore
// labels, the label-pairing comparison, the fewest slides between two boards, the load check that
// refuses rows the screen could not play, and the pattern picker's goal-shape memory.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Master/Generated/Scripts/Runtime/WorkSlidePuzzle1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/Common/SlidePuzzleUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Controller.h"

namespace MyProject::SlidePuzzle {
namespace {

using Cells = std::vector<int>;
using SlidePuzzleUtils::Move;

// Cells run row by row, two to a row: index 0 is the top left cell, 1 the top right and 5 the
// bottom right.
TEST(SlidePuzzleRows, ArrangementTextsAreReadFromTheirLastThreeLinesTwoCharactersEach) {
    struct Case {
        const char* what;
        std::string text;
        Cells cells;
    };
    // Rows are matched from the bottom of the board. With only "12" and "34", 3 and 4 fill indexes
    // 4 and 5, 1 and 2 fill indexes 2 and 3, and the top row stays 0. Blank lines do not count as
    // one of the three, so the text with gaps still gives three full rows.
    const Case cases[]{
        {"three lines", "12\n03\n45", {1, 2, 0, 3, 4, 5}},
        {"five lines: the last three", "99\n88\n12\n03\n45", {1, 2, 0, 3, 4, 5}},
        {"two lines leave the top row empty", "12\n34", {0, 0, 1, 2, 3, 4}},
        {"a line of one character leaves its right cell empty", "1\n23\n45", {1, 0, 2, 3, 4, 5}},
        {"characters after the second are not read", "123\n456\n789", {1, 2, 4, 5, 7, 8}},
        {"a space or a letter reads 0", " 1\na2\n3-", {0, 1, 0, 2, 3, 0}},
        {"CR LF breaks read like LF", "12\r\n03\r\n45", {1, 2, 0, 3, 4, 5}},
        {"blank lines between rows are skipped", "12\n\n03\n\r\n45\n", {1, 2, 0, 3, 4, 5}},
        {"an empty text is an empty board", "", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(WorkSlidePuzzle1PatternMaster::Split(c.text), c.cells) << c.what;
}

TEST(SlidePuzzleRows, TheGoalShapeTurnsEveryLabelIntoOneAndTheRowKeepsItsParsedCells) {
    // The arguments are the id, the grade, the start text and the goal text. The two rows differ
    // only in the labels at the goal, so a difference between their shapes could only come from a
    // label leaking through.
    const WorkSlidePuzzle1PatternMaster a(1, 1, "10\n02\n00", "12\n03\n45");
    const WorkSlidePuzzle1PatternMaster b(2, 1, "10\n02\n00", "21\n03\n54");
    // Every non-zero character becomes 1 and 0 stays: "12", "03", "45" gives "11", "01", "11".
    EXPECT_EQ(a.CorrectFrame(), "11\n01\n11");
    EXPECT_EQ(a.CorrectFrame(), b.CorrectFrame()) << "the same cells filled whatever the labels";
    EXPECT_EQ(a.SplitStartCells(), (Cells{1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(a.SplitCorrectCells(), (Cells{1, 2, 0, 3, 4, 5}));
}

// The pairing runs one way, so the order of the arguments matters: each label of the first board
// must keep a single partner in the second, but two labels may share a partner.
TEST(SlidePuzzleRows, IsSamePairsLabelsFromTheFirstBoardToTheSecond) {
    struct Case {
        const char* what;
        Cells a, b;
        bool same;
    };
    // In the third case label 1 meets 1 at index 0 and then 2 at index 2, which breaks the
    // pairing. In the fourth, 1 pairs with 3 and 2 pairs with 3, and neither label changes its
    // partner.
    const Case cases[]{
        {"labels 1 and 2 swapped everywhere", {1, 2, 0, 1, 2, 0}, {2, 1, 0, 2, 1, 0}, true},
        {"a cell empty in one and filled in the other", {1, 2, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0}, false},
        {"one label paired with two", {1, 0, 1, 0, 0, 0}, {1, 0, 2, 0, 0, 0}, false},
        {"two labels of the first may pair with one of the second", {1, 2, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0}, true},
        {"both empty", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SlidePuzzleUtils::IsSame(c.a, c.b), c.same) << c.what;
}

// The moves, played out on the board, must end on the goal and each slide into an empty neighbour.
Cells Played(Cells board, const std::vector<Move>& moves) {
    // Each move is judged on the board as the earlier moves left it, so the order of the list
    // counts. The board is a copy, and the caller's start cells stay as they were.
    for (const auto& [from, to] : moves) {
        const auto near = SlidePuzzleUtils::Neighbours(from);
        EXPECT_NE(std::find(near.begin(), near.end(), to), near.end()) << from << " to " << to << " is not one stretch of track";
        EXPECT_NE(board[static_cast<size_t>(from)], 0) << "no block on " << from;
        EXPECT_EQ(board[static_cast<size_t>(to)], 0) << to << " is taken";
        // With the target empty, the swap carries the label over and leaves 0 behind on the cell
        // it came from.
        std::swap(board[static_cast<size_t>(from)], board[static_cast<size_t>(to)]);
    }
    return board;
}

TEST(SlidePuzzleRows, SolveFindsTheFewestSlidesAndKnowsWhenThereAreNone) {
    struct Case {
        const char* what;
        Cells start, goal;
        int slides;  // -1: none reach it
    };
    // The swap of two blocks takes four slides, for example 0 to 2, 1 to 0, 2 to 3, 3 to 1: block
    // 1 steps down out of the way, block 2 crosses, and block 1 comes back up on the other side.
    const Case cases[]{
        {"already there", {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0},
        {"one slide across", {1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 1},
        {"down two rows", {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, 2},
        {"two blocks swap round a free cell", {1, 2, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, 4},
        {"blocks of one label are interchangeable", {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, 0},
        {"a full board cannot move", {1, 2, 3, 4, 5, 6}, {2, 1, 3, 4, 5, 6}, -1},
        // Five blocks on six cells: half the orders cannot be reached.
        {"an odd order of five blocks", {1, 2, 3, 4, 5, 0}, {2, 1, 3, 4, 5, 0}, -1},
    };
    for (const Case& c : cases) {
        const std::vector<Move> moves = SlidePuzzleUtils::Solve(c.start, c.goal);
        // Zero slides is a valid answer for a board already solved, so an unreachable goal is
        // asked about through IsUnsolvable and not read from the length of the list.
        if (c.slides < 0) {
            EXPECT_TRUE(SlidePuzzleUtils::IsUnsolvable(moves)) << c.what;
            continue;
        }
        // The length shows that no shorter way was missed, and playing the moves shows that they
        // are legal and end on the goal. Neither check covers the other.
        EXPECT_EQ(static_cast<int>(moves.size()), c.slides) << c.what;
        EXPECT_EQ(Played(c.start, moves), c.goal) << c.what;
    }
}

TEST(SlidePuzzleRows, TheLoadCheckRefusesRowsTheScreenCouldNotPlayAndNamesThem) {
    using Tasks = std::vector<WorkSlidePuzzle1Master>;
    using Patterns = std::vector<WorkSlidePuzzle1PatternMaster>;
    const std::vector<CommonSpriteColorType> twoColours{CommonSpriteColorType::RED, CommonSpriteColorType::BLUE};
    // This task lists no colours of its own and still passes with labels 1 and 2, while a task
    // listing only RED is refused below. An empty list is therefore not counted as too few
    // colours.
    const Tasks oneTask{WorkSlidePuzzle1Master(1, 1, {})};
    const Patterns good{WorkSlidePuzzle1PatternMaster(7, 1, "12\n00\n00", "00\n00\n21")};
    // The plain row has to pass first, so that each refusal below can be put down to the one thing
    // its case changes.
    EXPECT_NO_THROW(SlidePuzzleUtils::Check("tasks", oneTask, "patterns", good, twoColours));
    // Texts are taken as the parser reads them: a missing top line is empty, a letter or a third character
    // reads as 0, earlier lines are not read.
    const Patterns loose{WorkSlidePuzzle1PatternMaster(8, 1, "12\n00", "00\n00\n21"), WorkSlidePuzzle1PatternMaster(9, 1, "1a\n00\n00", "00\n00\n10"),
                         WorkSlidePuzzle1PatternMaster(14, 1, "99\n\n12\n009\n00", "00\n00\n21")};
    // Pattern 14 reads as "12", "00", "00": the blank line is skipped, "99" lies above the last
    // three lines, and the 9 in "009" is a third character.
    EXPECT_NO_THROW(SlidePuzzleUtils::Check("tasks", oneTask, "patterns", loose, twoColours));
    struct Case {
        const char* what;
        Tasks tasks;
        Patterns patterns;
        const char* named;
    };
    // Pattern 13 swaps labels 1 and 2 with five blocks and one free cell, an order no run of
    // slides reaches. Pattern 12 has no free cell at all.
    const Case cases[]{
        {"a grade without patterns", {WorkSlidePuzzle1Master(3, 2, {})}, good, "task id 3"},
        {"fewer colours than labels", {WorkSlidePuzzle1Master(4, 1, {CommonSpriteColorType::RED})}, good, "task id 4"},
        {"the colour NONE", {WorkSlidePuzzle1Master(5, 1, {CommonSpriteColorType::NONE, CommonSpriteColorType::RED})}, good, "task id 5"},
        {"other blocks at the goal", oneTask, {WorkSlidePuzzle1PatternMaster(10, 1, "12\n00\n00", "00\n00\n11")}, "pattern id 10"},
        {"solved at the start", oneTask, {WorkSlidePuzzle1PatternMaster(11, 1, "12\n00\n00", "12\n00\n00")}, "pattern id 11"},
        {"a full board", oneTask, {WorkSlidePuzzle1PatternMaster(12, 1, "12\n12\n12", "21\n12\n12")}, "pattern id 12"},
        {"a goal out of reach", {WorkSlidePuzzle1Master(1, 1, {})}, {WorkSlidePuzzle1PatternMaster(13, 1, "12\n34\n50", "21\n34\n50")}, "pattern id 13"},
    };
    for (const Case& c : cases) {
        try {
            SlidePuzzleUtils::Check("tasks", c.tasks, "patterns", c.patterns, twoColours);
            // Reached only when Check returns without throwing.
            ADD_FAILURE() << c.what << " was taken";
        } catch (const MasterDataException& e) {
            // The message must name the row at fault, so a refusal for some other row does not
            // pass.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(SlidePuzzleRows, PatternsOfAUsedGoalShapeWaitUntilEveryShapeOfTheGradeWasShown) {
    // Patterns 1 and 2 share a goal shape with other labels; 3 has its own; 4 is of another grade.
    const std::vector<WorkSlidePuzzle1PatternMaster> patterns{
        WorkSlidePuzzle1PatternMaster(1, 1, "12\n00\n00", "00\n00\n12"), WorkSlidePuzzle1PatternMaster(2, 1, "12\n00\n00", "00\n00\n21"),
        WorkSlidePuzzle1PatternMaster(3, 1, "12\n00\n00", "00\n12\n00"), WorkSlidePuzzle1PatternMaster(4, 2, "12\n00\n00", "00\n00\n12")};
    using SlidePuzzle1::SlidePuzzle1Controller;
    // GetPatternIds may change this list, so the calls below build on each other and their order
    // matters.
    std::vector<std::string> used;
    EXPECT_EQ(SlidePuzzle1Controller::GetPatternIds(patterns, 1, used), (std::vector<int>{1, 2, 3}));
    // The frame of pattern 2 is "00", "00", "11", which is also the frame of pattern 1, so both
    // drop out together.
    used.push_back(patterns[1].CorrectFrame());
    EXPECT_EQ(SlidePuzzle1Controller::GetPatternIds(patterns, 1, used), (std::vector<int>{3})) << "one goal shape, whatever its labels";
    used.push_back(patterns[2].CorrectFrame());
    used.push_back("frame of another grade");
    // Both shapes of grade 1 are now used. Instead of returning nothing, the call empties the
    // memory and offers the whole grade again.
    EXPECT_EQ(SlidePuzzle1Controller::GetPatternIds(patterns, 1, used), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(used.empty()) << "frames of other grades go too";
    // A grade without patterns gives an empty list even after the memory has been cleared.
    EXPECT_TRUE(SlidePuzzle1Controller::GetPatternIds(patterns, 9, used).empty());
}

}  // namespace
}  // namespace MyProject::SlidePuzzle
