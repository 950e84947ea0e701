/*
 * Draws many questions of one level from a picture list and checks the results, both one by one
 * and as a whole. DrawMany seeds the random helpers, builds the questions and records each as a
 * Drawn, including what the list's main picker returned. ExpectLevelRules then asserts the shape
 * of each question, tallies the arrangements it meets, and passes the tallies to the share and
 * spread checks. Those two work on frequencies, so they need a large number of draws to mean
 * anything.
 */
#pragma once
// Many questions of one level drawn from a family's picture list, and the rules that the object and the
// shadow tests share for them, measured over the draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"

namespace MyProject::SameOrDifferentTest {

using SameOrDifferent::Picture;
using SameOrDifferent::PictureList;

// In levels 2, 3 and 5 correct is an index into shown or groups. In levels 1 and 4 it names the
// answer instead: 0 for same, 1 for different.
struct Drawn {
    int correct = -1;
    Picture sample = nullptr;
    std::vector<Picture> shown;                // levels 1 to 4
    std::vector<std::vector<Picture>> groups;  // level 5
    std::vector<Picture> mains;                // what the list's main picker handed out for this question
};

// Mixes each byte in by xor and then multiplies, wrapping at 64 bits. The result depends on the
// name alone, whereas std::hash may differ between standard libraries. The cast to unsigned char
// gives bytes above 127 the same value whether or not char is signed.
inline uint64_t SeedOf(const std::string& name) {
    uint64_t hash = 1469598103934665603ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// count questions of the level, the random helpers seeded from the name; list() gives the list of each.
inline std::vector<Drawn> DrawMany(int level, const std::function<PictureList()>& list, int count, const std::string& name) {
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(SeedOf(name));
    // The mask clears the sign bit, so the narrowed seed fits a non-negative int. Both generators
    // are seeded, so one test name repeats its draws from run to run.
    Sorvel::EngineRandom::InitState(static_cast<int>(SeedOf(name) & 0x7fffffff));
    std::vector<Drawn> out;
    for (int i = 0; i < count; ++i) {
        Drawn d;
        PictureList each = list();
        auto main = each.main;
        // Wraps the picker to note each picture it hands out. The original is captured by value,
        // since capturing each.main itself would make the wrapper call itself. d is captured by
        // reference, so the builders must run before d is moved into out.
        each.main = [main, &d] {
            const Picture picked = main();
            d.mains.push_back(picked);
            return picked;
        };
        if (level == 5) {
            const SameOrDifferent::SetupData5 q = SameOrDifferent::BuildFromList5(each);
            d.correct = q.m_correctIndex;
            d.groups = q.m_choiceSpriteMastersArray;
        } else {
            const SameOrDifferent::SetupData1 q = level == 1   ? SameOrDifferent::BuildFromList1(each)
                                                  : level == 2 ? SameOrDifferent::BuildFromList2(each)
                                                  : level == 3 ? SameOrDifferent::BuildFromList3(each)
                                                               : SameOrDifferent::BuildFromList4(each);
            d.correct = q.m_correctIndex;
            d.sample = q.m_sampleSpriteMaster;
            d.shown = q.m_choiceSpriteMasters;
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Gives the first position of p, or list.size() when it is absent, which is why callers compare
// the result with the size.
inline int PositionIn(const std::vector<Picture>& list, Picture p) {
    return static_cast<int>(std::find(list.begin(), list.end(), p) - list.begin());
}

// The share of draws where it holds is within tolerance of expected.
inline void ExpectShare(const std::vector<Drawn>& draws, const std::function<bool(const Drawn&)>& holds, double expected, const char* what) {
    // The tolerance is absolute: an expected 0.5 accepts 0.46 to 0.54. With no draws the division
    // is 0 by 0, and the resulting NaN fails the check.
    const double share = static_cast<double>(std::count_if(draws.begin(), draws.end(), holds)) / static_cast<double>(draws.size());
    EXPECT_NEAR(share, expected, 0.04) << what;
}

// Every key in the range was seen at least half as often as an even spread would give.
inline void ExpectEvenlySpread(const std::map<std::vector<int>, int>& seen, size_t keys, size_t draws, const char* what) {
    // The loop visits just the keys that came up, so this count is what catches an arrangement
    // that was never drawn.
    EXPECT_EQ(seen.size(), keys) << what;
    // Integer division rounds the floor down: 2000 draws over 16 keys give 125, then 62 as the
    // least count.
    for (const auto& [key, times] : seen) EXPECT_GE(times, static_cast<int>(draws / keys / 2)) << what;
}

// The rules of a level over a list of n different pictures (list order as given).
inline void ExpectLevelRules(int level, const std::vector<Drawn>& draws, const std::vector<Picture>& list) {
    // The list needs at least two different pictures, since levels 4 and 5 look for one that is
    // not the main picture.
    const size_t n = list.size();
    std::map<std::vector<int>, int> seen;
    for (const Drawn& d : draws) {
        if (level <= 3) {
            ASSERT_TRUE(d.mains.empty()) << "level " << level << " used the run's picker";
        } else {
            ASSERT_EQ(d.mains.size(), 1u) << "level " << level << " takes one main picture from the picker";
        }
        std::vector<int> at;
        // Level 5 fills groups and leaves shown empty, so this loop does nothing there and its
        // pictures are checked in its own case.
        for (Picture p : d.shown) {
            ASSERT_LT(static_cast<size_t>(PositionIn(list, p)), n) << "a picture from outside the list";
            at.push_back(PositionIn(list, p));
        }
        switch (level) {
            case 1:
                ASSERT_EQ(at.size(), 2u);
                // Two equal positions must give answer 0 and two different ones answer 1; the
                // index does not point at a picture here.
                EXPECT_EQ(d.correct, at[0] == at[1] ? 0 : 1);
                EXPECT_EQ(d.sample, nullptr);
                ++seen[at];
                break;
            case 2:
                ASSERT_EQ(at.size(), 2u);
                EXPECT_NE(at[0], at[1]);
                ASSERT_TRUE(d.correct == 0 || d.correct == 1);
                EXPECT_EQ(d.sample, d.shown[static_cast<size_t>(d.correct)]) << "the sample is the right button's very picture";
                ++seen[at];
                break;
            case 3: {
                ASSERT_EQ(at.size(), 3u);
                ASSERT_TRUE(d.correct >= 0 && d.correct < 3);
                // For positions 2, 0, 2 the right index must be 1. The check for two distinct
                // positions below rules out three different pictures, where each would be alone.
                EXPECT_EQ(std::count(at.begin(), at.end(), at[static_cast<size_t>(d.correct)]), 1) << "the answer is the lone picture";
                EXPECT_EQ(std::set<int>(at.begin(), at.end()).size(), 2u);
                // The set sorts the two positions, so 2, 0, 2 and 0, 2, 0 both count for the pair
                // 0, 2.
                std::set<int> two(at.begin(), at.end());
                ++seen[std::vector<int>(two.begin(), two.end())];
                // Positions start at 0, so the leading -1 keeps these keys apart from the pairs in
                // the same map.
                ++seen[{-1, d.correct}];
                break;
            }
            case 4: {
                ASSERT_EQ(at.size(), 4u);
                const Picture main = d.mains[0];
                // For a list A, B, C the other picture is B when the main one is A, and A when it
                // is B or C.
                const Picture other = list[main == list[0] ? 1 : 0];
                const auto mains = std::count(d.shown.begin(), d.shown.end(), main);
                if (d.correct == 0) {
                    EXPECT_EQ(mains, 4);
                } else {
                    ASSERT_EQ(d.correct, 1);
                    EXPECT_EQ(mains, 3);
                    EXPECT_EQ(std::count(d.shown.begin(), d.shown.end(), other), 1) << "the other is the list's first picture that is not the main one";
                    // Tallied just for the different questions, about half of the draws, which is
                    // why the spread check for this level is given draws.size() / 2.
                    ++seen[{PositionIn(d.shown, other)}];
                }
                break;
            }
            case 5: {
                ASSERT_EQ(d.groups.size(), 2u);
                ASSERT_TRUE(d.correct == 0 || d.correct == 1);
                const Picture main = d.mains[0];
                const Picture other = list[main == list[0] ? 1 : 0];
                EXPECT_EQ(d.groups[static_cast<size_t>(d.correct)], std::vector<Picture>(3, main));
                // With two groups, 1 - correct is the index of the other one.
                const std::vector<Picture>& mixed = d.groups[static_cast<size_t>(1 - d.correct)];
                ASSERT_EQ(mixed.size(), 3u);
                EXPECT_EQ(std::count(mixed.begin(), mixed.end(), main), 2);
                EXPECT_EQ(std::count(mixed.begin(), mixed.end(), other), 1);
                ++seen[{PositionIn(mixed, other)}];
                break;
            }
            default: FAIL() << "no level " << level;
        }
    }
    // Index 0 means the answer "same" in levels 1 and 4, but the first button or group in levels 2
    // and 5.
    auto same = [](const Drawn& d) { return d.correct == 0; };
    switch (level) {
        case 1:
            // Two independent picks from n pictures agree once in n times, so four pictures give
            // an expected share of 0.25.
            ExpectShare(draws, same, 1.0 / static_cast<double>(n), "same comes up one time in n");
            ExpectEvenlySpread(seen, n * n, draws.size(), "every ordered pair of draws, repeats too");
            break;
        case 2:
            ExpectShare(draws, same, 0.5, "either button is right");
            ExpectEvenlySpread(seen, n * (n - 1), draws.size(), "every ordered pair of two positions");
            break;
        case 3:
            // The map holds unordered pairs and three position keys together: five pictures give
            // 10 + 3 = 13 keys.
            ExpectEvenlySpread(seen, n * (n - 1) / 2 + 3, draws.size() / 2, "every pair of the list, the lone one at every position");
            break;
        case 4:
            ExpectShare(draws, same, 0.5, "same or different by a coin");
            ExpectEvenlySpread(seen, 4, draws.size() / 2, "the other picture at any of four places");
            break;
        case 5:
            ExpectShare(draws, same, 0.5, "either group first");
            ExpectEvenlySpread(seen, 3, draws.size() / 2, "the other picture at any of three places");
            break;
        default: break;
    }
}

}  // namespace MyProject::SameOrDifferentTest
