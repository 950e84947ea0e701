// The cards the split screens offer: the wrong card stays a number a child can tell from the right
// one, inside what the screen can show.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeMix.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose1/NumberDecompose1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose12/NumberDecompose12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose14/NumberDecompose14Controller.h"

namespace {

using namespace MyProject;

TEST(DecomposeMissingPartCards, TheWrongCardIsANeighbourFromOneToNine) {
    struct Case { int total, missing; std::set<int> wrongs; };
    for (const Case& c : {Case{5, 1, {2}}, Case{10, 9, {8}}, Case{6, 0, {1}}, Case{7, 4, {3, 5}}, Case{2, 1, {2}}, Case{2, 2, {1}}}) {
        std::set<int> wrongs;
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<int> cards = NumberDecompose::NumberDecompose12::CardNumbers(c.total, c.missing);
            ASSERT_EQ(cards.size(), 2u);
            ASSERT_TRUE(cards[0] == c.missing || cards[1] == c.missing) << c.total << " " << c.missing;
            wrongs.insert(cards[0] == c.missing ? cards[1] : cards[0]);
        }
        EXPECT_EQ(wrongs, c.wrongs) << "total " << c.total << ", missing " << c.missing;
    }
}

// A total of 2 always offers 1 and 2, whatever part is missing.
TEST(DecomposeMissingPartCards, ATotalOfTwoOffersOneAndTwo) {
    for (int missing : {0, 1, 2}) {
        const std::vector<int> cards = NumberDecompose::NumberDecompose12::CardNumbers(2, missing);
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()), (std::set<int>{1, 2}));
    }
}

TEST(DecomposeKindCards, BothCountsAndAThirdNumberBelowTheTotalLessOne) {
    struct Case { int total, first, second; std::set<int> others; };
    for (const Case& c : {Case{6, 4, 2, {1, 3}}, Case{4, 2, 2, {1}}, Case{4, 1, 3, {2}}, Case{10, 9, 1, {2, 3, 4, 5, 6, 7, 8}}}) {
        std::set<int> others;
        for (int draw = 0; draw < 80; ++draw) {
            std::vector<int> cards = NumberDecompose::NumberDecompose14::CardNumbers(c.total, c.first, c.second);
            ASSERT_EQ(cards.size(), 3u);
            for (int part : {c.first, c.second}) {
                const auto at = std::find(cards.begin(), cards.end(), part);
                ASSERT_NE(at, cards.end()) << c.total << ": " << part;
                cards.erase(at);
            }
            others.insert(cards[0]);
        }
        EXPECT_EQ(others, c.others) << "total " << c.total << " = " << c.first << " + " << c.second;
    }
    // The small totals: 1, 1 and 2, so one card of 1 is left over on 1 + 2.
    for (int total : {2, 3}) {
        std::vector<int> cards = NumberDecompose::NumberDecompose14::CardNumbers(total, 1, total - 1);
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards, (std::vector<int>{1, 1, 2}));
    }
}

// The colour screen's wrong row moves one picture across and never leaves a part below 0.
TEST(DecomposeColourRows, TheWrongRowMovesOnePictureAcross) {
    using Split = std::pair<int, int>;
    struct Case { int left, right; std::set<Split> wrongs; };
    for (const Case& c : {Case{1, 4, {{2, 3}}}, Case{4, 1, {{3, 2}}}, Case{3, 3, {{4, 2}, {2, 4}}}, Case{1, 1, {{2, 0}}}}) {
        std::set<Split> wrongs;
        for (int draw = 0; draw < 60; ++draw) wrongs.insert(NumberDecompose::NumberDecompose1::WrongSplit(c.left, c.right));
        EXPECT_EQ(wrongs, c.wrongs) << c.left << " + " << c.right;
    }
}

// Every pair of the colour screen is two colours of one thing, so the row's name fits both.
TEST(DecomposeColourRows, EveryColourPairIsOneThingInTwoColours) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const auto& [first, second] : NumberDecompose::NumberDecompose1::NumberDecompose1Controller::COMMON_SPRITE_IDS) {
        const CommonSpriteMaster* a = CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(first);
        const CommonSpriteMaster* b = CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(second);
        ASSERT_NE(a, nullptr) << first;
        ASSERT_NE(b, nullptr) << second;
        EXPECT_EQ(a->Name(), b->Name()) << first << " and " << second;
        EXPECT_NE(a->SpritePath(), b->SpritePath()) << first << " and " << second;
    }
}

// The mixed grid never shows the plain split, and always ends, even with a part of 0.
TEST(DecomposeMixedKinds, NeverThePlainOrderAndAlwaysDone) {
    struct Case { int first, second; };
    for (const Case c : {Case{1, 1}, Case{1, 9}, Case{9, 1}, Case{3, 3}, Case{5, 5}}) {
        std::vector<int> plain(static_cast<size_t>(c.first), 0);
        plain.resize(plain.size() + static_cast<size_t>(c.second), 1);
        std::set<std::vector<int>> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> kinds = NumberDecompose::MixedKinds(c.first, c.second);
            ASSERT_EQ(std::count(kinds.begin(), kinds.end(), 0), c.first);
            ASSERT_EQ(kinds.size(), plain.size());
            ASSERT_NE(kinds, plain) << c.first << " + " << c.second;
            seen.insert(kinds);
        }
        if (c.first == 1 && c.second == 1) {
            EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 0}}));
        }
        if (c.first == 3 && c.second == 3) {
            EXPECT_GT(seen.size(), 5u) << "the arrangement is scattered, not one fixed swap";
        }
    }
    EXPECT_EQ(NumberDecompose::MixedKinds(0, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(NumberDecompose::MixedKinds(2, 0), (std::vector<int>{0, 0}));
    // The places of the first kind come first, in grid order.
    EXPECT_EQ(NumberDecompose::PlacesByKind(std::vector<char>{'a', 'b', 'c', 'd'}, {1, 0, 1, 0}), (std::vector<char>{'b', 'd', 'a', 'c'}));
}

}  // namespace
