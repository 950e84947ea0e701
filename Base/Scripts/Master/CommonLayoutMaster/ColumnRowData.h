/*
 * Holds a grid size as a small value type that compares and hashes by both numbers, so it can be a
 * key in unordered containers.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"

namespace MyProject {

// A column and row count, held by works as their largest grid.
class ColumnRowData final : public IHasColumnRow {
public:
    ColumnRowData() = default;
    ColumnRowData(int column, int row) : m_column(column), m_row(row) {}

    int Column() const override { return m_column; }
    int Row() const override { return m_row; }
    int Count() const { return m_column * m_row; }
    int Max() const { return std::max(m_column, m_row); }
    int Min() const { return std::min(m_column, m_row); }

    // Orientation counts: 2 by 3 is not equal to 3 by 2, although Count, Max and Min agree.
    bool operator==(const ColumnRowData& other) const { return m_column == other.m_column && m_row == other.m_row; }
    bool operator!=(const ColumnRowData& other) const { return !(*this == other); }

private:
    int m_column = 0;
    int m_row = 0;
};

}  // namespace MyProject

template <>
struct std::hash<MyProject::ColumnRowData> {
    size_t operator()(const MyProject::ColumnRowData& v) const noexcept {
        // Must use the same two fields as operator==. The factor 31 makes the order matter: where
        // std::hash<int> returns the number itself, (2, 3) gives 65 and (3, 2) gives 95.
        return std::hash<int>()(v.Column()) * 31u + std::hash<int>()(v.Row());
    }
};
