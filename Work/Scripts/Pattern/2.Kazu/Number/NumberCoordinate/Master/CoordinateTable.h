#pragma once
#include <compare>
#include <functional>
#include <string>
#include "Base/Scripts/System/LayoutPositionCalculator/IHasColumnRow.h"

namespace MyProject::NumberCoordinate {

// The first word names the row labels (the column on the left), the second the column labels (the row on top).
enum class CoordinateType {
    NONE = 0,
    HIRAGANA_NUMBER = 1,
    NUMBER_HIRAGANA = 2,
    KATAKANA_NUMBER = 3,
    NUMBER_KATAKANA = 4,
    HIRAGANA_KATAKANA = 5,
    KATAKANA_HIRAGANA = 6,
};

class TableSize final : public IHasColumnRow {
public:
    TableSize() = default;
    TableSize(int column, int row) : m_column(column), m_row(row), m_cellCount(column * row) {}
    int Column() const override { return m_column; }
    int Row() const override { return m_row; }
    int CellCount() const { return m_cellCount; }

private:
    int m_column = 0;
    int m_row = 0;
    int m_cellCount = 0;
};

// A cell, row by row from the top left. Only the value counts when cells are compared, whatever
// column count they were built with.
class TableIndex final {
public:
    TableIndex() = default;
    TableIndex(int index, int column) : m_value(index), m_x(index % column), m_y(index / column) {}
    int Value() const { return m_value; }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    operator int() const { return m_value; }
    bool operator==(const TableIndex& other) const { return m_value == other.m_value; }
    std::strong_ordering operator<=>(const TableIndex& other) const { return m_value <=> other.m_value; }
    int CompareTo(const TableIndex& other) const { return m_value < other.m_value ? -1 : m_value > other.m_value ? 1 : 0; }
    std::string ToString() const { return std::to_string(m_value); }

private:
    int m_value = 0;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace MyProject::NumberCoordinate

template <>
struct std::hash<MyProject::NumberCoordinate::TableIndex> {
    size_t operator()(const MyProject::NumberCoordinate::TableIndex& index) const noexcept { return std::hash<int>()(index.Value()); }
};
