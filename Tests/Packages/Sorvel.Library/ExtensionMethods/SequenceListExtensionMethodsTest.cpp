/*
 * Covers the helpers that need a real list: access by index, searches, rotation, in-place edits
 * and sorting. Lookups and rotations leave their input alone and return a value, a position or a
 * new vector, while the edits change the vector passed in, so those tests run several calls on one
 * list and each expectation builds on the calls before it. The recurring questions are which of
 * several equal elements is taken, what an empty list does, and whether a list may be passed as
 * its own source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel::EnumerableExtensionMethods;
using Pair = std::pair<std::string, int>;

TEST(ListElementAccess, ElementAtOrDefaultNeverThrows) {
    const std::vector<std::string> ab = {"a", "b"};
    struct Case { int index; std::string plain, withDefault; };
    // Both ends are probed: -1, and 2, which equals the size. Without a given default the result
    // is an empty string.
    for (const Case& c : {Case{-1, "", "d"}, Case{0, "a", "a"}, Case{1, "b", "b"}, Case{2, "", "d"}}) {
        EXPECT_EQ(ElementAtOrDefault(ab, c.index), c.plain) << c.index;
        EXPECT_EQ(ElementAtOrDefault(ab, c.index, std::string("d")), c.withDefault) << c.index;
    }
}

TEST(ListElementAccess, DefaultIfNullOrEmptyReturnsOneOfItsArgumentsUncopied) {
    const std::vector<int> empty;
    const std::vector<int> filled = {1};
    const std::vector<int> defaults = {7, 8};
    const std::vector<int>* absent = nullptr;
    // Compares addresses, not contents: the pointer form hands back one of the two pointers it was
    // given.
    EXPECT_EQ(DefaultIfNullOrEmpty(&empty, &defaults), &defaults);
    EXPECT_EQ(DefaultIfNullOrEmpty(absent, &defaults), &defaults);
    EXPECT_EQ(DefaultIfNullOrEmpty(&filled, &defaults), &filled);
    // The fallback is returned as it is, so the result may be null and the caller has to expect
    // that.
    EXPECT_EQ(DefaultIfNullOrEmpty(&empty, absent), nullptr);
    // The reference form also returns an argument itself, which is why both are named vectors
    // here; a temporary would be gone after the statement.
    EXPECT_EQ(&DefaultIfNullOrEmpty(empty, defaults), &defaults);
    EXPECT_EQ(&DefaultIfNullOrEmpty(filled, defaults), &filled);
}

TEST(ListSearches, TryFindAnswersWhetherThePresentElementWasFound) {
    auto a = std::make_shared<std::string>("apple");
    auto b = std::make_shared<std::string>("banana");
    auto a2 = std::make_shared<std::string>("avocado");
    const std::vector<std::shared_ptr<std::string>> list = {a, nullptr, b, a2};
    // The list holds a null element, so the predicate tests the pointer before reading the text.
    auto startsWithA = [](const std::shared_ptr<std::string>& s) { return s && (*s)[0] == 'a'; };

    std::shared_ptr<std::string> found;
    EXPECT_TRUE(TryFind(list, startsWithA, found));
    EXPECT_EQ(found, a);
    EXPECT_TRUE(TryFindLast(list, startsWithA, found));
    EXPECT_EQ(found, a2);
    // found still holds a2 from the previous search; a failed search must reset it to null.
    EXPECT_FALSE(TryFind(list, [](const auto& s) { return s && s->empty(); }, found));
    EXPECT_EQ(found, nullptr);

    // The only accepted element is absent: found, yet the answer is false.
    EXPECT_FALSE(TryFind(list, [](const auto& s) { return s == nullptr; }, found));
    EXPECT_FALSE(TryFindLast(list, [](const auto& s) { return s == nullptr; }, found));
}

TEST(ListSearches, FindMaxAndFindMinTakeTheFirstExtreme) {
    const std::vector<Pair> pairs = {{"x", 2}, {"y", 7}, {"z", 7}, {"w", 2}};
    EXPECT_EQ(FindMax(pairs, [](const Pair& p) { return p.second; }).first, "y");
    EXPECT_EQ(FindMin(pairs, [](const Pair& p) { return p.second; }).first, "x");
    // Unsigned keys compare as unsigned: a huge key wins the maximum.
    EXPECT_EQ(FindMax(pairs, [](const Pair& p) { return p.first == "w" ? 0xFFFFFFFFu : 1u; }).first, "w");
    // An empty list gives a default pair, unlike MinBy with the same int key, which throws.
    EXPECT_EQ(FindMin(std::vector<Pair>{}, [](const Pair& p) { return p.second; }).first, "");
}

TEST(ListSearches, IndexOfMaxAndMinGiveTiesToTheFirst) {
    struct Case { std::vector<int> values; int max, min; };
    // In {3, 9, 9, 1} the first 9 wins at index 1. In {-4, -4} both answers are 0, and a search
    // starting from a best value of 0 would miss the maximum.
    for (const Case& c : {Case{{3, 9, 9, 1}, 1, 3}, Case{{3, 1, 1}, 0, 1}, Case{{5}, 0, 0}, Case{{-4, -4}, 0, 0}}) {
        EXPECT_EQ(IndexOfMax(c.values), c.max);
        EXPECT_EQ(IndexOfMin(c.values), c.min);
        EXPECT_EQ(IndexOfMaxOrMin(c.values, true), c.max);
        EXPECT_EQ(IndexOfMaxOrMin(c.values, false), c.min);
    }
    try {
        IndexOfMax(std::vector<int>{});
        FAIL();
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements.");
    }
    const std::vector<int>* absent = nullptr;
    EXPECT_THROW(IndexOfMin(absent), Platform::ArgumentNullException);
}

TEST(ListRotation, ShiftsWrapAndRejectCountsOutsideTheirRange) {
    const std::vector<char> abcd = {'a', 'b', 'c', 'd'};
    const std::vector<char> abc = {'a', 'b', 'c'};
    EXPECT_EQ(ShiftLeft(abcd, 1), (std::vector<char>{'b', 'c', 'd', 'a'}));
    EXPECT_EQ(ShiftRight(abcd, 1), (std::vector<char>{'d', 'a', 'b', 'c'}));
    // Left shifts wrap around the length: 4 % 3 = 1, the same as shifting by one.
    EXPECT_EQ(ShiftLeft(abc, 4), (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(ShiftRight(abc, 3), abc);
    EXPECT_EQ(ShiftRight(abc, -1), (std::vector<char>{'b', 'c', 'a'}));  // a negative right shift is a left one
    // -5 is rejected for a filled list, but an empty one returns before the count is examined.
    EXPECT_TRUE(ShiftLeft(std::vector<char>{}, -5).empty());
    EXPECT_THROW(ShiftLeft(abc, -1), Platform::IndexOutOfRangeException);
    // Right shifts do not wrap beyond the length: 3 is accepted for three elements and 4 is not,
    // though ShiftLeft takes 4.
    EXPECT_THROW(ShiftRight(abc, 4), Platform::IndexOutOfRangeException);
}

TEST(ListEdits, ConditionalAdditionsAndToggles) {
    std::vector<int> list;
    AddIf(list, false, 1);
    AddIf(list, true, 2);
    Add(list, true, 3);
    Add(list, false, 4);
    Add(list, std::array<int, 2>{5, 6});
    EXPECT_EQ(list, (std::vector<int>{2, 3, 5, 6}));
    // The list is source and target at once, and growing it may move its storage. The helper must
    // fix the original length or copy first, or it would read stale memory or never finish.
    Add(list, list);  // appending a list to itself doubles it
    EXPECT_EQ(list, (std::vector<int>{2, 3, 5, 6, 2, 3, 5, 6}));
    ClearIf(list, false);
    EXPECT_EQ(list.size(), 8u);
    ClearIf(list, true);
    EXPECT_TRUE(list.empty());

    struct Case { std::vector<int> before; int value; std::vector<int> after; };
    // A present value loses only its first occurrence, so {1, 2, 1} becomes {2, 1}; a missing one
    // is appended.
    for (const Case& c : {Case{{1, 2, 1}, 1, {2, 1}}, Case{{2}, 1, {2, 1}}, Case{{}, 5, {5}}}) {
        std::vector<int> v = c.before;
        AddOrRemove(v, c.value);
        EXPECT_EQ(v, c.after);
    }
    std::vector<int> toggled = {2};
    AddOrRemove(toggled, 1);
    AddOrRemove(toggled, 1);
    // Toggling twice restores the list because 1 was absent at the start and was appended last.
    EXPECT_EQ(toggled, std::vector<int>{2});
}

TEST(ListEdits, RemovalsTakeTheFirstMatch) {
    std::vector<int> list = {1, 2, 1, 3};
    // Each listed value removes one occurrence: 1 takes the front element and leaves the later 1,
    // 3 takes the last, and 7 matches nothing and is ignored.
    Remove(list, std::vector<int>{1, 3, 7});
    EXPECT_EQ(list, (std::vector<int>{2, 1}));

    std::vector<int> byMatch = {4, 5, 6, 5};
    // Same name, different meaning: a callable removes the first match and reports whether there
    // was one.
    EXPECT_TRUE(Remove(byMatch, [](int v) { return v == 5; }));
    EXPECT_EQ(byMatch, (std::vector<int>{4, 6, 5}));
    EXPECT_FALSE(Remove(byMatch, [](int v) { return v > 10; }));

    std::vector<char> abc = {'a', 'b', 'c'};
    // Keeps the last element and drops those before it, so a second call changes nothing.
    RemoveWithoutLast(abc);
    EXPECT_EQ(abc, std::vector<char>{'c'});
    RemoveWithoutLast(abc);
    EXPECT_EQ(abc, std::vector<char>{'c'});
    std::vector<char> empty;
    EXPECT_THROW(RemoveWithoutLast(empty), Platform::ArgumentOutOfRangeException);
    EXPECT_TRUE(empty.empty());
}

TEST(ListEdits, SetReplacesTheContent) {
    std::vector<int> list = {1, 2, 3};
    Set(list, std::array<int, 2>{8, 9});
    EXPECT_EQ(list, (std::vector<int>{8, 9}));
    SetIf(list, false, std::vector<int>{0});
    EXPECT_EQ(list, (std::vector<int>{8, 9}));
    SetIf(list, true, std::vector<int>{0});
    EXPECT_EQ(list, std::vector<int>{0});
    // Clearing the target before reading the source would leave an empty list here.
    Set(list, list);
    EXPECT_EQ(list, std::vector<int>{0});
}

TEST(ListEdits, SortByComparisonOrByKey) {
    std::vector<Pair> list = {{"c", 3}, {"a", 1}, {"b", 2}};
    // Two parameters make this a three-way comparison with an int result, where negative means x
    // goes first; y - x therefore sorts descending.
    Sort(list, [](const Pair& x, const Pair& y) { return y.second - x.second; });
    EXPECT_EQ(list, (std::vector<Pair>{{"c", 3}, {"b", 2}, {"a", 1}}));
    // One parameter makes the callable a key selector, sorted ascending.
    Sort(list, [](const Pair& p) { return p.first; });
    EXPECT_EQ(list[0].first, "a");
    EXPECT_EQ(list[2].first, "c");

    std::vector<float> withNan = {2.0f, std::nanf(""), 1.0f};
    Sort(withNan, [](float v) { return v; });
    EXPECT_TRUE(std::isnan(withNan[0]));
    EXPECT_EQ(withNan[1], 1.0f);

    // A comparison that is not a strict order must not corrupt or overrun the list.
    std::vector<int> many(200);
    // 37 and 101 share no factor, so each value from 0 to 100 occurs once or twice, in scrambled
    // order.
    for (int i = 0; i < 200; ++i) many[static_cast<size_t>(i)] = (i * 37) % 101;
    std::vector<int> sortedValues = many;
    std::sort(sortedValues.begin(), sortedValues.end());
    // Claims that each element precedes every other one. Handing this to std::sort would be
    // undefined behaviour, so the helper must use a method that stays in bounds whatever the
    // answers are.
    Sort(many, [](int, int) { return -1; });
    std::sort(many.begin(), many.end());
    // The order after such a comparison is not pinned; sorting both sides shows only that no value
    // was lost or duplicated.
    EXPECT_EQ(many, sortedValues);  // still a permutation of the input
}
