// Which drops the combination screens accept: the edge cases a child meets, and a walk through every order
// of drops the rules allow, which must always end in the one result and never leave a card that fits nowhere.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/Common/NumberPairRules.h"

namespace MyProject {
namespace {

namespace R = NumberPair::NumberPairRules;
// Marks a place without a digit. The walk below drops only onto places that still hold it.
constexpr int E = R::kEmptyDigit;

TEST(NumberPairRules, TwoDigitsRefuseTheSamePlaceARepeatAndTheDeadEnd) {
    // Cards 3, 3, 7, 7; 3 is in the tens of the first panel.
    const R::DigitPanels one{{{3, E}, {E, E}}};
    EXPECT_TRUE(R::AcceptsDigit({{{E, E}, {E, E}}}, 0, 0, 3)) << "any first drop";
    EXPECT_FALSE(R::AcceptsDigit(one, 1, 0, 3)) << "3 in the tens of both numbers";
    EXPECT_FALSE(R::AcceptsDigit(one, 0, 1, 3)) << "33 repeats its digit";
    // With 3_ and _7 on the panels, a 3 and a 7 are left. That 3 could only make 33 in the first
    // panel or stand in the tens of both, so the 7 is refused before the board gets stuck.
    EXPECT_FALSE(R::AcceptsDigit(one, 1, 1, 7)) << "then the two 3s would have no place: a dead end";
    EXPECT_TRUE(R::AcceptsDigit(one, 1, 1, 3));
    // This completes 37 and leaves 7 and 3 for the second panel, which can still become 73.
    EXPECT_TRUE(R::AcceptsDigit(one, 0, 1, 7));
    EXPECT_TRUE(R::AcceptsDigit(one, 1, 0, 7));
}

// Every order of drops from the empty panels: each state short of full lets some card in, and the full ones
// are the two numbers of both digits, 37 and 73, in either panel.
TEST(NumberPairRules, EveryOrderOfDigitDropsEndsInBothNumbersOfTheTwoDigits) {
    // A result keeps the panel order, so 37 then 73 and 73 then 37 are two entries.
    std::set<std::pair<int, int>> results;
    int stuck = 0;
    // A std::function, because the lambda has to call itself by name. Panels and cards come by
    // value, so each branch changes its own state, while results and stuck are shared by all
    // branches.
    std::function<void(R::DigitPanels, std::map<int, int>)> walk = [&](R::DigitPanels panels, std::map<int, int> cards) {
        // There are as many cards as places, so on full panels every card count is 0, the loop
        // skips them all and full stays true. With a place open some card is left, and it clears
        // full there.
        bool any = false, full = true;
        for (auto& [digit, left] : cards) {
            if (left == 0) continue;
            for (int p = 0; p < 2; ++p)
                for (int k = 0; k < 2; ++k) {
                    if (panels[p][k] != E) continue;
                    full = false;
                    if (!R::AcceptsDigit(panels, p, k, digit)) continue;
                    any = true;
                    R::DigitPanels next = panels;
                    next[p][k] = digit;
                    // The count goes down in a copy: the loop is still iterating over cards, and
                    // the next places tried for this digit need the old count.
                    std::map<int, int> rest = cards;
                    --rest[digit];
                    walk(next, rest);
                }
        }
        // A state that is neither full nor open to any card is a dead end. Dead ends are counted
        // rather than asserted here, so the walk goes on through the other orders.
        if (full) results.insert({panels[0][0] * 10 + panels[0][1], panels[1][0] * 10 + panels[1][1]});
        else if (!any) ++stuck;
    };
    walk({{{E, E}, {E, E}}}, {{3, 2}, {7, 2}});
    EXPECT_EQ(stuck, 0);
    // Equality checks both ways: no other pair of numbers came up, and both arrangements were
    // reached.
    EXPECT_EQ(results, (std::set<std::pair<int, int>>{{37, 73}, {73, 37}}));
}

TEST(NumberPairRules, PicturePanelsRefuseTheSamePictureAndARepeatedPair) {
    const R::PicturePanels start{{"A", ""}, {"", ""}, {"", ""}};
    EXPECT_FALSE(R::AcceptsPicture(start, 0, 1, "A")) << "a pair of one picture";
    EXPECT_TRUE(R::AcceptsPicture(start, 0, 1, "B"));
    // The first panel is complete, the other two hold one card each, so the next drop into either
    // forms a pair that can be compared with A-B.
    const R::PicturePanels ab{{"A", "B"}, {"B", ""}, {"A", ""}};
    EXPECT_FALSE(R::AcceptsPicture(ab, 1, 1, "A")) << "B-A again, in the other order";
    EXPECT_FALSE(R::AcceptsPicture(ab, 2, 1, "B")) << "A-B again";
    EXPECT_TRUE(R::AcceptsPicture(ab, 1, 1, "C"));
    EXPECT_TRUE(R::AcceptsPicture({{"", ""}, {"", ""}, {"", ""}}, 2, 1, "C")) << "the first card into a panel";
}

// The same walk as for the digits, with six cards for three panels of two. Here neither the order
// of the panels nor the order within a pair counts, so the results are sets of pairs.
TEST(NumberPairRules, EveryOrderOfPictureDropsEndsInTheThreeDifferentPairs) {
    std::set<std::set<std::string>> results;
    int stuck = 0;
    std::function<void(R::PicturePanels, std::map<std::string, int>)> walk = [&](R::PicturePanels panels, std::map<std::string, int> cards) {
        bool any = false, full = true;
        for (auto& [id, left] : cards) {
            if (left == 0) continue;
            for (int p = 0; p < 3; ++p)
                for (int k = 0; k < 2; ++k) {
                    if (!panels[p][k].empty()) continue;
                    full = false;
                    if (!R::AcceptsPicture(panels, p, k, id)) continue;
                    any = true;
                    R::PicturePanels next = panels;
                    next[p][k] = id;
                    std::map<std::string, int> rest = cards;
                    --rest[id];
                    walk(next, rest);
                }
        }
        if (full) {
            // A set drops repeats, so panels holding one pair twice would give fewer than three
            // entries and fail the final comparison.
            std::set<std::string> pairs;
            // Each pair is copied, so sorting leaves the panels alone. B-A and A-B both become AB.
            for (auto pair : panels) {
                std::sort(pair.begin(), pair.end());
                pairs.insert(pair[0] + pair[1]);
            }
            results.insert(pairs);
        } else if (!any) {
            ++stuck;
        }
    };
    walk({{"", ""}, {"", ""}, {"", ""}}, {{"A", 2}, {"B", 2}, {"C", 2}});
    EXPECT_EQ(stuck, 0);
    // One inner set is expected: whatever the order of drops, the same three pairs come out.
    EXPECT_EQ(results, (std::set<std::set<std::string>>{{"AB", "AC", "BC"}}));
}

TEST(NumberPairRules, TheSlotsTakeTheDigitsLargestOrSmallestFirst) {
    // The flag set to true asks for the largest first. 2, 7, 4 becomes 7, 4, 2, which NumberOf
    // reads as the decimal number 742.
    EXPECT_EQ(R::AnswerDigits({2, 7, 4}, true), (std::vector<int>{7, 4, 2}));
    EXPECT_EQ(R::NumberOf(R::AnswerDigits({2, 7, 4}, true)), 742);
    EXPECT_EQ(R::NumberOf(R::AnswerDigits({2, 7, 4}, false)), 247);
}

// The picture work's categories each hold the three pictures its six cards need.
TEST(NumberPairContent, EveryPictureCategoryOfTheRowFillsTheCards) {
    const WorkRow* row = WorkRows::FindShipped("number_pair_3");
    ASSERT_NE(row, nullptr);
    // Without this check an empty list would skip the loop and the test would pass with nothing
    // tested.
    ASSERT_FALSE(row->Ints("categories").empty());
    for (int category : row->Ints("categories")) EXPECT_GE(R::PicturesOf(category).size(), 3u) << "category " << category;
}

}  // namespace
}  // namespace MyProject
