// The area works' shapes, rows and counts: the grid generator over grid sizes and shape sizes, its
// bounded retry, the row checks and the shipped rows, the layout of one shape and the colour verdicts.
#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Master/Generated/Scripts/Runtime/WorkNumberAreaMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/NumberAreaTwoColors/NumberAreaTwoColorsController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/NumberAreaTwoShapes/NumberAreaTwoShapesController.h"

namespace MyProject::NumberArea {
namespace {

// Filled squares reachable from the first one through edge neighbours.
int FilledPiece(const std::vector<int>& cells, int column, int row) {
    // The cells run row by row, so index i is row i / column and column i % column. The first
    // filled square seeds a breadth-first walk, and a grid with none gives 0.
    const auto first = std::find(cells.begin(), cells.end(), GridGenerator::FILL_INDEX);
    if (first == cells.end()) return 0;
    std::vector<bool> seen(cells.size(), false);
    std::deque<int> queue{static_cast<int>(first - cells.begin())};
    seen[static_cast<size_t>(queue.front())] = true;
    int count = 0;
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        ++count;
        for (const auto& [dr, dc] : GridGenerator::DIRECTIONS) {
            const int r = i / column + dr, c = i % column + dc;
            // Row and column are tested apart, because an index test alone would let a step wrap
            // around: in 3 columns a step right from index 2 gives column 3, which would read as
            // index 3, the start of the next row.
            if (r < 0 || r >= row || c < 0 || c >= column) continue;
            const size_t next = static_cast<size_t>(r * column + c);
            // A square is marked when it is queued, not when it is taken out, so one with two
            // filled neighbours is still counted once.
            if (seen[next] || cells[next] != GridGenerator::FILL_INDEX) continue;
            seen[next] = true;
            queue.push_back(static_cast<int>(next));
        }
    }
    return count;
}

// The shape is one piece when the walk from its first square reaches as many squares as the grid
// holds filled ones. The rest is judged by the generator's own IsEmptyAreaConnected, which the
// next test checks by hand-made grids.
TEST(NumberAreaGrid, EveryShapeIsOnePieceOfItsSizeAndLeavesTheRestInOnePiece) {
    struct Case {
        int column, row, fillCount;
    };
    // One square, one short of the grid, the whole grid, more than the grid, and sizes between.
    const Case cases[] = {{1, 1, 1}, {3, 1, 1}, {3, 1, 2}, {5, 1, 3}, {3, 3, 1}, {3, 3, 4}, {3, 3, 8}, {3, 3, 9}, {3, 3, 12},
                          {4, 3, 6},  {4, 4, 8},  {5, 4, 11}, {5, 5, 13}, {5, 5, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "x" + std::to_string(c.row) + " fill " + std::to_string(c.fillCount));
        const int squares = c.column * c.row;
        // One lucky grid proves little where the result hangs on drawn numbers, so each case is
        // repeated. An ASSERT ends the whole test at the first bad grid, and the trace names its
        // size and fill.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> cells = GridGenerator::Generate(ColumnRowData(c.column, c.row), c.fillCount);
            ASSERT_EQ(static_cast<int>(cells.size()), squares);
            const int filled = static_cast<int>(std::count(cells.begin(), cells.end(), GridGenerator::FILL_INDEX));
            // A fill count past the grid is cut to the grid: 12 on 3 x 3 must give 9 filled
            // squares.
            ASSERT_EQ(filled, std::min(c.fillCount, squares));
            ASSERT_EQ(FilledPiece(cells, c.column, c.row), filled) << "the shape falls apart";
            ASSERT_TRUE(GridGenerator::IsEmptyAreaConnected(cells, c.column, c.row)) << "the rest falls apart";
            // In a single row the rest stays in one piece only if the run touches an end: for 3 x
            // 1 with one square, 1 0 0 and 0 0 1 pass and 0 1 0 does not.
            if (c.row == 1) { ASSERT_TRUE(cells.front() == GridGenerator::FILL_INDEX || cells.back() == GridGenerator::FILL_INDEX) << "a run off both ends"; }
        }
    }
}

