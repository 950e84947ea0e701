/*
 * Checks the suit lookups, the sprite rows and the card queries. The Deck fixture builds 13 cards
 * for each suit in memory and hands the queries a list of pointers to them, so a result can be
 * compared by address: the same pointer means the same card. Tests without the fixture build the
 * few values they need themselves.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
namespace Cards = MyProject::WorkTrumpSpriteMasterExtensionMethods;

namespace {
struct Deck : ::testing::Test {
    Deck() {
        for (TrumpType suit : TrumpTypeUtils::All)
            for (int n = 1; n <= 13; ++n) rows.emplace_back(suit, n, std::to_string(static_cast<int>(suit)) + "_" + std::to_string(n), Platform::Color());
        // Pointers are taken only after the last row is in, because a growing vector moves its
        // elements. Adding to rows later could leave cards dangling.
        cards = Cards::AsCards(rows);
    }
    // The result is dereferenced at once. That works because a lookup for a missing card throws
    // instead of returning null.
    const WorkTrumpSpriteMaster& Card(TrumpType suit, int n) const { return *Cards::FindByTrumpTypeAndNumber(cards, suit, n); }
    std::vector<WorkTrumpSpriteMaster> rows;
    std::vector<const WorkTrumpSpriteMaster*> cards;
};
}  // namespace

TEST(TrumpType, SuitsHaveNamesVoicesAndColours) {
    ASSERT_EQ(TrumpTypeUtils::All.size(), 4u);
    EXPECT_EQ(TrumpTypeExtensionMethods::GetName(TrumpType::SPADE), "スペード");
    EXPECT_EQ(TrumpTypeExtensionMethods::GetVoiceFileName(TrumpType::CLUB), "work_header_2/686_work_header_2.ogg");
    EXPECT_EQ(TrumpTypeExtensionMethods::GetColorType(TrumpType::DIAMOND), CommonSpriteColorType::RED);
    EXPECT_EQ(TrumpTypeExtensionMethods::GetColorType(TrumpType::CLUB), CommonSpriteColorType::BLACK);
    const std::vector<TrumpType> two{TrumpType::HEART, TrumpType::CLUB};
    EXPECT_EQ(TrumpTypeExtensionMethods::GetName(two), (std::vector<std::string>{"ハート", "クラブ"}));
    for (TrumpType bad : {TrumpType::NONE, static_cast<TrumpType>(5)}) {
        EXPECT_THROW(TrumpTypeExtensionMethods::GetName(bad), Platform::ArgumentOutOfRangeException);
        EXPECT_THROW(TrumpTypeExtensionMethods::GetColorType(bad), Platform::ArgumentOutOfRangeException);
    }
}

TEST(WorkTrumpSprite, PathIsInTheCardFolderAndRowsLoadAsStored) {
    const WorkTrumpSpriteMaster card(TrumpType::HEART, 5, "heart_5", Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(card.SpritePath(), "Sprites/trump_sprite/heart_5.png");
    EXPECT_EQ(card.ColorType(), CommonSpriteColorType::RED);
    // ToString gives one JSON row, so it is wrapped in an m_all array to make a whole table before
    // parsing.
    const auto back = WorkTrumpSpriteMaster::ParseTable("{\"m_all\": [" + card.ToString() + "]}", "work_trump_sprite");
    EXPECT_EQ(back.at(0).ToString(), card.ToString());
}

TEST_F(Deck, LookAlikesShareColourAndNumberOrSuitAndANeighbour) {
    // Heart 5 matches diamond 5 by colour and number, and hearts 4 and 6 as neighbours in its
    // suit. The card itself is left out, and the vectors are compared in order.
    auto similar = Cards::WhereSimilar(cards, Card(TrumpType::HEART, 5));
    std::vector<const WorkTrumpSpriteMaster*> expected{&Card(TrumpType::DIAMOND, 5), &Card(TrumpType::HEART, 4), &Card(TrumpType::HEART, 6)};
    EXPECT_EQ(similar, expected);
    // An ace has one neighbour, the 2: numbers do not wrap round to 13.
    similar = Cards::WhereSimilar(cards, Card(TrumpType::SPADE, 1));
    expected = {&Card(TrumpType::CLUB, 1), &Card(TrumpType::SPADE, 2)};
    EXPECT_EQ(similar, expected);
    for (int i = 0; i < 20; ++i) {
        const WorkTrumpSpriteMaster* pick = Cards::SimilarElementAtRandom(cards, Card(TrumpType::SPADE, 1));
        EXPECT_TRUE(pick == expected[0] || pick == expected[1]);
    }
    // The only card in the list is the one asked about, so there is nothing to pick and the result
    // is null.
    const std::vector<const WorkTrumpSpriteMaster*> alone{&Card(TrumpType::HEART, 5)};
    EXPECT_EQ(Cards::SimilarElementAtRandom(alone, Card(TrumpType::HEART, 5)), nullptr);
}

TEST_F(Deck, UniquePicksNeverRepeatACard) {
    // Five requests for a 3 meet only four suits. The fifth keeps its place in the result as null,
    // so the size stays 5.
    const std::vector<int> threes{3, 3, 3, 3, 3};
    const auto picks = Cards::FindAllByNumbersUnique(cards, threes);
    ASSERT_EQ(picks.size(), 5u);
    std::set<const WorkTrumpSpriteMaster*> distinct;
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(picks[i], nullptr);
        EXPECT_EQ(picks[i]->Number(), 3);
        distinct.insert(picks[i]);
    }
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(picks[4], nullptr);
}

TEST_F(Deck, FindsFailWhereTheDeckLacksTheCard) {
    const std::vector<const WorkTrumpSpriteMaster*> hearts = Cards::FindAllByTrumpType(cards, TrumpType::HEART);
    EXPECT_EQ(hearts.size(), 13u);
    EXPECT_THROW(Cards::FindByTrumpTypeAndNumber(hearts, TrumpType::SPADE, 1), Platform::InvalidOperationException);
    EXPECT_THROW(Cards::FindByNumber(cards, 14), Platform::InvalidOperationException);
    EXPECT_TRUE(Cards::FindAllByNumber(cards, 14).empty());
    EXPECT_EQ(Cards::FindAllByNumber(cards, 7).size(), 4u);
    // One missing number fails the whole call: 2 is in the deck, but 14 is not.
    const std::vector<int> numbers{2, 14};
    EXPECT_THROW(Cards::FindAllByNumbers(cards, numbers), Platform::InvalidOperationException);
    const std::vector<TrumpType> suits{TrumpType::CLUB, TrumpType::SPADE};
    EXPECT_THROW(Cards::FindAllByTrumpTypes(hearts, suits), Platform::InvalidOperationException);
    const auto firsts = Cards::FindAllByTrumpTypes(cards, suits);
    // Comparing with suits also checks that the cards come back in the order asked for, one per
    // suit.
    EXPECT_EQ(Cards::GetTrumpType(firsts), suits);
    EXPECT_TRUE(Cards::GetTrumpType({}).empty());
}
