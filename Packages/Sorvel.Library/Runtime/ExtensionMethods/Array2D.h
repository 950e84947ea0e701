/*
 * Keeps a grid in one flat vector, column after column, and checks both indices on every access.
 */
#pragma once
#include <cstddef>
#include <vector>
#include "Platform/Core/Exceptions.h"

namespace Sorvel {

// A two-dimensional grid addressed as [column, row]; dimension 0 is the columns, 1 the rows.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int columns, int rows, const T& fill = T{}) : m_columns(columns), m_rows(rows) {
        // Checked before the casts below, which would turn a negative size into a huge one.
        if (columns < 0 || rows < 0) throw Platform::ArgumentOutOfRangeException("Grid sizes must not be negative.");
        m_cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), fill);
    }

    int GetLength(int dimension) const {
        if (dimension == 0) return m_columns;
        if (dimension == 1) return m_rows;
        throw Platform::IndexOutOfRangeException();
    }

    T& operator()(int column, int row) { return m_cells[Index(column, row)]; }
    const T& operator()(int column, int row) const { return m_cells[Index(column, row)]; }

private:
    size_t Index(int column, int row) const {
        // The two are checked apart, since a row past the end could otherwise land in the next
        // column.
        if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) throw Platform::IndexOutOfRangeException();
        // With 3 rows, cell [2, 1] is at 2 * 3 + 1 = 7; the rows of one column are neighbours in
        // memory.
        return static_cast<size_t>(column) * static_cast<size_t>(m_rows) + static_cast<size_t>(row);
    }
    int m_columns = 0;
    int m_rows = 0;
    std::vector<T> m_cells;
};

}  // namespace Sorvel
