/*
 * Checks the ordering of enum values and a lazy walk over several lists in parallel, where each
 * step yields a tuple of the index and one element per list. The first list alone decides how many
 * steps there are; the others are read by index and padded with defaults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EnumUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceWithExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/Fields.h"

using Sorvel::SequenceWithExtensionMethods::With;

namespace WithFixture {
// Declaration order differs from numeric order, so returning the names as declared would fail the
// test.
enum class Shape { Circle = 2, Square = 0, Triangle = 1 };
PLATFORM_ENUM_NAMES(Shape, Circle, Square, Triangle)
enum class Signed : int8_t { Low = -1, Zero = 0, High = 5 };
PLATFORM_ENUM_NAMES(Signed, Low, Zero, High)
}  // namespace WithFixture

TEST(EnumUtils, GetValuesOrdersByUnsignedValue) {
    using WithFixture::Shape;
    EXPECT_EQ(Sorvel::EnumUtils::GetValues<Shape>(), (std::vector<Shape>{Shape::Square, Shape::Triangle, Shape::Circle}));
    using WithFixture::Signed;
    // -1 read as unsigned is the largest.
    EXPECT_EQ(Sorvel::EnumUtils::GetValues<Signed>(), (std::vector<Signed>{Signed::Zero, Signed::High, Signed::Low}));
}

TEST(SequenceWith, FirstListSetsTheLengthAndShorterListsGiveDefaults) {
    const std::vector<std::string> a = {"a0", "a1", "a2"};
    const std::vector<int> b = {10};
    const std::vector<double> c = {0.5, 1.5, 2.5, 3.5};
    std::vector<std::tuple<int, std::string, int, double>> seen;
    // b runs out after one element and gives 0 from then on, while the fourth element of c, 3.5,
    // is never reached.
    for (auto [i, x, y, z] : With(a, b, c)) seen.emplace_back(i, x, y, z);
    EXPECT_EQ(seen, (std::vector<std::tuple<int, std::string, int, double>>{{0, "a0", 10, 0.5}, {1, "a1", 0, 1.5}, {2, "a2", 0, 2.5}}));

    const std::vector<int> empty;
    int steps = 0;
    for (auto step : With(empty, a, b, c, a)) {
        (void)step;
        ++steps;
    }
    EXPECT_EQ(steps, 0);
}

TEST(SequenceWith, ReadsTheFirstCountAgainAtEveryStep) {
    std::vector<int> numbers = {1, 2};
    const std::vector<char> letters = {'x', 'y', 'z'};
    std::vector<std::tuple<int, int, char>> seen;
    for (auto step : With(numbers, letters)) {
        seen.push_back(step);
        // The list grows to three during the first step, so a third step follows. The push may
        // reallocate, so the walk can't hold iterators into the list. The size test keeps the loop
        // finite.
        if (numbers.size() < 3) numbers.push_back(3);
    }
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, char>>{{0, 1, 'x'}, {1, 2, 'y'}, {2, 3, 'z'}}));
}

TEST(SequenceWith, IsLazyAndFailsOnAbsentListsWhenWalked) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> some = {1};
    // Building the sequence must not touch the lists, so the null pointer is accepted here and
    // fails only once the walk asks for the first list's count.
    auto lazy = With(absent, some);
    EXPECT_THROW(lazy.begin() == lazy.end(), Platform::NullReferenceException);
    auto second = With(some, absent);
    // The count comes from the valid first list, so the null second list fails when the first
    // tuple is read.
    EXPECT_THROW(*second.begin(), Platform::NullReferenceException);
    static_assert(std::ranges::input_range<decltype(second)>);
}
