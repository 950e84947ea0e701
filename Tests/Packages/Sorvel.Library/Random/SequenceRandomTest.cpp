/*
 * Checks the shuffles and random picks over sequences, which all draw from the shared generator
 * returned by Random(). Most tests seed it, run a helper and compare the outcome with a separate
 * generator given the same seed, so they pin down which draws are made as well as the result. The
 * number and bounds of those draws are part of the tested behaviour: an extra or missing draw
 * would shift everything drawn later. Since the generator's state carries over between tests, any
 * exact comparison needs a fresh SetSeed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <forward_list>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel;
using namespace Sorvel::EnumerableExtensionMethods;

namespace {

// A fixed seed makes each run take the same draws, so the statistical checks cannot pass one time
// and fail the next.
constexpr uint64_t kSeed = 20240601;

// The draws a fresh generator with this seed would give for the given bounds, in order.
std::vector<int> DrawsFor(uint64_t seed, const std::vector<int>& bounds) {
    // The probe is a generator of its own, so asking for the expected draws leaves the shared one
    // untouched.
    SequenceRandom probe(seed);
    std::vector<int> draws;
    for (int bound : bounds) draws.push_back(probe.Next(bound));
    return draws;
}

// True when the shared generator has made exactly `draws` draws below 1000 since seeding:
// the next draw is compared with a fresh generator that skipped that many.
bool ConsumedExactly(uint64_t seed, const std::vector<int>& bounds) {
    // The bounds must be listed in the order the tested code used them, and an empty list means
    // that nothing was drawn. The check itself draws once from the shared generator, so reseed
    // before the next exact comparison. Two different states agree by chance about once in a
    // million.
    SequenceRandom probe(seed);
    for (int bound : bounds) probe.Next(bound);
    return Random().Next(1000000) == probe.Next(1000000);
}

// A seed whose first draw below `bound` is `wanted`.
uint64_t SeedWhoseFirstDrawIs(int bound, int wanted) {
    // The search has no upper limit, so wanted must lie from 0 to bound - 1; otherwise no seed
    // matches and the loop never finishes on its own.
    for (uint64_t seed = 1;; ++seed) {
        if (SequenceRandom(seed).Next(bound) == wanted) return seed;
    }
}

}  // namespace

TEST(SequenceRandom, DrawsStayInTheirBoundsAndRejectBadOnes) {
    SequenceRandom random(kSeed);
    for (int i = 0; i < 2000; ++i) {
        const int below = random.Next(7);
        EXPECT_GE(below, 0);
        EXPECT_LT(below, 7);
        const int between = random.Next(-3, 3);
        EXPECT_GE(between, -3);
        EXPECT_LT(between, 3);
    }
    // Empty ranges return their lower bound, so only a negative bound or a crossed pair is an
    // error.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(1), 0);
    // The width of this range does not fit in an int. Only the upper end is checked, as no int
    // lies below the lower one.
    const int wide = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    EXPECT_THROW(random.Next(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(random.Next(4, 3), Platform::ArgumentOutOfRangeException);
}

TEST(SequenceRandom, SharedGeneratorIsOneInstanceAndIndependentOfTheEngineGenerator) {
    EXPECT_EQ(&Random(), &Random());
    Random().SetSeed(kSeed);
    // The three draws run from left to right, as a braced list guarantees, and can be matched with
    // the loop below.
    const std::vector<int> alone = {Random().Next(100), Random().Next(100), Random().Next(100)};
    Random().SetSeed(kSeed);
    // Seeding and drawing from the engine generator between the sequence draws must not change any
    // of them.
    EngineRandom::InitState(7);
    std::vector<int> interleaved;
    for (int i = 0; i < 3; ++i) {
        (void)EngineRandom::Range(0, 100);
        interleaved.push_back(Random().Next(100));
    }
    EXPECT_EQ(alone, interleaved);
}

TEST(Shuffle, SwapsFromTheLastPositionDownWithShrinkingBounds) {
    const std::vector<int> original = {0, 1, 2, 3, 4, 5};
    // Six elements need five draws, because the last remaining position has nothing left to
    // exchange with.
    const std::vector<int> draws = DrawsFor(kSeed, {6, 5, 4, 3, 2});
    // Position n - 1 exchanges with the drawn k, for n = count down to 2.
    std::vector<int> expected = original;
    // The expected order is built by hand: first position 5 swaps with draws[0], then 4 with
    // draws[1], and finally 1 with draws[4].
    for (int n = 6, i = 0; n > 1; --n, ++i) std::swap(expected[static_cast<size_t>(draws[static_cast<size_t>(i)])], expected[static_cast<size_t>(n - 1)]);

    std::vector<int> list = original;
    Random().SetSeed(kSeed);
    // The helper returns the very list it was given, so calls can be chained without a copy.
    EXPECT_EQ(&Shuffle(list), &list);
    EXPECT_EQ(list, expected);

    std::array<int, 6> array{0, 1, 2, 3, 4, 5};
    Random().SetSeed(kSeed);
    Shuffle(array);
    EXPECT_TRUE(std::equal(array.begin(), array.end(), expected.begin()));
}

TEST(Shuffle, TwoElementsFollowTheSingleDraw) {
    struct Case { int draw; std::vector<char> expected; };
    // Draw 0 exchanges the two elements, while draw 1 swaps position 1 with itself and keeps the
    // order.
    for (const Case& c : {Case{0, {'b', 'a'}}, Case{1, {'a', 'b'}}}) {
        std::vector<char> pair = {'a', 'b'};
        const uint64_t seed = SeedWhoseFirstDrawIs(2, c.draw);
        Random().SetSeed(seed);
        Shuffle(pair);
        EXPECT_EQ(pair, c.expected) << "draw " << c.draw;
        EXPECT_TRUE(ConsumedExactly(seed, {2}));
    }
}

TEST(Shuffle, ShortInputsDrawNothing) {
    std::vector<int> empty;
    std::vector<int> one = {42};
    Random().SetSeed(kSeed);
    // With fewer than two elements there is nothing to exchange, so the generator must not move
    // either.
    Shuffle(empty);
    Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_TRUE(ConsumedExactly(kSeed, {}));
}

TEST(Shuffle, EveryOrderIsAboutEquallyLikely) {
    Random().SetSeed(kSeed);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {1, 2, 3};
        ++seen[Shuffle(v)];
    }
    // Three distinct values have six orders, so 6000 shuffles give about 1000 each. The standard
    // deviation is near 29, which makes a margin of 150 generous.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Shuffle, ConditionalAndSafeFormsLeaveTheReceiverAsTheySay) {
    const std::vector<int> original = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> list = original;

    Random().SetSeed(kSeed);
    // With a false condition the same list comes back unchanged and no draw is spent.
    EXPECT_EQ(&ShuffleIf(list, false), &list);
    EXPECT_EQ(list, original);
    EXPECT_TRUE(ConsumedExactly(kSeed, {}));

    Random().SetSeed(kSeed);
    std::vector<int> copy = ShuffleSafe(list);
    EXPECT_EQ(list, original);
    std::vector<int> shuffledInPlace = original;
    // The same seed gives the in-place shuffle the draws the copy had, so the two forms must agree
    // on the order.
    Random().SetSeed(kSeed);
    Shuffle(shuffledInPlace);
    EXPECT_EQ(copy, shuffledInPlace);

    std::vector<int> unshuffled = ShuffleIfSafe(list, false);
    EXPECT_EQ(unshuffled, original);
    // Even when nothing is shuffled the result owns its own storage, so changing it cannot reach
    // the source list.
    EXPECT_NE(unshuffled.data(), list.data());

    Random().SetSeed(kSeed);
    EXPECT_EQ(ShuffleIfSafe(list, true), shuffledInPlace);
    EXPECT_EQ(list, original);
}

TEST(GuaranteedShuffleSafe, NeverReturnsTheInputOrder) {
    Random().SetSeed(kSeed);
    for (int i = 0; i < 300; ++i) {
        // Two distinct elements have only one other order. A plain shuffle would keep the input
        // about half the time, so 300 rounds would reveal a missing guarantee.
        EXPECT_EQ(GuaranteedShuffleSafe(std::vector<char>{'A', 'B'}), (std::vector<char>{'B', 'A'}));
        EXPECT_NE(GuaranteedShuffleSafe(std::vector<char>{'A', 'B', 'C'}), (std::vector<char>{'A', 'B', 'C'}));
        // Exchanging the two A's alone would not count as a different order.
        EXPECT_NE(GuaranteedShuffleSafe(std::vector<char>{'A', 'A', 'B'}), (std::vector<char>{'A', 'A', 'B'}));
        EXPECT_NE(ShuffleDistinctSafe(std::vector<char>{'A', 'A', 'B'}), (std::vector<char>{'A', 'A', 'B'}));
        EXPECT_NE(GuaranteedShuffleSafeIfMoreThan3(std::vector<char>{'A', 'B', 'C'}), (std::vector<char>{'A', 'B', 'C'}));
    }
}

TEST(GuaranteedShuffleSafe, EndsWhenNoOtherOrderExists) {
    struct Case { std::vector<int> input; };
    // Empty, single and all-equal inputs have no different order, and reshuffling until one
    // appears would never end. They have to come back as they are.
    for (const Case& c : {Case{{}}, Case{{5}}, Case{{7, 7, 7, 7}}}) {
        EXPECT_EQ(GuaranteedShuffleSafe(c.input), c.input);
        EXPECT_EQ(ShuffleDistinctSafe(c.input), c.input);
        EXPECT_EQ(GuaranteedShuffleSafeIfMoreThan3(c.input), c.input);
    }
}

TEST(GuaranteedShuffleSafe, TwoElementFormOfIfMoreThan3CanKeepTheOrder) {
    // Three elements already get the guarantee, as checked earlier, but a pair gets a plain
    // shuffle, so both orders must appear within the 100 tries.
    const std::vector<char> pair = {'A', 'B'};
    std::set<std::vector<char>> outcomes;
    Random().SetSeed(kSeed);
    for (int i = 0; i < 100; ++i) outcomes.insert(GuaranteedShuffleSafeIfMoreThan3(pair));
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST(ElementAtRandom, PicksTheDrawnIndexAndFallsBackOnEmptyInput) {
    const std::vector<std::string> words = {"a", "b", "c", "d", "e"};
    // The pick is expected to cost one draw, bounded by the number of elements, and to use it
    // directly as the index.
    const int index = DrawsFor(kSeed, {5})[0];
    Random().SetSeed(kSeed);
    EXPECT_EQ(ElementAtRandom(words), words[static_cast<size_t>(index)]);

    // A forward-only sequence is gathered first and then picked the same way.
    const std::forward_list<std::string> forward(words.begin(), words.end());
    Random().SetSeed(kSeed);
    EXPECT_EQ(ElementAtRandom(forward), words[static_cast<size_t>(index)]);

    const std::vector<std::string> none;
    Random().SetSeed(kSeed);
    // Without a fallback an empty input gives the default value of the element type, here an empty
    // string.
    EXPECT_EQ(ElementAtRandom(none), "");
    EXPECT_EQ(ElementAtRandom(none, std::string("fallback")), "fallback");
    EXPECT_EQ(ElementAtRandom(std::forward_list<int>{}, 9), 9);
    // One check covers all three empty calls, since none of them may draw.
    EXPECT_TRUE(ConsumedExactly(kSeed, {}));
}

TEST(ElementAtRandom, FilterAsksEveryElementOnceInOrderBeforeTheDraw) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6};
    std::vector<int> asked;
    // The filter records each value it is asked about, so the calls and their order can be
    // compared with the input.
    auto even = [&](int v) {
        asked.push_back(v);
        return v % 2 == 0;
    };
    // Three of the six values are even, so the bound is the number of matches, not the size of the
    // input.
    const int index = DrawsFor(kSeed, {3})[0];
    Random().SetSeed(kSeed);
    EXPECT_EQ(ElementAtRandom(values, even), (std::vector<int>{2, 4, 6})[static_cast<size_t>(index)]);
    EXPECT_EQ(asked, values);

    Random().SetSeed(kSeed);
    // No match is handled like an empty input: 0 by default or the given fallback, and no draw in
    // either case.
    EXPECT_EQ(ElementAtRandom(values, [](int v) { return v > 10; }), 0);
    EXPECT_EQ(ElementAtRandom(values, [](int v) { return v > 10; }, -1), -1);
    EXPECT_TRUE(ConsumedExactly(kSeed, {}));
}

TEST(ElementAtRandomWithout, SkipsTheGivenValues) {
    Random().SetSeed(kSeed);
    EXPECT_EQ(ElementAtRandomWithout(std::vector<char>{'x', 'x'}, 'x'), '\0');
    EXPECT_TRUE(ConsumedExactly(kSeed, {}));

    Random().SetSeed(kSeed);
    EXPECT_EQ(ElementAtRandomWithout(std::vector<char>{'x', 'y'}, 'x'), 'y');
    // A draw is made even when only one candidate is left and its result is already certain.
    EXPECT_TRUE(ConsumedExactly(kSeed, {1}));

    Random().SetSeed(kSeed);
    // Every argument after the list is a value to leave out. Removing 1 and 2 leaves 3 as the only
    // candidate, while the next check leaves none and gives 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ElementAtRandomWithout(std::vector<int>{1, 2, 3, 2, 1}, 1, 2), 3);
    EXPECT_EQ(ElementAtRandomWithout(std::vector<int>{1, 2}, 1, 2), 0);
}

TEST(RandomAtWeight, PicksByWeight) {
    Random().SetSeed(kSeed);
    // All the weight sits on the middle item, so neither a zero weight before it nor one after it
    // may ever win.
    const std::vector<std::pair<char, int>> items = {{'a', 0}, {'b', 5}, {'c', 0}};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomAtWeight(items, [](const auto& p) { return p.second; }).first, 'b');

    const std::vector<std::pair<char, int>> zeros = {{'a', 0}, {'b', 0}};
    // A total weight of zero picks nothing and gives a default pair, whose first part is the null
    // character.
    EXPECT_EQ(RandomAtWeight(zeros, [](const auto& p) { return p.second; }).first, '\0');
    EXPECT_EQ(RandomAtWeight(std::vector<int>{}, [](int w) { return w; }), 0);

    const std::vector<int> oneToThree = {1, 3};
    int second = 0;
    // Weights 1 and 3 give the second item three quarters of the picks, about 3000 of 4000, with a
    // standard deviation near 27.
    for (int i = 0; i < 4000; ++i) second += RandomAtWeight(oneToThree, [](int w) { return w; }) == 3;
    EXPECT_GT(second, 2800);
    EXPECT_LT(second, 3200);
}

TEST(RandomAtWeight, CallsTheSelectorOverTheWholeInputThenUpToTheWinner) {
    const std::vector<int> weights = {1, 1, 1, 1};
    int calls = 0;
    const int rate = DrawsFor(kSeed, {4})[0];  // Next(0, 4) draws as Next(4)
    Random().SetSeed(kSeed);
    const int index = [&] {
        std::vector<int> indexed = {0, 1, 2, 3};
        return RandomAtWeight(indexed, [&](int) {
            ++calls;
            return 1;
        });
    }();
    // With every weight equal to 1, the drawn number is itself the index of the winner.
    EXPECT_EQ(index, rate);
    // The selector runs once per item for the total, then again from the start through the winner.
    // A draw of 2 would cost 4 + 3 = 7 calls, so a selector should give the same weight both
    // times.
    EXPECT_EQ(calls, static_cast<int>(weights.size()) + rate + 1);
}

TEST(RandomAtWeight, RejectsTotalsOutsideTheDrawRange) {
    EXPECT_THROW(RandomAtWeight(std::vector<int>{INT32_MAX, 1}, [](int w) { return w; }), Platform::OverflowException);
    // The full sum would fit in an int again after the -5, but the running total has already
    // passed the limit, so the overflow is reported.
    EXPECT_THROW(RandomAtWeight(std::vector<int>{INT32_MAX, 1, -5}, [](int w) { return w; }), Platform::OverflowException);
    // The total is -3, which leaves no range to draw from.
    EXPECT_THROW(RandomAtWeight(std::vector<int>{2, -5}, [](int w) { return w; }), Platform::ArgumentOutOfRangeException);
}

TEST(RandomElements, TakesDistinctPositionsAndAlwaysShufflesTheWholeCopy) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Random().SetSeed(kSeed);
    const std::vector<int> three = RandomElements(values, 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // The whole copy of ten is shuffled with nine draws although only three elements are taken.
    // Stopping early would change what later callers draw.
    EXPECT_TRUE(ConsumedExactly(kSeed, {10, 9, 8, 7, 6, 5, 4, 3, 2}));

    // Asking for more than there is gives every element once, and sorting removes the random order
    // before the comparison.
    std::vector<int> all = RandomElements(values, 50);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, values);
    EXPECT_TRUE(RandomElements(values, 0).empty());
    EXPECT_TRUE(RandomElements(values, -4).empty());
    EXPECT_TRUE(RandomElements(std::vector<int>{}, 3).empty());

    // Equal values at different positions may both be chosen.
    std::vector<int> twins = RandomElements(std::vector<int>{4, 4}, 2);
    EXPECT_EQ(twins, (std::vector<int>{4, 4}));
}

TEST(RandomElements2, OneCorrectValueComesOnceAmongDistinctDistractors) {
    Random().SetSeed(kSeed);
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> choices = RandomElements2(std::vector<int>{1, 2, 3, 4, 5}, 3, 4);
        ASSERT_EQ(choices.size(), 4u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), 3), 1);
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 4u);
    }
    struct Case { std::vector<int> pool; int correct; int choiceCount; std::vector<int> expected; };
    // The correct value appears whether or not the pool holds it. Copies of it in the pool are no
    // distractors, so {3, 3, 3} yields a single 3, and a count of 1 or less leaves no room for
    // others.
    for (const Case& c : {Case{{3, 3, 3}, 3, 4, {3}}, Case{{1, 2}, 3, 1, {3}}, Case{{1, 2}, 3, -2, {3}}, Case{{}, 7, 3, {7}}}) {
        EXPECT_EQ(RandomElements2(c.pool, c.correct, c.choiceCount), c.expected);
    }
}

TEST(RandomElements2, RepeatedDistractorsMayBothAppear) {
    Random().SetSeed(kSeed);
    // Two distractors come from three positions, so both 1s are chosen in about a third of the
    // rounds. The loop stops at the first such round.
    bool sawTwoOnes = false;
    for (int i = 0; i < 100 && !sawTwoOnes; ++i) {
        const std::vector<int> choices = RandomElements2(std::vector<int>{1, 1, 2}, 3, 3);
        EXPECT_EQ(choices.size(), 3u);
        sawTwoOnes = std::count(choices.begin(), choices.end(), 1) == 2;
    }
    EXPECT_TRUE(sawTwoOnes);
}

TEST(RandomElements2, AbsentPoolElementCannotBeAsked) {
    int a = 1, b = 2;
    // Pool elements are compared with the correct value, and a null pointer among them raises an
    // error instead of being skipped.
    const std::vector<int*> pool = {&a, nullptr};
    EXPECT_THROW(RandomElements2(pool, &b, 2), Platform::NullReferenceException);
}

TEST(RandomElements2, SeveralCorrectValuesAllAppearWithTheRightNumberOfDistractors) {
    struct Case { std::vector<int> pool; std::vector<int> correct; int choiceCount; size_t size; };
    // The last field is the expected size. In the first row 4 - 2 leaves two places for
    // distractors, taken from 1, 3, 4 and 6. In the second, four are wanted but only 1 and 3
    // remain, so the result has 2 + 2 = 4 elements.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, {2, 5}, 4, 4},  // two distractors
        {{1, 2, 3}, {2, 9}, 6, 4},           // pool {1, 3} runs out
        {{1, 2, 3}, {2, 2, 3}, 2, 3},        // more correct values than choices: no distractor, repeats kept
        {{}, {4}, 3, 1},
    };
    Random().SetSeed(kSeed);
    for (const Case& c : cases) {
        const std::vector<int> choices = RandomElements2(c.pool, c.correct, c.choiceCount);
        EXPECT_EQ(choices.size(), c.size);
        for (int v : c.correct) {
            // Matching counts show two things at once: repeated correct values are all kept, and
            // no distractor equals one of them.
            EXPECT_EQ(std::count(choices.begin(), choices.end(), v), std::count(c.correct.begin(), c.correct.end(), v));
        }
    }
    // An absent list of correct values is an error, unlike an empty pool, which simply provides no
    // distractors.
    const std::vector<int>* absent = nullptr;
    EXPECT_THROW(RandomElements2(std::vector<int>{1}, absent, 2), Platform::ArgumentNullException);
}

TEST(RemoveAtRandom, RemovesTheFirstEqualElementAndReturnsThePick) {
    std::vector<char> list = {'a', 'b', 'a'};
    // The seed is chosen so that the pick falls on the last a. Removal goes by value, so the first
    // a disappears and {b, a} remains; removal by position would leave {a, b}.
    Random().SetSeed(SeedWhoseFirstDrawIs(3, 2));
    EXPECT_EQ(RemoveAtRandom(list), 'a');
    EXPECT_EQ(list, (std::vector<char>{'b', 'a'}));

    std::vector<char> empty;
    // An empty list gives the default value and stays empty.
    EXPECT_EQ(RemoveAtRandom(empty), '\0');
    EXPECT_TRUE(empty.empty());
}
