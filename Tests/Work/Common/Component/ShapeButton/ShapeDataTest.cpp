/*
 * Checks a grid of ints stored row by row: how it is read from text, and how it is turned,
 * mirrored and shifted. Fixed arguments are compared with cells worked out by hand. The forms
 * without an argument draw at random, so they are repeated from a fixed seed and the different
 * results collected in sets.
 */
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WisdomFallShape1 {
namespace {

using Cells = std::vector<int>;

TEST(ShapeData, ReadsDigitLinesWhateverTheLineEnds) {
    for (const char* text : {"010\n111\n010", "010\r\n111\r\n010\r\n", "010\n111\n010\n\n", "010\n\n111\n010"}) {
        const ShapeData shape(text);
        EXPECT_EQ(shape.Width(), 3) << text;
        EXPECT_EQ(shape.Height(), 3) << text;
        EXPECT_EQ(shape.List(), (Cells{0, 1, 0, 1, 1, 1, 0, 1, 0})) << text;
    }
    // The x keeps its place as a 0 instead of being dropped, so both lines stay three cells wide.
    const ShapeData colours("12x\n304");
    EXPECT_EQ(colours.List(), (Cells{1, 2, 0, 3, 0, 4})) << "a non-digit counts 0";
    EXPECT_EQ(colours.Count(), 6);
}

TEST(ShapeData, TurnsMirrorsAndShiftsAsTheCellRulesSay) {
    ShapeData corner(2, 2, Cells{1, 0, 0, 0});
    corner.Rotate(1);
    EXPECT_EQ(corner.List(), (Cells{0, 1, 0, 0})) << "(row, col) goes to (col, R - 1 - row)";
    // Together with the turn above this makes 1 + 3 = 4 quarter turns.
    corner.Rotate(3);
    EXPECT_EQ(corner.List(), (Cells{1, 0, 0, 0})) << "four quarter turns are none";

    ShapeData l(3, 3, Cells{1, 0, 0, 1, 0, 0, 1, 1, 0});
    // The full left column (r, 0) goes to (0, 2 - r), the top row, and the foot at (2, 1) goes to
    // (1, 0).
    l.Rotate(1);
    EXPECT_EQ(l.List(), (Cells{1, 1, 1, 1, 0, 0, 0, 0, 0}));

    const ShapeData steps(3, 2, Cells{1, 0, 0, 1, 1, 0});
    EXPECT_EQ(steps.CreateLineSymmetry(), (Cells{0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(steps.List(), (Cells{1, 0, 0, 1, 1, 0})) << "the mirror is a copy";

    ShapeData row(4, 2, Cells{1, 2, 3, 4, 5, 6, 7, 8});
    // In the first row the last cell takes old column (3 + 1) mod 4 = 0, which is the 1.
    row.ShiftHorizontal(1);
    EXPECT_EQ(row.List(), (Cells{2, 3, 4, 1, 6, 7, 8, 5})) << "new (r, c) = old (r, (c + s) mod W)";
    row.ReverseHorizontal();
    EXPECT_EQ(row.List(), (Cells{1, 4, 3, 2, 5, 8, 7, 6}));
    row.ShiftHorizontal(0);
    EXPECT_EQ(row.List(), (Cells{1, 4, 3, 2, 5, 8, 7, 6}));
}

TEST(ShapeData, RandomFormsKeepTheCellsAndAWideGridOnlyTurnsHalfWay) {
    Platform::Engine engine;
    Sorvel::RandomUtils::InitState(7);
    std::set<Cells> turns;
    std::set<Cells> shifts;
    for (int i = 0; i < 80; ++i) {
        // A single marked corner lands in a different cell for each turn, so the size of the set
        // is the number of turns seen.
        ShapeData square(2, 2, Cells{1, 0, 0, 0});
        square.Rotate();
        turns.insert(square.List());
        ShapeData row(3, 1, Cells{1, 0, 0});
        row.ShiftHorizontal();
        shifts.insert(row.List());
        ShapeData wide(3, 2, Cells{1, 2, 3, 4, 5, 6});
        wide.Rotate();
        // A half turn reverses the list and keeps 3 x 2. A quarter turn would need a 2 x 3 grid,
        // which is why Rotate(1) on such a shape throws below.
        EXPECT_TRUE(wide.List() == (Cells{1, 2, 3, 4, 5, 6}) || wide.List() == (Cells{6, 5, 4, 3, 2, 1}));
        EXPECT_EQ(wide.Width(), 3);
    }
    EXPECT_EQ(turns.size(), 4u) << "all four turns, none included";
    EXPECT_EQ(shifts.size(), 3u) << "every shift, 0 included";

    ShapeData untouched(2, 2, Cells{1, 0, 0, 0});
    untouched.RotateIf(false);
    untouched.ShiftHorizontalIf(false);
    untouched.ReverseHorizontalIf(false);
    EXPECT_EQ(untouched.List(), (Cells{1, 0, 0, 0}));
    ShapeData wide(3, 2, Cells{1, 2, 3, 4, 5, 6});
    EXPECT_THROW(wide.Rotate(1), Platform::InvalidOperationException);
    // Three cells can't fill 2 x 2.
    EXPECT_THROW(ShapeData(2, 2, Cells{1, 0, 0}), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject::WisdomFallShape1
