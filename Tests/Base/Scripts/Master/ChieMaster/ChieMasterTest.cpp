/*
 * Checks the tables that give enum values their names, voice files and colours, and the rule of
 * which janken hand beats which. Lookups differ in how they treat a value without a row: the shape
 * and size tables answer null, while the weekday, result and difference texts throw. Shape colours
 * are read under the shipped root, so that test runs in a fixture. The hand tests use three rows
 * made in memory by Hands, and compare addresses because the lookups return rows of the vector
 * they are given.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

using namespace MyProject;
using Strings = std::vector<std::string>;

namespace {
// Holding the scope as a member puts the shipped root in force before the test body starts and
// keeps it there until the body ends.
struct ShippedColours : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// The third column is the hand this one beats and the fourth the hand it loses to: GU beats CHOKI
// and loses to PA. Each call builds a new vector, so equal rows from two calls have different
// addresses, which the caching test relies on.
std::vector<JankenTypeMaster> Hands() {
    return {JankenTypeMaster(JankenType::GU, "ぐー", JankenType::CHOKI, JankenType::PA, "janken/000.ogg"),
            JankenTypeMaster(JankenType::CHOKI, "ちょき", JankenType::PA, JankenType::GU, "janken/001.ogg"),
            JankenTypeMaster(JankenType::PA, "ぱー", JankenType::GU, JankenType::CHOKI, "janken/002.ogg")};
}
}  // namespace

TEST_F(ShippedColours, FiveShapesWithTheirColours) {
    const auto& all = ChieShapeMasterTable::All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(ShapeTypeExtensionMethods::GetMaster(ShapeType::NONE), nullptr);
    const ChieShapeMaster* star = ShapeTypeExtensionMethods::GetMaster(ShapeType::STAR);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "ほし");
    EXPECT_EQ(star->Symbol(), "★");
    EXPECT_EQ(star->ChieShapeId(), 4);
    // Compared with the colour table rather than with fixed numbers, so a change of the shade
    // there does not break this test.
    EXPECT_EQ(star->Color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::YELLOW));
    const std::vector<ShapeType> types{ShapeType::HEART, ShapeType::CIRCLE};
    // Names come back in the order asked for, not in table order.
    EXPECT_EQ(ShapeTypeExtensionMethods::GetNames(types), (Strings{"はーと", "まる"}));
    EXPECT_EQ(ShapeTypeExtensionMethods::GetVoiceFileName(ShapeType::SQUARE), "common/017_common.ogg");
    // Ids have to equal the enum values, since the sprite setting below accepts a plain id as well
    // as a shape.
    for (const ChieShapeMaster& row : all) EXPECT_EQ(row.ChieShapeId(), static_cast<int>(row.GetShapeType()));
}

TEST(ShapeSpriteSetting, PicturesAreIndexedByShapeIdFromOne) {
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    const auto texture = Platform::Texture2D::Create(4, 4);
    // The sprites share one texture but are separate objects, so comparing pointers tells which
    // position was picked.
    for (int i = 0; i < 5; ++i) sprites.push_back(Platform::Sprite::Create(texture));
    const ShapeSpriteSetting setting(sprites);
    // A picture sits at its id minus one: HEART is 5 and takes sprites[4], and id 1 takes
    // sprites[0]. With five pictures, 0 and 6 are the nearest ids outside.
    EXPECT_EQ(setting.GetSprite(ShapeType::HEART), sprites[4]);
    EXPECT_EQ(setting.GetSprite(1), sprites[0]);
    EXPECT_THROW(setting.GetSprite(0), Platform::IndexOutOfRangeException);
    EXPECT_THROW(setting.GetSprite(6), Platform::IndexOutOfRangeException);
}

TEST(ChieSize, ZeroIsSmallAndEverySizeHasARow) {
    // A zero-initialised size therefore counts as small; there is no separate value for "none" at
    // zero.
    EXPECT_EQ(static_cast<ChieSizeType>(0), ChieSizeType::SMALL);
    const std::vector<ChieSizeType> sizes{ChieSizeType::LARGE, ChieSizeType::SMALL, static_cast<ChieSizeType>(7)};
    // The result has one slot per size asked for. The unknown 7 leaves a null in its slot instead
    // of shortening the list, so positions still match and callers must check before using a row.
    const auto rows = ChieSizeMasterTable::GetMasters(sizes);
    EXPECT_EQ(rows[0]->Name(), "おおきい");
    EXPECT_EQ(rows[1]->VoiceFileName(), "common/023_common.ogg");
    EXPECT_EQ(rows[2], nullptr);
}

TEST(ThinkingVocabulary, TextsOfWeekdaysResultsAndDifferences) {
    EXPECT_EQ(DayOfWeekTypeExtensionMethods::AllWithoutNone.front(), DayOfWeekType::SUNDAY);
    EXPECT_EQ(DayOfWeekTypeExtensionMethods::GetHiraganaName(DayOfWeekType::SUNDAY), "にちようび");
    EXPECT_EQ(DayOfWeekTypeExtensionMethods::GetVoiceFileName(DayOfWeekType::SUNDAY), "kanji_word_1/053_kanji_word_1.ogg");
    EXPECT_EQ(DayOfWeekTypeExtensionMethods::GetHiraganaName(DayOfWeekType::SATURDAY), "どようび");
    EXPECT_EQ(JankenResultTypeExtensionMethods::All.front(), JankenResultType::WIN);
    EXPECT_EQ(JankenResultTypeExtensionMethods::All[1], JankenResultType::LOSE);
    EXPECT_EQ(JankenTypeExtensionMethods::All, (std::array<JankenType, 3>{JankenType::GU, JankenType::CHOKI, JankenType::PA}));
    EXPECT_EQ(JankenResultTypeExtensionMethods::GetName(JankenResultType::WIN), "かつ");
    EXPECT_EQ(JankenResultTypeExtensionMethods::GetVoiceFileName(JankenResultType::LOSE), "common/096_common.ogg");
    EXPECT_EQ(JankenResultTypeExtensionMethods::GetColorType(JankenResultType::DRAW), CommonSpriteColorType::YELLOW_GREEN);
    // The names follow the order of All, which is win, lose, draw.
    EXPECT_EQ(JankenResultTypeExtensionMethods::GetNames(JankenResultTypeExtensionMethods::All), (Strings{"かつ", "まける", "あいこ"}));
    EXPECT_EQ(DifferentTypeExtensionMethods::AllWithoutNone.size(), 7u);
    EXPECT_EQ(DifferentTypeExtensionMethods::GetName(DifferentType::DIRECTION), "むき");
    EXPECT_EQ(DifferentTypeExtensionMethods::GetVoiceFileName(DifferentType::COLOR), "work_header_2/724_work_header_2.ogg");
}

TEST(ThinkingVocabulary, ValuesOutsideTheTablesFailNamingSelf) {
    // Fails when the call returns, and also when the message does not name the argument. An
    // exception of another type is not caught here and fails the test through the framework.
    auto expectSelf = [](auto call) {
        try {
            call();
            ADD_FAILURE();
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("self"), std::string::npos) << e.what();
        }
    };
    expectSelf([] { DayOfWeekTypeExtensionMethods::GetHiraganaName(DayOfWeekType::NONE); });
    expectSelf([] { DayOfWeekTypeExtensionMethods::GetVoiceFileName(static_cast<DayOfWeekType>(8)); });
    expectSelf([] { JankenResultTypeExtensionMethods::GetName(JankenResultType::NONE); });
    expectSelf([] { JankenResultTypeExtensionMethods::GetColorType(JankenResultType::NONE); });
    expectSelf([] { DifferentTypeExtensionMethods::GetName(DifferentType::NONE); });
    expectSelf([] { YesNoRandomTypeExtensionMethods::ToBoolean(static_cast<YesNoRandomType>(3)); });
}

TEST(ThinkingVocabulary, YesNoRandomAndRoads) {
    EXPECT_FALSE(YesNoRandomTypeExtensionMethods::ToBoolean(YesNoRandomType::NO));
    EXPECT_TRUE(YesNoRandomTypeExtensionMethods::ToBoolean(YesNoRandomType::YES));
    std::set<bool> seen;
    // With a fair draw, 64 equal answers in a row have a chance of 1 in 2^63, so seeing just one
    // value means the draw is stuck.
    for (int i = 0; i < 64; ++i) seen.insert(YesNoRandomTypeExtensionMethods::ToBoolean(YesNoRandomType::RANDOM));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(RoadTypeExtensionMethods::IsRoad(RoadType::DECORATION));
    EXPECT_FALSE(RoadTypeExtensionMethods::IsRoad(RoadType::NONE));
    EXPECT_TRUE(RoadTypeExtensionMethods::IsRoad(RoadType::RIGHT_BOTTOM));
}

TEST(JankenTypeMaster, OpponentsByResult) {
    const std::vector<JankenTypeMaster> hands = Hands();
    const JankenTypeMaster& gu = JankenTypeMasterExtensionMethods::FindByJankenType(hands, JankenType::GU);
    // The bool overload is a short form of the result overload: true matches WIN and gives the
    // hand GU beats, false matches LOSE and gives the hand that beats it. A draw returns the row
    // itself, and NONE has no opponent and throws.
    EXPECT_EQ(gu.GetJankenTypeMaster(hands, true), &hands[1]);
    EXPECT_EQ(gu.GetJankenTypeMaster(hands, false), &hands[2]);
    EXPECT_EQ(gu.GetJankenTypeMaster(hands, JankenResultType::DRAW), &gu);
    EXPECT_EQ(gu.GetJankenTypeMaster(hands, JankenResultType::WIN), &hands[1]);
    EXPECT_EQ(gu.GetJankenTypeMaster(hands, JankenResultType::LOSE), &hands[2]);
    try {
        gu.GetJankenTypeMaster(hands, JankenResultType::NONE);
        ADD_FAILURE();
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("jankenResultType"), std::string::npos);
    }
}

// A row remembers the partner it found, even through a const reference. The three steps depend on
// their order: a miss first, then a hit, then other rows that must not displace the hit.
TEST(JankenTypeMaster, KeepsTheFirstPartnerFoundButNotAMiss) {
    const std::vector<JankenTypeMaster> hands = Hands();
    const JankenTypeMaster& gu = hands[0];
    const std::vector<JankenTypeMaster> empty;
    EXPECT_EQ(gu.GetWinJankenTypeMaster(empty), nullptr);
    EXPECT_EQ(gu.GetWinJankenTypeMaster(hands), &hands[1]) << "a miss is not kept";
    const std::vector<JankenTypeMaster> other = Hands();
    // The kept pointer leads into the first vector, so those rows must outlive any row that has
    // looked up its partner in them.
    EXPECT_EQ(gu.GetWinJankenTypeMaster(other), &hands[1]) << "a hit is kept whatever rows come next";
}

TEST(JankenTypeMaster, MissingHandFailsAndRowsLoadAsStored) {
    const std::vector<JankenTypeMaster> hands = Hands();
    const std::vector<JankenTypeMaster> two(hands.begin(), hands.begin() + 2);
    EXPECT_THROW(JankenTypeMasterExtensionMethods::FindByJankenType(two, JankenType::PA), Platform::InvalidOperationException);
    const std::vector<JankenType> wanted{JankenType::PA, JankenType::GU};
    // Rows come in the order wanted, and one missing hand fails the whole call instead of leaving
    // a null as the size lookup does.
    const auto found = JankenTypeMasterExtensionMethods::FindAllByJankenType(hands, wanted);
    EXPECT_EQ(found, (std::vector<const JankenTypeMaster*>{&hands[2], &hands[0]}));
    EXPECT_THROW(JankenTypeMasterExtensionMethods::FindAllByJankenType(two, wanted), Platform::InvalidOperationException);
    // ToString writes a row as JSON, so wrapping it in "m_all" makes a table that can be parsed
    // back.
    const auto back = JankenTypeMaster::ParseTable("{\"m_all\": [" + hands[1].ToString() + "]}", "janken_type");
    EXPECT_EQ(back.at(0).WinJankenType(), JankenType::PA);
    EXPECT_EQ(back.at(0).Name(), "ちょき");
}
