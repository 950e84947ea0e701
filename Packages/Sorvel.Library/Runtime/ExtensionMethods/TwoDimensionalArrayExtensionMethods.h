#pragma once
#include <concepts>
#include <vector>

// The two sizes of a grid addressed as [column, row]: Array2D or anything else with
// GetLength(dimension), and nested vectors (outer index = column).
namespace Sorvel::TwoDimensionalArrayExtensionMethods {

template <class Grid>
    requires requires(const Grid& g) { { g.GetLength(0) } -> std::convertible_to<int>; }
int GetNumberOfColumns(const Grid& grid) { return grid.GetLength(0); }

template <class Grid>
    requires requires(const Grid& g) { { g.GetLength(1) } -> std::convertible_to<int>; }
int GetNumberOfRows(const Grid& grid) { return grid.GetLength(1); }

template <class T>
int GetNumberOfColumns(const std::vector<std::vector<T>>& grid) { return static_cast<int>(grid.size()); }

// Nested vectors carry no row count of their own: the first column's length stands for it.
template <class T>
int GetNumberOfRows(const std::vector<std::vector<T>>& grid) {
    return grid.empty() ? 0 : static_cast<int>(grid.front().size());
}

}  // namespace Sorvel::TwoDimensionalArrayExtensionMethods
