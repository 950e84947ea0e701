#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Platform/Core/Exceptions.h"

// Searching, sampling and rotating indexed lists. The searches walk by index and allocate
// nothing; results that collect are new vectors.
namespace Sorvel::IReadOnlyListListExtensionMethods {

// The first element that match(element) or match(element, index) accepts; default when none.
template <SequenceDetail::ReadOnlyList L, class Match>
SequenceDetail::Value<L> Find(const L& list, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    const size_t count = std::ranges::size(list);
    for (size_t i = 0; i < count; ++i) {
        if constexpr (std::invocable<Match&, const SequenceDetail::Value<L>&, int>) {
            if (std::invoke(match, list[i], static_cast<int>(i))) return list[i];
        } else {
            if (std::invoke(match, list[i])) return list[i];
        }
    }
    return SequenceDetail::Value<L>{};
}

template <SequenceDetail::ReadOnlyList L, class Match>
std::vector<SequenceDetail::Value<L>> FindAll(const L& list, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    std::vector<SequenceDetail::Value<L>> result;
    const size_t count = std::ranges::size(list);
    for (size_t i = 0; i < count; ++i) {
        if (std::invoke(match, list[i])) result.push_back(list[i]);
    }
    return result;
}

template <SequenceDetail::ReadOnlyList L, class Match>
int FindIndex(const L& list, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    const size_t count = std::ranges::size(list);
    for (size_t i = 0; i < count; ++i) {
        if (std::invoke(match, list[i])) return static_cast<int>(i);
    }
    return -1;
}

template <SequenceDetail::ReadOnlyList L, class Match>
int FindLastIndex(const L& list, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    for (auto i = static_cast<int64_t>(std::ranges::size(list)) - 1; i >= 0; --i) {
        if (std::invoke(match, list[static_cast<size_t>(i)])) return static_cast<int>(i);
    }
    return -1;
}

// First index whose element equals item; absent elements simply compare unequal to a present item.
template <SequenceDetail::ReadOnlyList L>
int IndexOf(const L& list, const SequenceDetail::Value<L>& item) {
    const size_t count = std::ranges::size(list);
    for (size_t i = 0; i < count; ++i) {
        if (list[i] == item) return static_cast<int>(i);
    }
    return -1;
}

// [] / [only] / [first, last].
template <SequenceDetail::ReadOnlyList L>
std::vector<SequenceDetail::Value<L>> FirstAndLast(const L& list) {
    const size_t count = std::ranges::size(list);
    if (count == 0) return {};
    if (count == 1) return {list[0]};
    return {list[0], list[count - 1]};
}
template <SequenceDetail::ReadOnlyList L>
std::vector<SequenceDetail::Value<L>> FirstAndLast(const L* list) {
    if (!list) throw Platform::ArgumentNullException("self");
    return FirstAndLast(*list);
}

// result[i] = array[indexes[i]]; an index outside the array throws IndexOutOfRangeException.
template <SequenceDetail::ReadOnlyList A, SequenceDetail::ReadOnlyList Indexes>
std::vector<SequenceDetail::Value<A>> GetElements(const A& array, const Indexes& indexes) {
    const size_t length = std::ranges::size(array);
    std::vector<SequenceDetail::Value<A>> result;
    result.reserve(std::ranges::size(indexes));
    for (const auto index : indexes) {
        if (index < 0 || static_cast<size_t>(index) >= length) throw Platform::IndexOutOfRangeException();
        result.push_back(array[static_cast<size_t>(index)]);
    }
    return result;
}

template <SequenceDetail::ReadOnlyList L>
bool IsTwo(const L& list) { return std::ranges::size(list) == 2; }

// Cells of a flat grid in row order (index y * column + x) with its sizes.
template <class T>
struct RotatedGrid {
    std::vector<T> cells;
    int column = 0;
    int row = 0;
};

namespace Detail {

template <class T, class L>
RotatedGrid<T> QuarterTurn(const L& list, int column, int row) {
    if (column < 0 || row < 0) throw Platform::ArgumentOutOfRangeException("column and row must not be negative.");
    const size_t cellCount = static_cast<size_t>(column) * static_cast<size_t>(row);
    if (std::ranges::size(list) < cellCount)
        throw Platform::ArgumentOutOfRangeException("The list holds fewer than column x row cells.");
    RotatedGrid<T> result{std::vector<T>(cellCount), row, column};
    for (int y = 0; y < row; ++y) {
        for (int x = 0; x < column; ++x) {
            result.cells[static_cast<size_t>(x) * row + (row - 1 - y)] = list[static_cast<size_t>(y) * column + x];
        }
    }
    return result;
}

}  // namespace Detail

// One quarter turn clockwise: the top row becomes the rightmost column. The result has `row`
// columns and `column` rows; cells beyond column x row are dropped.
template <SequenceDetail::ReadOnlyList L>
RotatedGrid<SequenceDetail::Value<L>> RotateClockwise(const L& list, int column, int row) {
    return Detail::QuarterTurn<SequenceDetail::Value<L>>(list, column, row);
}

// rotateCount quarter turns applied one after another to a copy; none (0 or below) gives the
// copy back with the given sizes.
template <SequenceDetail::ReadOnlyList L>
RotatedGrid<SequenceDetail::Value<L>> RotateClockwise(const L& list, int column, int row, int rotateCount) {
    RotatedGrid<SequenceDetail::Value<L>> current{
        SequenceDetail::ToVector(list), column, row};
    for (int i = 0; i < rotateCount; ++i) {
        current = Detail::QuarterTurn<SequenceDetail::Value<L>>(current.cells, current.column, current.row);
    }
    return current;
}

}  // namespace Sorvel::IReadOnlyListListExtensionMethods
