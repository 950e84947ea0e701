/*
 * Checks the random helpers that draw from one shared, seedable generator: integers, floats, coin
 * flips, picks from collections and geometric values. Each test seeds that generator first, so its
 * draws repeat from run to run and do not depend on which tests ran before. Ranges are tested by
 * drawing many values and checking the bounds, and sometimes also that each expected value turns
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel;

TEST(RandomUtils, InitStateRepeatsTheDrawsAndTheSequenceGeneratorDoesNotDisturbThem) {
    // A braced list is evaluated from left to right, so the four draws happen in a fixed order and
    // two runs can be compared element by element.
    auto draw = [] {
        return std::vector<float>{static_cast<float>(RandomUtils::Range(100)), RandomUtils::Between0And1(),
                                  RandomUtils::Range(-2.0f, 2.0f), static_cast<float>(RandomUtils::FalseOrTrue())};
    };
    RandomUtils::InitState(1234);
    const std::vector<float> first = draw();
    RandomUtils::InitState(1234);
    (void)EnumerableExtensionMethods::Random().Next(10);
    // This shuffle and the draw above use the sequence generator. If it shared state with
    // RandomUtils, the second set of draws would no longer equal the first.
    std::vector<int> shuffled = {1, 2, 3, 4, 5};
    EnumerableExtensionMethods::Shuffle(shuffled);
    EXPECT_EQ(draw(), first);
    RandomUtils::InitState(4321);
    EXPECT_NE(draw(), first);
}

TEST(RandomUtils, IntegerRangesExcludeTheirUpperBound) {
    RandomUtils::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int oneBound = RandomUtils::Range(5);
        EXPECT_GE(oneBound, 0);
        EXPECT_LT(oneBound, 5);
        seen.insert(oneBound);
        const int twoBounds = RandomUtils::Range(-3, 2);
        EXPECT_GE(twoBounds, -3);
        EXPECT_LT(twoBounds, 2);
    }
    // Bounds alone would also pass for a generator stuck on one value, so the set shows that all
    // five results occur.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    // Crossed bounds draw from the other side: (max, min].
    std::set<int> crossed;
    for (int i = 0; i < 300; ++i) crossed.insert(RandomUtils::Range(5, 2));
    EXPECT_EQ(crossed, (std::set<int>{3, 4, 5}));
    // An empty range returns its bound instead of throwing.
    EXPECT_EQ(RandomUtils::Range(0), 0);
    EXPECT_EQ(RandomUtils::Range(8, 8), 8);
}

TEST(RandomUtils, FloatDrawsStayWithinBothEnds) {
    RandomUtils::InitState(2);
    // For floats the upper end counts as a possible result, so the checks allow equality there,
    // unlike the integer ranges.
    for (int i = 0; i < 3000; ++i) {
        const float unit = RandomUtils::Between0And1();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
        const float degrees = RandomUtils::Between0And360();
        EXPECT_GE(degrees, 0.0f);
        EXPECT_LE(degrees, 360.0f);
        const float ranged = RandomUtils::Range(1.5f, 2.5f);
        EXPECT_GE(ranged, 1.5f);
        EXPECT_LE(ranged, 2.5f);
    }
    EXPECT_EQ(RandomUtils::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomUtils, CoinFlipIsFairAndValue0Or1FollowsTheSameDraw) {
    RandomUtils::InitState(3);
    std::vector<bool> flips;
    int trues = 0;
    for (int i = 0; i < 4000; ++i) {
        flips.push_back(RandomUtils::FalseOrTrue());
        trues += flips.back();
    }
    // About 2000 of 4000 flips should be true, with a standard deviation near 32, so the limits
    // leave a wide margin on both sides.
    EXPECT_GT(trues, 1800);
    EXPECT_LT(trues, 2200);
    // Reseeding replays the same flips. This works only while Value0Or1 takes exactly one draw per
    // call and maps true to 1.
    RandomUtils::InitState(3);
    for (bool flip : flips) ASSERT_EQ(RandomUtils::Value0Or1(), flip ? 1 : 0);
}

TEST(RandomUtils, NarrowAndWideRangesKeepTheirWidth) {
    RandomUtils::InitState(4);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LT(RandomUtils::RangeByte(200), 200);
        const uint8_t byte = RandomUtils::RangeByte(250, 255);
        EXPECT_GE(byte, 250);
        const int16_t s = RandomUtils::RangeShort(-300, -100);
        // The negative bounds check that the sign survives the narrow type.
        EXPECT_GE(s, -300);
        EXPECT_LT(s, -100);
        EXPECT_LT(RandomUtils::RangeUshort(60000), 60000);
        EXPECT_LT(RandomUtils::RangeUint(2000000000u), 2000000000u);
        // Negative results are sign-extended into the 64-bit forms.
        const int64_t l = RandomUtils::RangeLong(-5, -1);
        EXPECT_GE(l, -5);
        EXPECT_LT(l, -1);
        EXPECT_LT(RandomUtils::RangeUlong(uint64_t{7}), uint64_t{7});
    }
}

TEST(RandomUtils, RandomAtPicksFromTheCollectionAndRejectsAnEmptyOne) {
    RandomUtils::InitState(5);
    const std::vector<char> letters = {'x', 'y', 'z'};
    // A plain array takes the place of a container here, and both picks feed one set so that every
    // letter of both must turn up.
    const char array[] = {'p', 'q'};
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandomUtils::RandomAt(letters));
        seen.insert(RandomUtils::RandomAt(array));
    }
    EXPECT_EQ(seen, (std::set<char>{'p', 'q', 'x', 'y', 'z'}));
    EXPECT_THROW(RandomUtils::RandomAt(std::vector<int>{}), Platform::IndexOutOfRangeException);
}

TEST(RandomUtils, GeometricDrawsLieWhereTheySay) {
    RandomUtils::InitState(6);
    for (int i = 0; i < 500; ++i) {
        // The small allowance covers rounding in the length of a point close to the edge.
        EXPECT_LE(glm::length(RandomUtils::InsideUnitCircle()), 1.0f + 1e-6f);
        EXPECT_LE(glm::length(RandomUtils::InsideUnitSphere()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(RandomUtils::OnUnitSphere()), 1.0f, 1e-5f);
        // A quaternion must have length 1 to describe a pure rotation, so both rotation forms are
        // held to that.
        EXPECT_NEAR(glm::length(RandomUtils::Rotation()), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(RandomUtils::RotationUniform()), 1.0f, 1e-5f);
    }
}
