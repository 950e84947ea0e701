/*
 * Splits an item index into column and row by remainder and division, scales both by the spacing,
 * and for centred layouts shifts them by half the extent of the block. The array forms get their
 * storage from Allocate and write one slot per item index. Only the left-bottom form reorders the
 * slots afterwards. No state is kept between calls.
 */
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include <algorithm>
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Base/Scripts/System/LayoutPositionCalculator/IHasColumnRow.h"

namespace MyProject {

namespace {

float F(int v) { return static_cast<float>(v); }

std::vector<glm::vec2> Allocate(int count) {
    // Must come before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw ArgumentOutOfRange("count", count);
    return std::vector<glm::vec2>(static_cast<size_t>(count));
}

// Reading-order key: the float product truncated toward zero.
int Key(float v) { return static_cast<int>(v * 100.0f); }

}  // namespace

float LayoutPositionCalculator::GetPosition(int index, int count, float s) {
    // Three items at spacing 10 land at -10, 0 and 10.
    return F(index) * s + (F(count - 1) * -0.5f) * s;
}

glm::vec2 LayoutPositionCalculator::GetPosition(int index, int column, int row, float s) {
    const int c = index % column, r = index / column;
    // Rows are subtracted because y points up. In a grid of 3 columns and 2 rows at spacing 10,
    // index 4 is column 1, row 1 and gives (0, -5).
    return {F(c) * s - (F(column - 1) * 0.5f) * s, (F(row - 1) * 0.5f) * s - F(r) * s};
}

glm::vec2 LayoutPositionCalculator::GetPosition(int index, const IHasColumnRow& hasColumnRow, float s) {
    return GetPosition(index, hasColumnRow.Column(), hasColumnRow.Row(), s);
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositions(int count, int maxColumn, glm::vec2 s) {
    auto out = Allocate(count);
    if (count == 0) return out;
    // A count below the limit narrows the block: 2 items with a limit of 5 are centred as 2
    // columns, and Unlimited makes a single row.
    const int cols = std::min(count, maxColumn);
    const int lastRow = (count - 1) / maxColumn;
    for (int i = 0; i < count; ++i) {
        const int c = i % maxColumn, r = i / maxColumn;
        out[static_cast<size_t>(i)] = {s.x * F(c) - s.x * (F(cols - 1) * 0.5f), s.y * (F(lastRow) * 0.5f) - s.y * F(r)};
    }
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositionsReverseY(int count, int maxColumn, float s) {
    auto out = GetPositions(count, maxColumn, Both(s));
    // Negating y is enough to flip the row order, because the block is centred on 0.
    for (glm::vec2& p : out) p.y = -p.y;
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositionsCentering(int count, int maxColumn, glm::vec2 s) {
    auto out = Allocate(count);
    // Needed before the remainder below: count 0 makes cols 0, and count % cols would divide by
    // zero.
    if (count == 0) return out;
    const int cols = std::min(count, maxColumn);
    const int lastRow = (count - 1) / maxColumn;
    // Zero means that the last row is full. This also holds for a single short row, where cols
    // equals count.
    const int rem = count % cols;
    for (int i = 0; i < count; ++i) {
        const int r = i / maxColumn;
        const int c = i - maxColumn * r;
        // With 5 items, 3 columns and spacing 10, rem is 2, so the last row sits at x -5 and 5
        // instead of -10 and 0.
        const int k = (r == lastRow && rem != 0) ? rem : cols;
        out[static_cast<size_t>(i)] = {s.x * F(c) - s.x * (F(k - 1) * 0.5f), s.y * (F(lastRow) * 0.5f) - s.y * F(r)};
    }
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositionsLeftTop(int count, int maxColumn, glm::vec2 s) {
    auto out = Allocate(count);
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = {s.x * F(i % maxColumn), -s.y * F(i / maxColumn)};
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositionsVertical(int count, int maxRow, glm::vec2 s) {
    auto out = Allocate(count);
    if (count == 0) return out;
    const int rows = std::min(count, maxRow);
    // The index of the last column in use sets the width, while the first column, the fullest,
    // sets the height.
    const int lastCol = (count - 1) / maxRow;
    for (int i = 0; i < count; ++i) {
        const int c = i / maxRow, r = i % maxRow;
        out[static_cast<size_t>(i)] = {s.x * F(c) - s.x * (F(lastCol) * 0.5f), s.y * (F(rows - 1) * 0.5f) - s.y * F(r)};
    }
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetRectTransformPositionsVertical(int count, int maxRow, glm::vec2 s) {
    auto out = Allocate(count);
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = {s.x * F(i / maxRow), -s.y * F(i % maxRow)};
    return out;
}

std::vector<glm::vec2> LayoutPositionCalculator::GetPositionsLeftBottom(int count, int maxColumn, glm::vec2 s) {
    auto out = Allocate(count);
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = {s.x * F(i % maxColumn), s.y * F(i / maxColumn)};
    // For positive spacing, 5 items in 3 columns come back as items 3, 4, 0, 1, 2, so a slot no
    // longer matches its fill index.
    std::stable_sort(out.begin(), out.end(), [](const glm::vec2& a, const glm::vec2& b) {
        // Positions whose hundredths truncate alike count as equal, and the stable sort leaves
        // them in fill order.
        const int ay = Key(a.y), by = Key(b.y);
        if (ay != by) return ay > by;
        return Key(a.x) < Key(b.x);
    });
    return out;
}

}  // namespace MyProject
