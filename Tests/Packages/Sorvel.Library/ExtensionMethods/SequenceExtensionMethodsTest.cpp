/*
 * Exercises the sequence helpers over vectors, lists, forward lists, raw pointers to containers
 * and a range that counts its walks. Most helpers build a new container straight away in source
 * order; Peek and PeekMany instead return views that run their action during each walk, and
 * ForEach works directly on the caller's list. The tests therefore check three things besides
 * plain results: which element wins among equals, what an absent or empty source does, and when
 * and how often the source is read. Each test builds its own data, so none depends on another
 * having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <forward_list>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EnumerableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel::EnumerableExtensionMethods;
using Strings = std::vector<std::string>;
using Pair = std::pair<std::string, int>;

namespace {

// Counts its walks, to tell eager from lazy and one pass from two.
struct CountingRange {
    std::vector<int> values;
    // Mutable because begin() is const and still has to count; helpers may take the range by const
    // reference.
    mutable int walks = 0;
    auto begin() const {
        ++walks;
        return values.begin();
    }
    // Not counted, so walks equals the number of begin() calls. A helper that calls begin() just
    // to test for emptiness shows up as an extra walk.
    auto end() const { return values.end(); }
};

}  // namespace

TEST(EnumerableEmptiness, AbsentReceiversAreAcceptedOnlyByTheNullForms) {
    const std::vector<int> empty;
    const std::vector<int> one = {1};
    // A typed null pointer plays the absent sequence throughout; it is distinct from an empty one.
    const std::vector<int>* absent = nullptr;
    const std::forward_list<int> forward = {3};

    EXPECT_TRUE(IsEmpty(empty));
    EXPECT_FALSE(IsEmpty(one));
    // std::forward_list has no size(), so emptiness has to be decided without it.
    EXPECT_FALSE(IsEmpty(forward));
    EXPECT_TRUE(IsNotEmpty(one));
    EXPECT_THROW(IsEmpty(absent), Platform::ArgumentNullException);
    EXPECT_THROW(IsNotEmpty(absent), Platform::ArgumentNullException);

    EXPECT_TRUE(IsNullOrEmpty(absent));
    // A bare nullptr carries no element type to deduce, so this call needs a form that does not
    // depend on one.
    EXPECT_TRUE(IsNullOrEmpty(nullptr));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&one));
    EXPECT_FALSE(IsNotNullOrEmpty(absent));
    EXPECT_TRUE(IsNotNullOrEmpty(one));
}

TEST(EnumerableKeyedTests, CompareByTheSelectedKey) {
    const std::vector<Pair> pairs = {{"x", 3}, {"y", 5}};
    auto number = [](const Pair& p) { return p.second; };
    // Only the selected number is compared: {"other", 5} matches {"y", 5}, while {"x", 4} shares
    // its text with an element and still fails.
    EXPECT_TRUE(Contains(pairs, Pair{"other", 5}, number));
    EXPECT_FALSE(Contains(pairs, Pair{"x", 4}, number));

    EXPECT_TRUE(SequenceEqual(pairs, std::vector<Pair>{{"a", 3}, {"b", 5}}, number));
    // A shared prefix is not enough. The second sequence is once shorter and once longer, so
    // running out on either side must give false.
    EXPECT_FALSE(SequenceEqual(pairs, std::vector<Pair>{{"a", 3}}, number));
    EXPECT_FALSE(SequenceEqual(pairs, std::vector<Pair>{{"a", 3}, {"b", 5}, {"c", 1}}, number));
}

TEST(EnumerableKeyedTests, SequenceEqualAllowedNullTreatsTwoAbsentSequencesAsEqual) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> empty;
    const std::vector<int> a = {1, 2};
    const std::vector<int> b = {1, 2};
    const std::vector<int> c = {1, 3};
    EXPECT_TRUE(SequenceEqualAllowedNull(absent, absent));
    // Absent and empty are different here, in both argument orders, although IsNullOrEmpty treats
    // them alike.
    EXPECT_FALSE(SequenceEqualAllowedNull(absent, &empty));
    EXPECT_FALSE(SequenceEqualAllowedNull(&empty, absent));
    EXPECT_TRUE(SequenceEqualAllowedNull(&empty, &empty));
    EXPECT_TRUE(SequenceEqualAllowedNull(&a, &b));
    EXPECT_FALSE(SequenceEqualAllowedNull(&a, &c));
    EXPECT_FALSE(SequenceEqualAllowedNull(a, std::vector<int>{1}));
}

TEST(EnumerableElementAccess, FirstOrDefaultAndTryElementAt) {
    const Strings letters = {"a", "b"};
    EXPECT_EQ(FirstOrDefault(letters, [](const std::string& s) { return s == "b"; }, std::string("none")), "b");
    // No element matches, so the caller's fallback comes back instead of an exception.
    EXPECT_EQ(FirstOrDefault(letters, [](const std::string& s) { return s == "z"; }, std::string("none")), "none");

    struct Case { int index; bool found; std::string value; };
    // Index 2 equals the size and is the first one past the end; -1 covers the negative side.
    for (const Case& c : {Case{0, true, "a"}, Case{1, true, "b"}, Case{2, false, ""}, Case{-1, false, ""}}) {
        // Starts with a leftover value to prove that a failed lookup overwrites it with an empty
        // string and does not leave it as it was.
        std::string result = "stale";
        EXPECT_EQ(TryElementAt(letters, c.index, result), c.found) << c.index;
        EXPECT_EQ(result, c.value) << c.index;
    }
    std::string result;
    const Strings* absent = nullptr;
    // A bad index is an ordinary "not found", but an absent sequence is an error.
    EXPECT_THROW(TryElementAt(absent, 0, result), Platform::ArgumentNullException);
}

TEST(EnumerableExtremes, MaxByAndMinByKeepTheEarliestOfEqualKeys) {
    const std::vector<Pair> pairs = {{"x", 3}, {"y", 5}, {"z", 5}};
    auto number = [](const Pair& p) { return p.second; };
    // "y" and "z" both have key 5. A later element has to be strictly greater to replace the
    // current best, so "y" stays.
    EXPECT_EQ(MaxBy(pairs, number).first, "y");
    EXPECT_EQ(MinBy(std::vector<Pair>{{"x", 1}, {"y", 1}}, number).first, "x");
    // A forward-only range takes the same one-pass path with copies.
    const std::list<Pair> listed(pairs.begin(), pairs.end());
    EXPECT_EQ(MaxBy(listed, number).first, "y");

    // Ordinary comparisons with NaN are false both ways, so a bare < or > would make the result
    // depend on where the NaN stands. With NaN ordered below the numbers, the maximum is 5 and the
    // minimum is the NaN.
    const std::vector<double> withNan = {2.0, std::nan(""), 5.0};
    auto self = [](double v) { return v; };
    EXPECT_EQ(MaxBy(withNan, self), 5.0);
    EXPECT_TRUE(std::isnan(MinBy(withNan, self)));  // NaN orders before every number
}

TEST(EnumerableExtremes, EmptyInputDependsOnWhetherTheKeyCanBeAbsent) {
    const std::vector<Pair> none;
    EXPECT_THROW(MaxBy(none, [](const Pair& p) { return p.second; }), Platform::InvalidOperationException);
    EXPECT_THROW(MinBy(none, [](const Pair& p) { return p.second; }), Platform::InvalidOperationException);
    // With a text key the empty input gives a default pair, whose text is "", where the int key
    // above throws.
    EXPECT_EQ(MaxBy(none, [](const Pair& p) { return p.first; }).first, "");
    try {
        MaxOrMin(std::vector<int>{}, true);
        FAIL() << "expected the no-elements error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements.");
    }
    // The flag selects the maximum when true and the minimum when false.
    EXPECT_EQ(MaxOrMin(std::vector<int>{4, -2, 9, 1}, true), 9);
    EXPECT_EQ(MaxOrMin(std::vector<int>{4, -2, 9, 1}, false), -2);
}

TEST(EnumerableFilters, DropAbsentOrMatchingElements) {
    int a = 1, b = 2;
    EXPECT_EQ(NotNull(std::vector<int*>{&a, nullptr, &b, nullptr}), (std::vector<int*>{&a, &b}));
    // The elements stay optionals: empty ones are dropped, but the rest are not unwrapped.
    EXPECT_EQ(NotNull(std::vector<std::optional<int>>{1, std::nullopt, 3}), (std::vector<std::optional<int>>{1, 3}));
    // Zero is a value, not an absence, so a plain truth test on the elements would be wrong.
    EXPECT_EQ(NotNull(std::vector<int>{0, 1}), (std::vector<int>{0, 1}));
    EXPECT_EQ(NotNull(Strings{"", "a"}), (Strings{"", "a"}));  // a text is never absent, even when empty

    // Removes each occurrence of the value, not just the first.
    EXPECT_EQ(WhereIsNot(std::vector<int>{1, 2, 1, 3}, 1), (std::vector<int>{2, 3}));
    // A null element is not simply "different from &b": meeting it during the comparison raises
    // the null-reference error.
    EXPECT_THROW(WhereIsNot(std::vector<int*>{&a, nullptr}, &b), Platform::NullReferenceException);
}

TEST(EnumerableFilters, TextFiltersKnowJapaneseWhiteSpace) {
    const Strings texts = {"", " ", "\t\n", "\u3000", "a", " b ", "\u3000x"};
    EXPECT_EQ(WhereIsNullOrEmpty(texts), (Strings{""}));
    EXPECT_EQ(WhereIsNotNullOrEmpty(texts).size(), texts.size() - 1);
    EXPECT_EQ(WhereIsNullOrWhiteSpace(texts), (Strings{"", " ", "\t\n", "\u3000"}));
    EXPECT_EQ(WhereIsNotNullOrWhiteSpace(texts), (Strings{"a", " b ", "\u3000x"}));

    // C strings can be null, unlike std::string, and a null one counts as empty.
    const std::vector<const char*> raw = {nullptr, "", "  ", "ok"};
    EXPECT_EQ(WhereIsNullOrEmpty(raw).size(), 2u);
    // Three matches: the null pointer, "" and the two blanks.
    EXPECT_EQ(WhereIsNullOrWhiteSpace(raw).size(), 3u);
    // A malformed byte is a character, not white space.
    EXPECT_TRUE(WhereIsNullOrWhiteSpace(Strings{" \xff"}).empty());
}

TEST(EnumerableFilters, WithinRangeIncludesBothEnds) {
    // Centre 5 with distance 1 gives the closed range 4 to 6.
    EXPECT_EQ(WithinRange(std::vector<int>{1, 4, 5, 6, 9}, 5, 1), (std::vector<int>{4, 5, 6}));
    // INT32_MAX + 1 does not fit in 32 bits. If the upper bound wrapped to a negative number,
    // nothing would match; INT32_MIN in the input also makes a plain 32-bit difference overflow.
    EXPECT_EQ(WithinRange(std::vector<int>{INT32_MIN, 0, INT32_MAX}, INT32_MAX, 1), (std::vector<int>{INT32_MAX}));
    const std::vector<Pair> pairs = {{"a", 1}, {"b", 4}, {"c", 7}};
    // The keyed form keeps whole pairs whose number lies in 3 to 7: 4 is inside and 7 is exactly
    // on the end.
    const std::vector<Pair> inside = WithinRange(pairs, [](const Pair& p) { return p.second; }, 5, 2);
    // Fatal on purpose: the lines below index the result.
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0].first, "b");
    EXPECT_EQ(inside[1].first, "c");
}

TEST(EnumerableSetOperations, KeepTheFirstElementOfEachKeyInSourceOrder) {
    auto first = [](const std::string& s) { return s[0]; };
    EXPECT_EQ(Distinct(Strings{"ab", "ac", "bd"}, first), (Strings{"ab", "bd"}));
    // The second argument holds elements, not keys, and goes through the same selector: "a"
    // removes "ab" and "ad". "bc" and "bz" then share key 'b', so the result is also made distinct
    // and keeps only "bc".
    EXPECT_EQ(Except(Strings{"ab", "bc", "ad", "bz"}, Strings{"a"}, first), (Strings{"bc"}));
    // The wanted keys are 'a' and 'c'. "ab" uses up 'a', so "ad" is dropped, and the results come
    // from the first list, never from the second.
    EXPECT_EQ(Intersect(Strings{"ab", "bc", "ad", "cq"}, Strings{"az", "cz"}, first), (Strings{"ab", "cq"}));
    // "ac" repeats the key of "ab", "ax" repeats 'a' across the two lists, and "by" repeats 'b'
    // within the second.
    EXPECT_EQ(Union(Strings{"ab", "ac"}, Strings{"bz", "ax", "by"}, first), (Strings{"ab", "bz"}));
}

TEST(EnumerableJoins, AppendElementsAndSequences) {
    EXPECT_EQ(Concat(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Concat(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
    // A string literal is itself an array of characters, so this guards against it being taken as
    // a sequence to join instead of one element.
    EXPECT_EQ(Concat(Strings{"a"}, "b"), (Strings{"a", "b"}));
    const std::vector<int>* absent = nullptr;
    const std::vector<int> tail = {9};
    // An absent second sequence adds nothing, where other helpers would throw.
    EXPECT_EQ(ConcatIfNotNull(std::vector<int>{1}, absent), (std::vector<int>{1}));
    EXPECT_EQ(ConcatIfNotNull(std::vector<int>{1}, &tail), (std::vector<int>{1, 9}));
    EXPECT_EQ(AppendIf(std::vector<int>{1}, false, 2), (std::vector<int>{1}));
    EXPECT_EQ(AppendIf(std::vector<int>{1}, true, 2), (std::vector<int>{1, 2}));

    // Binds a reference, not a copy, so the address checks below mean something. The empty result
    // has to outlive the call, and two calls must hand out the very same object.
    const std::vector<int>& shared = EmptyIfNull(absent);
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(&shared, &EmptyIfNull(absent));
    EXPECT_EQ(&EmptyIfNull(&tail), &tail);

    EXPECT_EQ(Flatten(std::vector<std::vector<int>>{{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
    const auto product = CartesianProduct(std::vector<int>{1, 2}, Strings{"a", "b"});
    // The first operand varies slowest: 1 is paired with each letter before 2 begins.
    EXPECT_EQ(product, (std::vector<std::pair<int, std::string>>{{1, "a"}, {1, "b"}, {2, "a"}, {2, "b"}}));
}

TEST(EnumerableJoins, InterleavingStopsOrContinuesAsNamed) {
    struct Case { std::vector<int> a, b, merged, interleaved; };
    // MergeInterleaved ends with the shorter input, whereas Interleave goes on with what is left
    // of the longer one. For {1} and {10, 20, 30} that gives {1, 10} against {1, 10, 20, 30}.
    const Case cases[] = {
        {{1, 2, 3}, {10, 20}, {1, 10, 2, 20}, {1, 10, 2, 20, 3}},
        {{1}, {10, 20, 30}, {1, 10}, {1, 10, 20, 30}},
        {{}, {10}, {}, {10}},
        {{}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeInterleaved(c.a, c.b), c.merged);
        EXPECT_EQ(Interleave(c.a, c.b), c.interleaved);
    }
}

TEST(EnumerableOrdering, OrdersNumbersAndTextsStably) {
    const std::vector<float> floats = OrderBy(std::vector<float>{2.0f, std::nanf(""), 1.0f});
    ASSERT_EQ(floats.size(), 3u);
    // NaN sorts below the numbers, so it comes first here and last in descending order. A bare <
    // is no valid ordering once NaN is present.
    EXPECT_TRUE(std::isnan(floats[0]));
    EXPECT_EQ(floats[1], 1.0f);
    EXPECT_EQ(floats[2], 2.0f);
    const std::vector<float> down = OrderByDescending(std::vector<float>{std::nanf(""), 1.0f, 3.0f});
    EXPECT_EQ(down[0], 3.0f);
    EXPECT_TRUE(std::isnan(down[2]));

    // -0 and 0 compare equal: a stable order keeps them as they came.
    const std::vector<float> zeros = OrderByDescending(std::vector<float>{-0.0f, 5.0f, 0.0f});
    // The sign bit is the only way to tell the two zeros apart, since -0 == 0. Reversing a stable
    // ascending result would swap them, so descending order needs its own stable comparison.
    EXPECT_TRUE(std::signbit(zeros[1]));
    EXPECT_FALSE(std::signbit(zeros[2]));

    EXPECT_EQ(OrderBy(std::vector<int>{3, -1, 2}), (std::vector<int>{-1, 2, 3}));
    // The flag asks for descending order when true.
    EXPECT_EQ(OrderBy(std::vector<int>{3, -1, 2}, true), (std::vector<int>{3, 2, -1}));
    EXPECT_EQ(OrderBy(std::vector<int>{3, -1, 2}, false), (std::vector<int>{-1, 2, 3}));
}

TEST(EnumerableOrdering, TextsFollowJapaneseCollation) {
    // Case and kana kind do not outweigh the letters themselves, unlike byte order.
    EXPECT_EQ(OrderBy(Strings{"b", "B", "a"}), (Strings{"a", "b", "B"}));
    // Hiragana and katakana of one sound collate together and, being equal, keep their order.
    EXPECT_EQ(OrderBy(Strings{"\u3044", "\u30a2", "\u3042"}), (Strings{"\u30a2", "\u3042", "\u3044"}));
    // The same pair of equal kana arrives the other way round and leaves the other way round. A
    // fixed tie-break between the two scripts would pass the case above but fail this one.
    EXPECT_EQ(OrderBy(Strings{"\u3044", "\u3042", "\u30a2"}), (Strings{"\u3042", "\u30a2", "\u3044"}));
    EXPECT_EQ(OrderBy(Strings{"\u304b", "\u3042", "\u3055"}), (Strings{"\u3042", "\u304b", "\u3055"}));
    EXPECT_EQ(OrderByDescending(Strings{"\u304b", "\u3042", "\u3055"}), (Strings{"\u3055", "\u304b", "\u3042"}));
}

TEST(EnumerableReverseIf, CopiesReadOnlyReceiversAndReversesWritableOnesInPlace) {
    const std::vector<int> fixed = {1, 2, 3};
    // A const receiver cannot be changed, so the result is a new vector; with false it is an equal
    // copy.
    EXPECT_EQ(ReverseIf(fixed, true), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(ReverseIf(fixed, false), fixed);

    std::vector<int> list = {1, 2, 3};
    // For a writable list the result is the list itself, so the call changes the caller's data.
    EXPECT_EQ(&ReverseIf(list, true), &list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // False means "leave as is", not "restore": the list stays in its reversed order.
    ReverseIf(list, false);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));

    std::vector<int> source = {1, 2, 3};
    // Copies even though the source is writable, unlike ReverseIf above.
    std::vector<int> reversed = ReverseIfSafe(source, true);
    EXPECT_EQ(reversed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
    std::vector<int> same = ReverseIfSafe(source, false);
    EXPECT_EQ(same, source);
    // A separate buffer even when nothing was reversed, so editing the result cannot reach the
    // source.
    EXPECT_NE(same.data(), source.data());
}

TEST(EnumerableShaping, PagerAndPartition) {
    const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct PageCase { int index, count; std::vector<int> expected; };
    // A page skips index * count elements and takes up to count. Index 3 of size 3 skips 9 and
    // finds just the 9; index 4 skips 12 and finds nothing. Index -1 acts like the first page, and
    // a count of zero or less gives an empty one.
    const PageCase pages[] = {{0, 3, {0, 1, 2}}, {1, 3, {3, 4, 5}}, {3, 3, {9}}, {4, 3, {}},
                              {0, 0, {}},        {-1, 3, {0, 1, 2}}, {1, -2, {}}};
    for (const PageCase& c : pages) EXPECT_EQ(Pager(digits, c.index, c.count), c.expected) << c.index << "," << c.count;

    struct PartCase { int count; std::vector<char> head, rest; };
    const std::vector<char> abc = {'a', 'b', 'c'};
    // Counts outside the list are limited to its ends: 5 puts all three letters in the head, -1
    // puts them all in the rest.
    for (const PartCase& c : {PartCase{5, {'a', 'b', 'c'}, {}}, PartCase{-1, {}, {'a', 'b', 'c'}}, PartCase{1, {'a'}, {'b', 'c'}}}) {
        const auto [head, rest] = Partition(abc, c.count);
        EXPECT_EQ(head, c.head) << c.count;
        EXPECT_EQ(rest, c.rest) << c.count;
    }
}

TEST(EnumerableShaping, ChunksSplitEvenlyAndRejectSizesThatWouldNeverEnd) {
    // The last chunk takes the remainder and is not padded.
    EXPECT_EQ(Chunks(std::vector<int>{1, 2, 3, 4, 5}, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(Chunks(std::vector<int>{1, 2}, 5), (std::vector<std::vector<int>>{{1, 2}}));
    // No elements means no chunks, not one empty chunk.
    EXPECT_TRUE(Chunks(std::vector<int>{}, 3).empty());
    // A size of 0 would never advance through the list, so it is rejected up front.
    EXPECT_THROW(Chunks(std::vector<int>{1}, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Chunks(std::vector<int>{1}, -2), Platform::ArgumentOutOfRangeException);
}

TEST(EnumerableShaping, IndexAndLastMarkers) {
    const Strings letters = {"a", "b", "c"};
    const auto indexed = WithIndex(letters);
    EXPECT_EQ(indexed, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {2, "c"}}));
    // Positions that survive a filter are read back through GetIndexes.
    std::vector<std::pair<int, std::string>> kept = {indexed[0], indexed[2]};
    // Returns the stored numbers 0 and 2, not the positions 0 and 1 that the pairs now have in
    // kept.
    EXPECT_EQ(GetIndexes(kept), (std::vector<int>{0, 2}));

    EXPECT_EQ(WithIsLast(Strings{"a"}), (std::vector<std::pair<std::string, bool>>{{"a", true}}));
    EXPECT_EQ(WithIsLast(Strings{"a", "b"}), (std::vector<std::pair<std::string, bool>>{{"a", false}, {"b", true}}));
    // Without elements there is no last one to mark, and the empty case must not step back from
    // the end.
    EXPECT_TRUE(WithIsLast(Strings{}).empty());
    const Strings* absent = nullptr;
    EXPECT_THROW(WithIsLast(absent), Platform::ArgumentNullException);
}

TEST(EnumerablePeek, ActionRunsAsTheResultIsWalkedAndAgainOnEveryWalk) {
    const std::vector<int> source = {1, 2, 3};
    std::vector<int> seen;
    // The action captures seen by reference, so the view must not be walked after seen is gone.
    auto view = Peek(source, [&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());  // nothing runs before the walk

    std::vector<int> handedOut;
    for (int v : view) {
        handedOut.push_back(v);
        // The action runs just before each element reaches the loop body. Running it for the whole
        // source up front would make seen larger than handedOut on the first step.
        EXPECT_EQ(seen.size(), handedOut.size());  // exactly the elements handed out so far
    }
    EXPECT_EQ(handedOut, source);
    for (int v : view) (void)v;
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3}));

    // The views are ranges themselves, so the other helpers take them.
    EXPECT_EQ(Concat(view, 4), (std::vector<int>{1, 2, 3, 4}));
    // Concat walked the view exactly once: 6 earlier calls plus 3.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(WithIndex(PeekMany(source, [](const std::vector<int>&) {})).size(), 3u);

    // An rvalue source is kept by the view.
    int sum = 0;
    // Before C++23 a range-for keeps the view alive but not the temporary vector passed to Peek,
    // so the view has to own its elements; a stored reference would dangle.
    for (int v : Peek(std::vector<int>{4, 5}, [&](int x) { sum += x; })) (void)v;
    EXPECT_EQ(sum, 9);
}

TEST(EnumerablePeek, PeekManyCallsTheActionOncePerWalkEvenWhenEmpty) {
    const std::vector<int> empty;
    int calls = 0;
    auto view = PeekMany(empty, [&](const std::vector<int>& all) {
        // The action receives the caller's own container, not a copy of it.
        EXPECT_EQ(&all, &empty);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // The loop body never runs for an empty source, yet starting the walk is enough to trigger the
    // action.
    for (int v : view) (void)v;
    for (int v : view) (void)v;
    EXPECT_EQ(calls, 2);
}

TEST(EnumerablePeek, AbsentSourceOrActionFailsAtCallTimeSourceFirst) {
    const std::vector<int>* absent = nullptr;
    // A null function pointer still has a callable type, so its absence can be detected only at
    // run time.
    void (*noAction)(int) = nullptr;
    const std::vector<int> source = {1};
    // Both arguments are absent, so the name in the message shows which check comes first. No walk
    // takes place: the error comes from the call itself.
    try {
        (void)Peek(absent, noAction);
        FAIL();
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("'source'"), std::string::npos);
    }
    try {
        (void)Peek(source, noAction);
        FAIL();
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("'action'"), std::string::npos);
    }
    EXPECT_THROW((void)PeekMany(absent, [](const std::vector<int>&) {}), Platform::ArgumentNullException);
}

TEST(EnumerableIteration, ForEachOnAListSeesElementsAppendedByTheAction) {
    std::vector<int> list = {1, 2};
    std::vector<std::pair<int, int>> calls;
    ForEach(list, [&](int v, int i) {
        calls.emplace_back(v, i);
        // push_back may reallocate and invalidate iterators, so the helper has to go by index and
        // read the size again at each step. That is how the appended 3 is visited at index 2.
        if (i == 0) list.push_back(3);
    });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));

    std::vector<int> reverseSeen;
    ForEachReverse(list, [&](int v) {
        reverseSeen.push_back(v);
        // Appends once, during the first callback. The backward walk starts from the last index at
        // the outset and only goes down, so 99 is not visited.
        if (reverseSeen.size() == 1) list.push_back(99);
    });
    EXPECT_EQ(reverseSeen, (std::vector<int>{3, 2, 1}));
}

TEST(EnumerableIteration, MoveOnlyElementsArePassedByReference) {
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(4));
    owned.push_back(std::make_unique<int>(5));
    int sum = 0;
    // std::unique_ptr cannot be copied, so this compiles only if elements are handed on by
    // reference, without copies on the way.
    ForEach(owned, [&](const std::unique_ptr<int>& p) { sum += *p; });
    ForEachReverse(owned, [&](const std::unique_ptr<int>& p, int i) { sum += *p * i; });
    // The forward pass adds 4 + 5 = 9, the reverse pass 4 * 0 + 5 * 1 = 5.
    EXPECT_EQ(sum, 9 + 5);
}

TEST(EnumerableIteration, ForEachReverseIndexesInSourceOrder) {
    // A forward_list cannot be walked backwards, so the helper has to remember its elements first.
    const std::forward_list<char> letters = {'a', 'b', 'c'};
    std::vector<std::pair<char, int>> calls;
    ForEachReverse(letters, [&](char c, int i) { calls.emplace_back(c, i); });
    // The index is the position in the source, so it counts down from 2 and is not a running call
    // number.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'c', 2}, {'b', 1}, {'a', 0}}));

    std::vector<char> plain;
    ForEach(letters, [&](char c) { plain.push_back(c); });
    EXPECT_EQ(plain, (std::vector<char>{'a', 'b', 'c'}));

    void (*noAction)(char) = nullptr;
    EXPECT_THROW(ForEach(letters, noAction), Platform::ArgumentNullException);
}

TEST(EnumerableIteration, ForEachReverseStopsWhenTheActionShrinksTheList) {
    std::vector<int> list = {1, 2, 3};
    // After the first callback empties the list, the next index, 1, no longer exists. It must be
    // checked against the current size and reported, not read.
    EXPECT_THROW(ForEachReverse(list, [&](int) { list.clear(); }), Platform::ArgumentOutOfRangeException);
}

TEST(EnumerableEagerness, ResultsAreBuiltFromOneWalk) {
    CountingRange range{{1, 2, 3}};
    const std::vector<int> result = Concat(range, 4);
    // One begin() for the whole result; measuring the range first would have cost another.
    EXPECT_EQ(range.walks, 1);
    EXPECT_EQ(result, (std::vector<int>{1, 2, 3, 4}));
    (void)MaxBy(range, [](int v) { return -v; });
    // The counter is cumulative, so MaxBy added a single walk, including its check for an empty
    // input.
    EXPECT_EQ(range.walks, 2);
}
