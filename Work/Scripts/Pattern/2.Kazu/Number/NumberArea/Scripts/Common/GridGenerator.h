#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"

namespace MyProject::NumberArea {

// Random shapes of unit squares on a hidden grid, encoded row-major (entry r * columns + c): one piece
// through edge neighbours whose empty squares are one piece too.
class GridGenerator final {
public:
    GridGenerator() = delete;

    static constexpr int EMPTY_INDEX = 0;
    static constexpr int FILL_INDEX = 1;
    // (row, column) offsets: right, below, left, above; the order decides what grows and floods first.
    static constexpr std::array<std::pair<int, int>, 4> DIRECTIONS{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    // Attempts before the shape falls back to the first squares in reading order, which always holds.
    static constexpr int MAX_ATTEMPTS = 200;

    // Draws uniformly from 0 .. count - 1.
    using Random = std::function<int(int count)>;

    // fillCount filled squares (the whole grid when it is larger).
    static std::vector<int> Generate(const ColumnRowData& columnRow, int fillCount);
    static std::vector<int> Generate(const ColumnRowData& columnRow, int fillCount, const Random& random);

    // Width and height of the smallest box holding every filled square.
    static ColumnRowData GetColumnRow(const std::vector<int>& cells, const ColumnRowData& columnRow);
    static ColumnRowData GetColumnRow(const std::vector<int>& cells, int column, int row);

    // Whether the empty squares of a row-major grid form one piece (true without any).
    static bool IsEmptyAreaConnected(const std::vector<int>& cells, int column, int row);
};

}  // namespace MyProject::NumberArea
