/*
 * Checks the arithmetic that turns item indices into positions for centred, mirrored, column-first
 * and corner-based grids. Rows normally run downwards, so later rows have smaller y values; the
 * reverse variant flips that. Expected lists are written by hand and compared through one helper
 * with a small tolerance, while counts of one, zero and below zero are covered separately.
 */
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include <gtest/gtest.h>
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/IHasColumnRow.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

using P = std::vector<glm::vec2>;

// The size check must come first, because the loop indexes both lists by the expected size. A
// failed ASSERT leaves just this helper, so the caller goes on with its next case.
void ExpectPositions(const P& actual, const P& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << what << " item " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << what << " item " << i;
    }
}

// Fixed grid of 3 columns and 2 rows, for the overload that takes its shape from an object.
struct Grid final : IHasColumnRow {
    int Column() const override { return 3; }
    int Row() const override { return 2; }
};

TEST(LayoutPositionCalculator, SinglePositionsAreCentredOnZero) {
    std::vector<float> three, four;
    for (int i = 0; i < 3; ++i) three.push_back(LayoutPositionCalculator::GetPosition(i, 3, 2.0f));
    for (int i = 0; i < 4; ++i) four.push_back(LayoutPositionCalculator::GetPosition(i, 4, 2.0f));
    // The offset is (index - (count - 1) / 2) * spacing: index 0 of 3 gives (0 - 1) * 2 = -2, and
    // index 0 of 4 gives (0 - 1.5) * 2 = -3.
    EXPECT_EQ(three, (std::vector<float>{-2, 0, 2}));
    EXPECT_EQ(four, (std::vector<float>{-3, -1, 1, 3}));
    const glm::vec2 cell = LayoutPositionCalculator::GetPosition(4, Grid{}, 2.0f);
    // Index 4 in 3 columns is column 1, row 1. The middle column gives x 0, and the lower of two
    // rows gives (0.5 - 1) * 2 = -1.
    EXPECT_FLOAT_EQ(cell.x, 0.0f);
    EXPECT_FLOAT_EQ(cell.y, -1.0f);
    EXPECT_EQ(LayoutPositionCalculator::GetPosition(0, 3, 2, 2.0f), glm::vec2(-2, 1));
    // Left-top positions are not centred, so index 3 is simply 3 * 1.5.
    EXPECT_FLOAT_EQ(LayoutPositionCalculator::GetPositionLeftTop(3, 1.5f), 4.5f);
}

TEST(LayoutPositionCalculator, GridsOfEveryShape) {
    const glm::vec2 two(2, 2);
    struct Case { const char* what; P actual; P expected; };
    // Five items in three columns fill two rows at y 1 and -1. The plain variant starts the short
    // row at the left column, x -2 and 0; the centring one spreads its two items around zero, x -1
    // and 1. The left-bottom variant puts the short row first, on top, so that the full row rests
    // at y 0.
    const Case cases[] = {
        {"centred, short last row at left", LayoutPositionCalculator::GetPositions(5, 3, two),
         {{-2, 1}, {0, 1}, {2, 1}, {-2, -1}, {0, -1}}},
        {"centring the short row", LayoutPositionCalculator::GetPositionsCentering(5, 3, two),
         {{-2, 1}, {0, 1}, {2, 1}, {-1, -1}, {1, -1}}},
        {"full last row unchanged", LayoutPositionCalculator::GetPositionsCentering(6, 3, two),
         LayoutPositionCalculator::GetPositions(6, 3, two)},
        {"fewer items than columns", LayoutPositionCalculator::GetPositions(2, 5, glm::vec2(1, 1)), {{-0.5f, 0}, {0.5f, 0}}},
        {"one row by default", LayoutPositionCalculator::GetPositions(3, 1.0f), {{-1, 0}, {0, 0}, {1, 0}}},
        {"reverse y", LayoutPositionCalculator::GetPositionsReverseY(5, 3, 2.0f), {{-2, -1}, {0, -1}, {2, -1}, {-2, 1}, {0, 1}}},
        {"vertical", LayoutPositionCalculator::GetPositionsVertical(5, 3, two), {{-1, 2}, {-1, 0}, {-1, -2}, {1, 2}, {1, 0}}},
        {"one column by default", LayoutPositionCalculator::GetPositionsVertical(2, 2.0f), {{0, 1}, {0, -1}}},
        {"left top", LayoutPositionCalculator::GetPositionsLeftTop(4, 3, glm::vec2(1, 2)), {{0, 0}, {1, 0}, {2, 0}, {0, -2}}},
        {"left top one row", LayoutPositionCalculator::GetPositionsLeftTop(3, 2.0f), {{0, 0}, {2, 0}, {4, 0}}},
        {"rect vertical", LayoutPositionCalculator::GetRectTransformPositionsVertical(4, 3, glm::vec2(1, 2)),
         {{0, 0}, {0, -2}, {0, -4}, {1, 0}}},
        {"left bottom", LayoutPositionCalculator::GetPositionsLeftBottom(5, 3, glm::vec2(1, 1)),
         {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 0}}},
        {"left bottom of a list", LayoutPositionCalculator::GetPositionsLeftBottom(std::vector<int>(4), 2, 1.0f),
         {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) ExpectPositions(c.actual, c.expected, c.what);
}

TEST(LayoutPositionCalculator, OneItemSitsAtTheOriginAndNoneGiveNothing) {
    // The column count is capped by the item count. Without that, one item in three columns would
    // land at (0 - 1) * 5 = -5 instead of the origin.
    for (const P& one : {LayoutPositionCalculator::GetPositions(1, 3, 5.0f), LayoutPositionCalculator::GetPositionsCentering(1, 3, glm::vec2(5)),
                         LayoutPositionCalculator::GetPositionsVertical(1, 3, 5.0f), LayoutPositionCalculator::GetPositions(std::vector<int>(1), 5.0f)}) {
        ExpectPositions(one, {{0, 0}}, "one item");
    }
    EXPECT_TRUE(LayoutPositionCalculator::GetPositions(0, 3, 1.0f).empty());
    EXPECT_TRUE(LayoutPositionCalculator::GetPositionsCentering(0, 3, glm::vec2(1)).empty());
    EXPECT_TRUE(LayoutPositionCalculator::GetPositionsVertical(0, 3, 1.0f).empty());
    EXPECT_TRUE(LayoutPositionCalculator::GetPositionsLeftBottom(0, 3, 1.0f).empty());
    // Zero items are a valid request with an empty answer, but a negative count is rejected.
    EXPECT_THROW(LayoutPositionCalculator::GetPositions(-1, 3, 1.0f), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(LayoutPositionCalculator::GetPositionsLeftTop(-1, 1.0f), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
