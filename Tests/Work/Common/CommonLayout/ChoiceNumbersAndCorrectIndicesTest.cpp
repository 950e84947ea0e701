/*
 * Checks two helpers for choice questions with plain calls: one lists numbers around the right
 * one, the other keeps the places still to be found. The lists vary from call to call, so those
 * tests repeat a call, collect what turned up and compare it with the full expected set.
 * CorrectIndices is checked step by step instead, since each Remove changes what the next one
 * returns.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace MyProject {
namespace {

TEST(ChoiceNumbersCreator, HoldsTheRightNumberOnceAndOnlyNumbersOfTheWindowInsideTheBounds) {
    struct Case { int correct, range, max, count, min; std::set<int> window; };
    // Each window fits one rule: range numbers starting at correct - range / 2 in integer
    // division, less those at or beyond min and max. For 9 with range 6 that is 6 to 11, of which
    // 6 to 9 lie below 10.
    const Case cases[] = {
        {5, 5, 10, 3, 0, {3, 4, 5, 6, 7}},
        {3, 4, 5, 4, 0, {1, 2, 3, 4}},            // 5 is the upper bound, left out
        {9, 6, 10, 3, 0, {6, 7, 8, 9}},           // the window runs past the top
        {12, 7, 100, 7, 10, {11, 12, 13, 14, 15}},  // 9 and 10 fall on or under the lower bound
        {-2, 3, 5, 2, -10, {-3, -2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.correct) + "/" + std::to_string(c.range));
        const int expectedCount = std::min<int>(c.count, static_cast<int>(c.window.size()));
        std::set<int> seen;
        for (int run = 0; run < 50; ++run) {
            const std::vector<int> choices = ChoiceNumbersCreator::Create(c.correct, c.range, c.max, c.count, c.min);
            ASSERT_EQ(static_cast<int>(choices.size()), expectedCount);
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.correct), 1);
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), choices.size()) << "no number twice";
            for (int n : choices) {
                EXPECT_TRUE(c.window.count(n)) << n;
                seen.insert(n);
            }
        }
        // Three choices cannot show a window of five at once, so this holds only over the 50 runs
        // together.
        EXPECT_EQ(seen, c.window) << "every number of the window turns up";
    }
}

TEST(ChoiceNumbersCreator, TheRightNumberTakesEveryPlace) {
    std::set<size_t> places;
    for (int run = 0; run < 200; ++run) {
        const std::vector<int> choices = ChoiceNumbersCreator::Create(5, 5, 10, 3);
        // Were 5 missing, find would give end() and so place 3, which the expected set lacks.
        places.insert(static_cast<size_t>(std::find(choices.begin(), choices.end(), 5) - choices.begin()));
    }
    EXPECT_EQ(places, (std::set<size_t>{0, 1, 2}));
}

TEST(ChoiceNumbersCreator, AWindowOrCountTooSmallGivesFewerChoicesAndANegativeRangeIsAnError) {
    // 1 among three: the window -1 to 2 leaves only 2 between the bounds 0 and 10.
    std::vector<int> fewer = ChoiceNumbersCreator::Create(1, 4, 10, 3);
    std::sort(fewer.begin(), fewer.end());
    EXPECT_EQ(fewer, (std::vector<int>{1, 2}));
    EXPECT_EQ(ChoiceNumbersCreator::Create(5, 0, 10, 2), std::vector<int>{5}) << "an empty window leaves the right number alone";
    // A count of 1 needs no wrong number, yet the negative range still throws.
    EXPECT_THROW(ChoiceNumbersCreator::Create(5, -1, 10, 1), Platform::ArgumentOutOfRangeException);
    // A count of one or less leaves no place for a wrong number, but the right one always stands.
    for (const int count : {1, 0, -2}) {
        EXPECT_EQ(ChoiceNumbersCreator::Create(5, 5, 10, count), std::vector<int>{5}) << count << " choices";
        EXPECT_EQ(ChoiceNumbersCreator::Create(5, 0, 10, count), std::vector<int>{5}) << count << " choices, no window";
    }
}

TEST(CorrectIndices, HoldsThePlacesStillToFindAndSaysWhenTheLastIsFound) {
    const std::vector<std::string> words{"a", "b", "a"};
    CorrectIndices byValue = CorrectIndices::Create(words, std::string("a"));
    EXPECT_EQ(byValue.Indices(), (std::vector<int>{0, 2}));
    // Remove tells whether any place is left, not whether this one was held: from {0, 2}, removing
    // 0 leaves {2} and gives true, while removing 2 empties the list and gives false.
    EXPECT_TRUE(byValue.Remove(0));
    EXPECT_TRUE(byValue.Remove(1)) << "an index not held changes nothing";
    EXPECT_TRUE(byValue.Remove(0)) << "found twice counts once";
    EXPECT_FALSE(byValue.Remove(2));
    EXPECT_TRUE(byValue.IsEmpty());
    EXPECT_FALSE(byValue.Remove(2));

    EXPECT_EQ(CorrectIndices::Create(3).Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CorrectIndices::Create(std::vector<double>(2)).Indices(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(CorrectIndices::Create(0).IsEmpty());
    const std::vector<int> numbers{4, 7, 10, 3};
    // The condition sees the value but the result holds its place: 4 and 10 are even, so 0 and 2.
    const CorrectIndices even = CorrectIndices::Create(numbers, [](int n) { return n % 2 == 0; });
    EXPECT_EQ(even.Indices(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(even.IsNotEmpty());
}

}  // namespace
}  // namespace MyProject
