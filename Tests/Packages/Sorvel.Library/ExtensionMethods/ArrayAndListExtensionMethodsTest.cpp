/*
 * Exercises search, sort, in-place edit and grid helpers on small literal containers, comparing
 * each result with values worked out by hand. The searches share a convention: a missing element
 * gives index -1 or the element type's default value, while bad ranges and null arguments throw
 * Platform exceptions. Mutating helpers are checked through the container passed in, since they
 * change it rather than return a copy. Tables of cases hold one row per overload or boundary, so a
 * new rule usually needs just a new row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Array2D.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NativeListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SystemArrayExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TwoDimensionalArrayExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace Arr = Sorvel::SystemArrayExtensionMethods;
namespace RoList = Sorvel::IReadOnlyListListExtensionMethods;
namespace Grid = Sorvel::TwoDimensionalArrayExtensionMethods;
namespace Native = Sorvel::NativeListExtensionMethods;

TEST(SystemArray, ReadOnlyViewSeesLaterChanges) {
    std::vector<int> array = {1, 2, 3};
    // The view must refer to the array's storage instead of copying it; with a copy, view[1] would
    // still be 2 after the write below.
    const auto view = Arr::AsReadOnly(array);
    array[1] = 20;
    EXPECT_EQ(view[1], 20);
    EXPECT_EQ(view.size(), 3u);
}

TEST(SystemArray, PredicateSearches) {
    const std::vector<int> array = {4, 7, 10, 7, 2};
    auto odd = [](int v) { return v % 2 != 0; };
    auto big = [](int v) { return v > 100; };
    EXPECT_TRUE(Arr::Exists(array, odd));
    EXPECT_FALSE(Arr::Exists(std::vector<int>{}, odd));
    EXPECT_FALSE(Arr::TrueForAll(array, odd));
    // An empty array satisfies any condition vacuously, while Exists on an empty array is false.
    EXPECT_TRUE(Arr::TrueForAll(std::vector<int>{}, odd));
    EXPECT_EQ(Arr::Find(array, odd), 7);
    // No match returns a default int, so a caller can't tell this 0 from a matching element that
    // is 0. FindIndex keeps the two apart by returning -1.
    EXPECT_EQ(Arr::Find(array, big), 0);
    // The search runs from the end: 2 is tested first and already passes, although 4 and 7 would
    // pass too.
    EXPECT_EQ(Arr::FindLast(array, [](int v) { return v < 8; }), 2);
    EXPECT_EQ(Arr::FindAll(array, odd), (std::vector<int>{7, 7}));
    EXPECT_TRUE(Arr::FindAll(array, big).empty());
    // A typed function pointer is used because a lambda can't be null. The null has to be caught
    // up front instead of being called on the first element.
    bool (*noMatch)(int) = nullptr;
    EXPECT_THROW(Arr::Find(array, noMatch), Platform::ArgumentNullException);
}

// FindIsNot returns the first element that differs from the given value: {2, 5, 2} against 2 gives
// 5. When all are equal, or the array is empty, the result is the default value, 0 or an empty
// string.
TEST(SystemArray, FindIsNotUsesTheElementsEquality) {
    EXPECT_EQ(Arr::FindIsNot(std::vector<int>{2, 2, 2}, 2), 0);
    EXPECT_EQ(Arr::FindIsNot(std::vector<int>{2, 5, 2}, 2), 5);
    EXPECT_EQ(Arr::FindIsNot(std::vector<std::string>{}, std::string("x")), "");
}

TEST(SystemArray, IndexSearchesOverRanges) {
    const std::vector<int> array = {5, 1, 5, 2, 5};
    auto isFive = [](int v) { return v == 5; };
    struct Case { const char* what; int got, expected; };
    // A range is a start and a count, not a start and an end. Forward, start 3 with count 1 looks
    // at index 3 alone, which holds 2, so 5 isn't found. Backward searches count down from the
    // start: 3 with count 2 covers indexes 3 and 2 and finds the 5 at 2. IndexOf takes the value
    // before the range, so (5, 3, 2) looks for 5 at indexes 3 and 4. A start equal to the size is
    // a valid empty range, and a value of an unrelated type matches nothing.
    const Case cases[] = {
        {"FindIndex", Arr::FindIndex(array, isFive), 0},
        {"FindIndex from 1", Arr::FindIndex(array, 1, isFive), 2},
        {"FindIndex 1..2", Arr::FindIndex(array, 3, 1, isFive), -1},
        {"FindIndex at end", Arr::FindIndex(array, 5, isFive), -1},
        {"FindLastIndex", Arr::FindLastIndex(array, isFive), 4},
        {"FindLastIndex from 3", Arr::FindLastIndex(array, 3, isFive), 2},
        {"FindLastIndex 3, 2", Arr::FindLastIndex(array, 3, 2, isFive), 2},
        {"FindLastIndex 3, 1", Arr::FindLastIndex(array, 3, 1, isFive), -1},
        {"IndexOf", Arr::IndexOf(array, 2), 3},
        {"IndexOf missing", Arr::IndexOf(array, 9), -1},
        {"IndexOf from 1", Arr::IndexOf(array, 5, 1), 2},
        {"IndexOf 3, 2", Arr::IndexOf(array, 5, 3, 2), 4},
        {"IndexOf another type", Arr::IndexOf(array, std::string("5")), -1},
        {"LastIndexOf", Arr::LastIndexOf(array, 5), 4},
        {"LastIndexOf from 3", Arr::LastIndexOf(array, 5, 3), 2},
        {"LastIndexOf 3, 1", Arr::LastIndexOf(array, 5, 3, 1), -1},
        {"LastIndexOf empty", Arr::LastIndexOf(std::vector<int>{}, 5), -1},
        {"FindLastIndex empty", Arr::FindLastIndex(std::vector<int>{}, isFive), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(SystemArray, RangeFormsCheckTheirBoundsFirst) {
    std::vector<int> array = {1, 2, 3};
    // This predicate accepts everything, so a search that ran before its range check would return
    // an index instead of throwing.
    auto any = [](int) { return true; };
    EXPECT_THROW(Arr::FindIndex(array, -1, any), Platform::ArgumentOutOfRangeException);
    // Forward, a start of 3 would still be accepted for three elements; 4 is the first start past
    // the end.
    EXPECT_THROW(Arr::FindIndex(array, 4, any), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::FindIndex(array, 1, 3, any), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::FindIndex(array, 0, -1, any), Platform::ArgumentOutOfRangeException);
    // Backward, the start must be an existing index, so 3 is already too large here.
    EXPECT_THROW(Arr::FindLastIndex(array, 3, any), Platform::ArgumentOutOfRangeException);
    // Going back from index 1 leaves two elements, 1 and 0, so a count of 3 doesn't fit.
    EXPECT_THROW(Arr::FindLastIndex(array, 1, 3, any), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::IndexOf(array, 1, 2, 2), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::LastIndexOf(array, 1, -1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::Reverse(array, 2, 2), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Arr::Clear(array, 1, 5), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));  // nothing was changed by the failed calls
}

TEST(SystemArray, AbsentValueFindsTheFirstAbsentElement) {
    int a = 1, b = 2;
    // The two nulls sit at different indexes so that the forward and backward searches have
    // different answers, 1 and 3.
    const std::vector<int*> pointers = {&a, nullptr, &b, nullptr};
    EXPECT_EQ(Arr::IndexOf(pointers, nullptr), 1);
    EXPECT_EQ(Arr::LastIndexOf(pointers, nullptr), 3);
    EXPECT_EQ(Arr::IndexOf(pointers, &b), 2);
    int c = 3;
    EXPECT_EQ(Arr::IndexOf(pointers, &c), -1);
}

TEST(SystemArray, ForEachPassesIndexesFromZero) {
    const std::array<char, 3> letters = {'a', 'b', 'c'};
    std::string plain;
    std::vector<int> indexes;
    Arr::ForEach(letters, [&](char c) { plain += c; });
    // ForEach adapts to the callable: one parameter receives the element, two receive the element
    // and its index.
    Arr::ForEach(letters, [&](char, int i) { indexes.push_back(i); });
    EXPECT_EQ(plain, "abc");
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
}

TEST(SystemArray, ReverseAndClearWorkInPlace) {
    std::vector<int> array = {1, 2, 3, 4, 5};
    // Comparing addresses shows that Reverse returns the same array by reference, which lets calls
    // be chained.
    EXPECT_EQ(&Arr::Reverse(array), &array);
    EXPECT_EQ(array, (std::vector<int>{5, 4, 3, 2, 1}));
    // Index 1 and length 3 cover 4, 3, 2 of the reversed array; the ends 5 and 1 stay put.
    Arr::Reverse(array, 1, 3);
    EXPECT_EQ(array, (std::vector<int>{5, 2, 3, 4, 1}));

    struct Case { int index, length; std::vector<int> expected; };
    // A -1 in the table only selects the overload: a negative index clears everything, a negative
    // length clears from the index to the end. Index 4 equals the size, so that row clears nothing
    // and doesn't throw.
    for (const Case& c : {Case{1, -1, {1, 0, 0, 0}}, Case{-1, -1, {0, 0, 0, 0}}, Case{1, 2, {1, 0, 0, 4}}, Case{4, -1, {1, 2, 3, 4}}}) {
        std::vector<int> v = {1, 2, 3, 4};
        if (c.index < 0) Arr::Clear(v);
        else if (c.length < 0) Arr::Clear(v, c.index);
        else Arr::Clear(v, c.index, c.length);
        EXPECT_EQ(v, c.expected) << c.index << "," << c.length;
    }
}

TEST(SystemArray, SortsByNaturalOrderComparisonOrKey) {
    std::vector<int> numbers = {3, 1, 2};
    Arr::Sort(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    // A callable with two parameters is a three-way comparison, where a negative result puts a
    // first; b - a therefore sorts in descending order.
    Arr::Sort(numbers, [](int a, int b) { return b - a; });
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
    std::vector<std::string> words = {"ccc", "a", "bb"};
    // A callable with one parameter supplies a key, and elements are ordered by ascending key,
    // here the word length.
    Arr::Sort(words, [](const std::string& s) { return s.size(); });
    EXPECT_EQ(words, (std::vector<std::string>{"a", "bb", "ccc"}));

    // NaN is unordered under the < operator, which breaks the ordering std::sort requires, so Sort
    // has to rank it explicitly. It comes before every number, giving NaN, -1, 2, 3.
    std::array<float, 4> floats = {3.0f, std::nanf(""), -1.0f, 2.0f};
    Arr::Sort(floats);
    EXPECT_TRUE(std::isnan(floats[0]));
    EXPECT_EQ(floats[1], -1.0f);
    EXPECT_EQ(floats[3], 3.0f);
}

TEST(ReadOnlyList, SearchesByIndex) {
    const std::vector<char> letters = {'a', 'b', 'c', 'b'};
    EXPECT_EQ(RoList::Find(letters, [](char, int i) { return i == 2; }), 'c');
    EXPECT_EQ(RoList::Find(letters, [](char c) { return c == 'b'; }), 'b');
    EXPECT_EQ(RoList::Find(letters, [](char c) { return c == 'z'; }), '\0');
    EXPECT_EQ(RoList::FindAll(letters, [](char c) { return c == 'b'; }), (std::vector<char>{'b', 'b'}));
    EXPECT_EQ(RoList::FindIndex(letters, [](char c) { return c == 'b'; }), 1);
    EXPECT_EQ(RoList::FindLastIndex(letters, [](char c) { return c == 'b'; }), 3);
    EXPECT_EQ(RoList::FindLastIndex(letters, [](char c) { return c == 'z'; }), -1);
    EXPECT_EQ(RoList::IndexOf(letters, 'c'), 2);
    EXPECT_EQ(RoList::IndexOf(letters, 'q'), -1);
    EXPECT_TRUE(RoList::IsTwo(std::vector<int>{1, 2}));
    EXPECT_FALSE(RoList::IsTwo(letters));
}

TEST(ReadOnlyList, FirstAndLastAndGetElements) {
    struct Case { std::vector<int> list, expected; };
    // A single element is returned once, not as both first and last, and an empty list gives an
    // empty result.
    for (const Case& c : {Case{{}, {}}, Case{{7}, {7}}, Case{{1, 2, 3}, {1, 3}}}) EXPECT_EQ(RoList::FirstAndLast(c.list), c.expected);
    const std::vector<int>* absent = nullptr;
    EXPECT_THROW(RoList::FirstAndLast(absent), Platform::ArgumentNullException);

    const std::vector<int> array = {10, 20, 30};
    // Results follow the order of the index list, and a repeated index repeats its element.
    EXPECT_EQ(RoList::GetElements(array, std::vector<int>{2, 0, 2}), (std::vector<int>{30, 10, 30}));
    EXPECT_THROW(RoList::GetElements(array, std::vector<int>{0, 3}), Platform::IndexOutOfRangeException);
    EXPECT_THROW(RoList::GetElements(array, std::vector<int>{-1}), Platform::IndexOutOfRangeException);
}

// Cells are stored row by row, with the column count passed before the row count. After one turn
// the first row reads the old first column from bottom to top, d then a, and the dimensions swap
// from 3 by 2 to 2 by 3. Turns of zero or below leave the grid as it is, so -2 doesn't mean two
// turns the other way.
TEST(ReadOnlyList, RotateClockwiseTurnsTheFlatGrid) {
    const std::vector<char> grid = {'a', 'b', 'c', 'd', 'e', 'f'};  // rows abc / def
    struct Case { int turns; std::vector<char> cells; int column, row; };
    const Case cases[] = {
        {1, {'d', 'a', 'e', 'b', 'f', 'c'}, 2, 3},
        {2, {'f', 'e', 'd', 'c', 'b', 'a'}, 3, 2},
        {3, {'c', 'f', 'b', 'e', 'a', 'd'}, 2, 3},
        {4, {'a', 'b', 'c', 'd', 'e', 'f'}, 3, 2},
        {0, {'a', 'b', 'c', 'd', 'e', 'f'}, 3, 2},
        {-2, {'a', 'b', 'c', 'd', 'e', 'f'}, 3, 2},
    };
    for (const Case& c : cases) {
        const auto turned = RoList::RotateClockwise(grid, 3, 2, c.turns);
        EXPECT_EQ(turned.cells, c.cells) << c.turns;
        EXPECT_EQ(turned.column, c.column) << c.turns;
        EXPECT_EQ(turned.row, c.row) << c.turns;
    }
    const auto once = RoList::RotateClockwise(grid, 3, 2);
    EXPECT_EQ(once.cells, cases[0].cells);
    EXPECT_EQ(once.column, 2);
}

TEST(ReadOnlyList, RotateClockwiseDropsExtraCellsAndRejectsMissingOnes) {
    const std::vector<int> seven = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(RoList::RotateClockwise(seven, 2, 3, 1).cells.size(), 6u);
    // Without a turn the cells are passed on untouched, so the seventh stays; a real turn rebuilds
    // only the 2 * 3 = 6 cells of the grid.
    EXPECT_EQ(RoList::RotateClockwise(seven, 2, 3, 0).cells.size(), 7u);
    // 4 * 2 = 8 cells are needed but only seven exist.
    EXPECT_THROW(RoList::RotateClockwise(seven, 4, 2), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(RoList::RotateClockwise(seven, -1, 2), Platform::ArgumentOutOfRangeException);
}

TEST(TwoDimensionalArray, SizesFollowColumnsThenRows) {
    const Sorvel::Array2D<int> grid(3, 5);
    EXPECT_EQ(Grid::GetNumberOfColumns(grid), 3);
    EXPECT_EQ(Grid::GetNumberOfRows(grid), 5);
    // In the nested form the outer vector holds columns, so its size is the column count and the
    // inner size is the row count.
    const std::vector<std::vector<int>> nested(3, std::vector<int>(5));
    EXPECT_EQ(Grid::GetNumberOfColumns(nested), 3);
    EXPECT_EQ(Grid::GetNumberOfRows(nested), 5);

    Sorvel::Array2D<int> cells(2, 2);
    // The first index is the column. Reading (0, 1) as well catches swapped indexes, and its 0
    // shows that new cells start zeroed.
    cells(1, 0) = 9;
    EXPECT_EQ(cells(1, 0), 9);
    EXPECT_EQ(cells(0, 1), 0);
    EXPECT_THROW(cells(2, 0), Platform::IndexOutOfRangeException);
}

TEST(NativeList, EndsAndReverse) {
    std::vector<int> five = {0, 1, 2, 3, 4};
    // With an odd length the middle element, 2, keeps its place while the pairs around it swap.
    Native::Reverse(five);
    EXPECT_EQ(five, (std::vector<int>{4, 3, 2, 1, 0}));
    std::vector<int> one = {7};
    Native::Reverse(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(Native::FirstOrDefault(five), 4);
    EXPECT_EQ(Native::LastOrDefault(five), 0);
    EXPECT_EQ(Native::FirstOrDefault(std::vector<int>{}), 0);
    EXPECT_EQ(Native::LastOrDefault(std::vector<int>{}), 0);
}