TEST(NumberAreaGrid, TheEmptyAreaTestRejectsASplitRowAndARing) {
    struct Case {
        const char* what;
        int column, row;
        std::vector<int> cells;
        bool connected;
    };
    // No empty square and a single one both count as connected. In the 4 x 3 ring the hole at
    // index 5 is cut off from the empty last column (3, 7, 11), so it fails, while the 3 x 3 ring
    // passes because its hole is all the rest there is.
    const Case cases[] = {
        {"no empty square", 2, 2, {1, 1, 1, 1}, true},
        {"one empty square", 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 0}, true},
        {"a run in the middle of a row", 3, 1, {0, 1, 0}, false},
        {"a run at the end of a row", 3, 1, {0, 1, 1}, true},
        {"a ring around an empty square", 4, 3, {1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0}, false},
        {"a ring whose hole is the only empty square", 3, 3, {1, 1, 1, 1, 0, 1, 1, 1, 1}, true},
        {"a ring open to the edge", 3, 3, {1, 1, 1, 1, 0, 0, 1, 1, 1}, true},
        {"a wall across the grid", 3, 3, {0, 1, 0, 0, 1, 0, 0, 1, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GridGenerator::IsEmptyAreaConnected(c.cells, c.column, c.row), c.connected) << c.what;
}

TEST(NumberAreaGrid, AGeneratorThatKeepsMissingFallsBackToTheFirstSquaresInReadingOrder) {
    // Every draw takes the middle: the one square sits in the middle of the row and splits it, every time.
    int draws = 0;
    // With 3 columns and 1 row this draws column 1 and row 0, so each attempt gives 0 1 0, whose
    // two empty squares do not touch. The counter is captured by reference, so calls made through
    // a copy of the lambda are counted too.
    const GridGenerator::Random middle = [&draws](int count) {
        ++draws;
        return count / 2;
    };
    EXPECT_EQ(GridGenerator::Generate(ColumnRowData(3, 1), 1, middle), (std::vector<int>{1, 0, 0}));
    // This has to stand before the second Generate call, which adds to the same counter. The exact
    // number also shows that the retry stops at its limit and that the fallback draws nothing.
    EXPECT_EQ(draws, 2 * GridGenerator::MAX_ATTEMPTS) << "a row and a column draw an attempt";
    // Two squares grown from the middle of a row of five split it too: the first two squares in its place.
    EXPECT_EQ(GridGenerator::Generate(ColumnRowData(5, 1), 2, middle), (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST(NumberAreaGrid, TheBoundingBoxSpansTheFilledSquares) {
    struct Case {
        int column, row;
        std::vector<int> cells;
        int width, height;
    };
    // The box counts from the first to the last filled column and row, wherever the shape lies. In
    // the 4 x 3 case the filled squares span columns 1 to 3 and rows 0 to 1, so the box is 3 x 2,
    // although the box itself has empty corners.
    const Case cases[] = {
        {3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 1},
        {3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 3},
        {4, 3, {0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, 3, 2},
        {3, 4, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1}, 2, 4},
    };
    for (const Case& c : cases) {
        const ColumnRowData box = GridGenerator::GetColumnRow(c.cells, ColumnRowData(c.column, c.row));
        EXPECT_EQ(box.Column(), c.width);
        EXPECT_EQ(box.Row(), c.height);
    }
}

TEST(NumberAreaRows, ARowThatGivesNoTaskIsRejectedNamingTheRow) {
    using Use = NumberAreaRows::Use;
    struct Case {
        const char* what;
        WorkNumberArea1Master row;
        Use use;
        const char* fault;  // a part of the fault, "" for a good row
    };
    // The row's arguments are task id, columns, rows and shape sizes. The last two cases share
    // their data: on 4 x 3 a size of 6 leaves 6 squares in the other colour, a difference of 0,
    // which is a fault when the question is by how much but allowed when it is which is larger.
    const Case cases[] = {
        {"a good row", WorkNumberArea1Master(1, 4, 3, {3, 4, 5}), Use::OneShape, ""},
        {"no columns", WorkNumberArea1Master(2, 0, 3, {1}), Use::OneShape, "without squares"},
        {"no sizes", WorkNumberArea1Master(3, 3, 3, {}), Use::OneShape, "no shape size"},
        {"a size of 0", WorkNumberArea1Master(4, 3, 3, {0, 2}), Use::OneShape, "below 1"},
        {"a size past the grid", WorkNumberArea1Master(5, 3, 3, {2, 10}), Use::OneShape, "more than the grid"},
        {"one size for two different shapes", WorkNumberArea1Master(6, 3, 3, {4, 4}), Use::TwoShapes, "two different"},
        {"two sizes for two shapes", WorkNumberArea1Master(7, 3, 3, {4, 5}), Use::TwoShapes, ""},
        {"half the grid, asked by how much", WorkNumberArea1Master(8, 4, 3, {5, 6}), Use::TwoColoursDifference, "half the grid"},
        {"half the grid, asked which is larger", WorkNumberArea1Master(9, 4, 3, {5, 6}), Use::TwoColours, ""},
    };
    for (const Case& c : cases) {
        const std::string fault = NumberAreaRows::Fault(c.row, c.use);
        // A good row needs its own exact comparison, since searching for an empty string succeeds
        // in any text and would let every fault through.
        if (std::string(c.fault).empty()) EXPECT_EQ(fault, "") << c.what;
        else EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
    // The good row comes first so that the message has to point at the second: index 1 counted
    // from 0, and task id 12, which differs from the index so the two cannot be mixed up.
    const std::vector<WorkNumberArea1Master> rows{WorkNumberArea1Master(1, 3, 3, {2}), WorkNumberArea1Master(12, 3, 3, {0})};
    try {
        NumberAreaRows::Check("Master/x", rows, Use::OneShape);
        // Reached only if Check returns without throwing. FAIL records the failure and returns
        // from the test, so the handler below does not see it.
        FAIL() << "a size of 0 passed";
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/x: row 1 (task id 12)"), std::string::npos) << e.what();
    }
}

// Picks the rule set a shipped row is checked by. The two-colour kind splits by its question,
// because only the difference question forbids half the grid; a kind not named here is checked as
// one shape.
NumberAreaRows::Use UseOf(const WorkRow& row) {
    if (row.Kind().name == "NumberAreaTwoShapes") return NumberAreaRows::Use::TwoShapes;
    if (row.Kind().name == "NumberAreaTwoColors") return row.Is("question", "difference") ? NumberAreaRows::Use::TwoColoursDifference : NumberAreaRows::Use::TwoColours;
    return NumberAreaRows::Use::OneShape;
}

TEST(NumberAreaContent, EveryShippedTaskRowPassesItsWorksCheckAndEveryTaskHasARow) {
    int works = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        // Searching backwards from position 0 can match only at the start, so this keeps the ids
        // that begin with the prefix.
        if (row.Id().rfind("number_area_", 0) != 0) continue;
        SCOPED_TRACE(row.Id());
        ++works;
        const TestSupport::ShippedWorkRow shipped(row.Id());
        const auto table = WorkNumberArea1Master::LoadTableObject(row.TablePath("tasks"));
        EXPECT_NO_THROW(NumberAreaRows::Check(row.TablePath("tasks"), table->All(), UseOf(row)));
        // A set, so a task id that occurs in several rows counts once. The loop below asks that 1
        // to 50 are all present; further ids are allowed.
        std::set<int> ids;
        for (const WorkNumberArea1Master& task : table->All()) {
            ids.insert(task.TaskId());
            // A count reaches the grid's squares at most and the buttons offer two past it: all are numbers with a voice.
            EXPECT_LE(task.TableColumn() * task.TableRow() + 2, 100) << "task " << task.TaskId();
        }
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
    }
    // Without this count the test would pass with nothing checked if no id matched the prefix. It
    // has to change when an area work is added or removed.
    EXPECT_EQ(works, 7);
}

TEST(NumberAreaShape, TheShapeIsCentredOnItsParentListedInReadingOrderAndTheRestIsHidden) {
    struct Case {
        const char* what;
        std::vector<int> cells;  // 3 columns
        std::vector<size_t> shown;
    };
    // Both shapes lie off the middle of their 3 x 2 grid, so centring on the grid instead of on
    // the shape would show. The L fills columns 1 to 2 and rows 0 to 1, at indices 1, 2 and 4.
    const Case cases[] = {{"the last square alone", {0, 0, 0, 0, 0, 1}, {5}},
                          // Grown from the bottom square upwards, still listed top row first.
                          {"an L of three", {0, 1, 1, 0, 1, 0}, {1, 2, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Engine engine;
        Platform::Node* root = Platform::Node::Create("Root");
        Platform::Node* scale = Platform::Node::Create("Scale", root);
        Platform::Node* source = Platform::Node::Create("CellSource", scale);
        source->AddComponent<Platform::SpriteRenderer>();
        auto* marker = source->AddComponent<SetColorComponent>();
        Platform::Node::Create("Number", source)->AddComponent<CorrectNumberEffect>();
        // The source is switched off before Setup, so the filled squares checked below must have
        // been switched on by Setup itself.
        source->SetActive(false);

        const NumberAreaShape::Shape shape = NumberAreaShape::Setup(marker, scale, 1.5f, 3, c.cells, 0.5f, CommonSpriteColorType::RED);
        ASSERT_EQ(shape.cells.size(), c.cells.size());
        ASSERT_EQ(shape.visibleCells.size(), c.shown.size());
        // The limits start inside out, so the first shown square sets all four.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_EQ(shape.visibleCells[k], shape.cells[c.shown[k]]) << k;
            const glm::vec3 at = shape.visibleCells[k]->GetNode()->LocalPosition();
            left = std::min(left, at.x), right = std::max(right, at.x), bottom = std::min(bottom, at.y), top = std::max(top, at.y);
        }
        // It is the middle of the outermost squares that must lie at 0, not the average of all
        // squares; for the L of three these differ.
        EXPECT_NEAR((left + right) / 2, 0.0f, 1e-5f);
        EXPECT_NEAR((bottom + top) / 2, 0.0f, 1e-5f);
        for (size_t i = 0; i < shape.cells.size(); ++i)
            EXPECT_EQ(shape.cells[i]->GetNode()->ActiveSelf(), c.cells[i] == GridGenerator::FILL_INDEX) << i;
        EXPECT_FLOAT_EQ(scale->LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(scale->LocalScale().y, 0.5f);
        for (CorrectNumberEffect* effect : NumberAreaShape::Effects(shape.visibleCells)) EXPECT_NE(effect, nullptr) << "the hidden number under a square";
    }
}

TEST(NumberAreaVerdicts, TheLargerColourAndTheCompactBlock) {
    using Colours = NumberAreaTwoColorsController;
    // A 4 x 3 grid with a shape of 5: 7 and 5, colour 0 the larger; the shape larger; equal counts both 0.
    const std::vector<int> grid{1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Colours::ColourCounts(grid), (std::vector<int>{7, 5}));
    EXPECT_EQ(Colours::LargerAndSmaller({7, 5}), (std::pair<int, int>{0, 1}));
    EXPECT_EQ(Colours::LargerAndSmaller({4, 8}), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Colours::LargerAndSmaller({6, 6}), (std::pair<int, int>{0, 0}));

    // The block of the larger shape: the rounded root of its size in columns, rows downwards.
    struct Case {
        int maxNumber, columns, rows;
    };
    // For 7 the root 2.65 rounds to 3 columns, and the 3 rows hold 3, 3 and 1; for 6 the root 2.45
    // rounds to 2 columns and 3 rows; for 13 the root 3.61 gives 4 columns, the last row holding a
    // single square.
    for (const Case& c : {Case{6, 2, 3}, Case{7, 3, 3}, Case{1, 1, 1}, Case{12, 3, 4}, Case{13, 4, 4}}) {
        const std::vector<glm::vec2> block = NumberAreaTwoShapesController::BlockPositions(c.maxNumber, 1.5f);
        ASSERT_EQ(static_cast<int>(block.size()), c.maxNumber);
        std::set<float> xs, ys;
        // The sets compare floats exactly, so squares of one column must get the very same x and
        // those of one row the same y. A short last row has to keep to the columns above it: one
        // square centred under 4 columns would add a fifth x.
        for (const glm::vec2& p : block) xs.insert(p.x), ys.insert(p.y);
        EXPECT_EQ(static_cast<int>(xs.size()), c.columns) << c.maxNumber;
        EXPECT_EQ(static_cast<int>(ys.size()), c.rows) << c.maxNumber;
        if (c.rows > 1) { EXPECT_GT(block.front().y, block.back().y) << "the first row on top"; }
    }
}

}  // namespace
}  // namespace MyProject::NumberArea
