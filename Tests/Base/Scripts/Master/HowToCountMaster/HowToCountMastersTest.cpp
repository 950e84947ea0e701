/*
 * Checks the Japanese counters: how a reading splits into number and counter, which verb a counter
 * takes, and where a picture row gets its name, voice and image. Some tests build single rows by
 * hand. Those on ShippedCounters read the shipped tables, so they guard the data as well as the
 * lookups, and an edit to a table can fail them. The last test sets up a table of its own over
 * fixture data to show what repeated keys do.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
using Strings = std::vector<std::string>;

namespace {
struct ShippedCounters : ::testing::Test {
    // The member root is built before this body runs, so the catalogue is reset with the shipped
    // root already in place.
    ShippedCounters() { CommonSpriteMasterTable::ResetForTests(); }
    // The body runs before root is destroyed. Rows kept by the static catalogue table would
    // otherwise outlive this root and reach later tests.
    ~ShippedCounters() override { CommonSpriteMasterTable::ResetForTests(); }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST(HowToCountTypeNumber, SplitsTheReadingIntoNumberAndCounter) {
    // Positions count characters, not bytes: each kana takes three bytes in UTF-8, so the reading
    // is 12 bytes but 4 characters. The counter ぼん is characters 2 and 3, which leaves 0 and 1 for
    // the number.
    const HowToCountTypeNumberMaster row(HowToCountType::HON, 3, "さんぼん", "ぼん", "how_to_count/022_how_to_count.ogg", 2);
    EXPECT_EQ(row.NumberText(), "3 ぼん");
    EXPECT_EQ(row.TextCharacters(), (Strings{"さ", "ん", "ぼ", "ん"}));
    EXPECT_EQ(row.NumberCharacterIndexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(row.TypeCharacterIndexes(), (std::vector<int>{2, 3}));
    // Only the digit is wrapped in the colour tag; the space and the counter stay outside it. Red
    // at 1 becomes ff and the other two channels 00.
    EXPECT_EQ(row.GetNumberText(Platform::Color(1, 0, 0)), "<color=#ff0000>3</color> ぼん");
}

TEST(SentenceHowToCountUtils, LivingThingsAreAndObjectsExist) {
    EXPECT_EQ(SentenceHowToCountUtils::GetVerb(HowToCountType::NIN), "います");
    EXPECT_EQ(SentenceHowToCountUtils::GetVerb(HowToCountType::DAI), "あります");
    // The incorrect verb is the other one of the pair, so a living thing gets あります and an object
    // gets います.
    EXPECT_EQ(SentenceHowToCountUtils::GetIncorrectVerb(HowToCountType::HIKI), "あります");
    EXPECT_EQ(SentenceHowToCountUtils::GetIncorrectVerb(HowToCountType::TU), "います");
    // KAI is a real counter and part of AllWithoutNone, yet it has no verb. Code that walks that
    // list and asks for verbs must leave it out or expect the exception.
    for (HowToCountType bad : {HowToCountType::KAI, HowToCountType::NONE, static_cast<HowToCountType>(12)}) {
        EXPECT_THROW(SentenceHowToCountUtils::GetVerb(bad), Platform::ArgumentOutOfRangeException);
        EXPECT_THROW(SentenceHowToCountUtils::GetIncorrectVerb(bad), Platform::ArgumentOutOfRangeException);
    }
}

TEST(HowToCountType, AllWithoutNoneRunsFromNinToKai) {
    // Asserted first because front and back are undefined on an empty container.
    ASSERT_EQ(HowToCountTypeExtensionMethods::AllWithoutNone.size(), 11u);
    EXPECT_EQ(HowToCountTypeExtensionMethods::AllWithoutNone.front(), HowToCountType::NIN);
    EXPECT_EQ(HowToCountTypeExtensionMethods::AllWithoutNone.back(), HowToCountType::KAI);
}

TEST(HowToCountSprite, OwnPictureUsesItsOverrides) {
    // Without a catalogue row the getters return the row's own values, IsSmallWidth answers true,
    // and callers must be ready for a null GetCommonSpriteMaster.
    const HowToCountSpriteMaster own("", {HowToCountType::HON}, {}, "ろうそく", "how_to_count_sprite/000.ogg", "how_to_count_sprite/candle.png");
    EXPECT_FALSE(own.IsCommonSprite());
    EXPECT_EQ(own.GetCommonSpriteMaster(), nullptr);
    EXPECT_TRUE(own.IsSmallWidth());
    EXPECT_EQ(own.Name(), "ろうそく");
    EXPECT_EQ(own.VoiceFileName(), "how_to_count_sprite/000.ogg");
    EXPECT_EQ(own.SpritePath(), "how_to_count_sprite/candle.png");
}

TEST_F(ShippedCounters, CommonPictureReadsTheCatalogueRow) {
    // The id is not trimmed, so " 1 " does not find row "1". IsCommonSprite is still true, which
    // means it does not promise that a catalogue row exists.
    const HowToCountSpriteMaster common(" 1 ", {HowToCountType::HIKI}, {}, "x", "x", "x");
    EXPECT_TRUE(common.IsCommonSprite());
    EXPECT_EQ(common.GetCommonSpriteMaster(), nullptr) << "the id is compared as written";
    // The "x" values are there to be ignored: once the id finds a catalogue row, name, image,
    // voice and width all come from that row.
    const HowToCountSpriteMaster dog("1", {HowToCountType::HIKI}, {}, "x", "x", "x");
    const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId("1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(dog.GetCommonSpriteMaster(), row);
    EXPECT_EQ(dog.Name(), row->Name());
    EXPECT_EQ(dog.SpritePath(), row->SpritePath());
    EXPECT_EQ(dog.VoiceFileName(), row->VoiceFileName());
    EXPECT_EQ(dog.IsSmallWidth(), row->IsSmallWidth());
}

TEST_F(ShippedCounters, FindByAndFindAllByPickCounterAndNumber) {
    const auto& rows = HowToCountTypeNumberMasterTable::All();
    const HowToCountTypeNumberMaster* ippon = HowToCountTypeMasterExtensionMethods::FindBy(rows, HowToCountType::HON, 1);
    ASSERT_NE(ippon, nullptr);
    EXPECT_EQ(ippon->Text(), "いっぽん");
    // KO is asked for before HON, and the results come back in that order, one for each type.
    const std::vector<HowToCountType> types{HowToCountType::KO, HowToCountType::HON};
    const auto four = HowToCountTypeMasterExtensionMethods::FindAllBy(rows, types, 4);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0]->Text(), "よんこ");
    EXPECT_EQ(four[1]->Text(), "よんほん");
    // There is no reading for 40, so each type gets a null and the result still has two entries
    // that line up with the types.
    const auto none = HowToCountTypeMasterExtensionMethods::FindAllBy(rows, types, 40);
    EXPECT_EQ(none, (std::vector<const HowToCountTypeNumberMaster*>{nullptr, nullptr}));
}

TEST_F(ShippedCounters, ReadingsAreUniqueSpellTheirCounterAndCoverOneToNine) {
    std::set<std::pair<int, int>> pairs;
    std::set<std::string> voices;
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All()) {
        // emplace reports false in second when the pair is already there, so a repeated counter
        // and number fails at the row that repeats it.
        EXPECT_TRUE(pairs.emplace(static_cast<int>(row.GetHowToCountType()), row.Number()).second) << row.Text();
        EXPECT_TRUE(voices.insert(row.VoiceFileName()).second) << row.VoiceFileName();
        // Rebuilds the counter from the characters at the type positions. A wrong split shows up
        // here as a difference from the stored suffix.
        std::string counter;
        for (int i : row.TypeCharacterIndexes()) counter += row.TextCharacters()[static_cast<size_t>(i)];
        EXPECT_EQ(counter, row.Suffix()) << row.Text();
    }
    // Eleven counters with nine numbers each require 99 pairs. Numbers above nine are allowed but
    // not demanded.
    for (HowToCountType type : HowToCountTypeExtensionMethods::AllWithoutNone)
        for (int n = 1; n <= 9; ++n) EXPECT_TRUE(pairs.count({static_cast<int>(type), n})) << static_cast<int>(type) << " " << n;
    const auto& rows = HowToCountTypeNumberMasterTable::All();
    // Samples whose sound changes with the number or that have a reading of their own, such as
    // さんびき and ひとり, which could not be made by joining a fixed number and counter.
    for (auto [type, n, text] : {std::tuple{HowToCountType::NIN, 1, "ひとり"}, std::tuple{HowToCountType::NIN, 4, "よにん"},
                                 std::tuple{HowToCountType::HIKI, 3, "さんびき"}, std::tuple{HowToCountType::HIKI, 6, "ろっぴき"},
                                 std::tuple{HowToCountType::TU, 9, "ここのつ"}, std::tuple{HowToCountType::SATU, 10, "じゅっさつ"}}) {
        const auto* row = HowToCountTypeMasterExtensionMethods::FindBy(rows, type, n);
        ASSERT_NE(row, nullptr) << text;
        EXPECT_EQ(row->Text(), text);
    }
}

TEST_F(ShippedCounters, CounterTableIsKeyedAndPicturesNameCataloguePictures) {
    EXPECT_EQ(HowToCountTypeMasterTable::HowToCountTypes().size(), 11u);
    const HowToCountTypeMaster* ko = HowToCountTypeMasterTable::FindByHowToCountType(HowToCountType::KO);
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(ko->ExcludeHowToCountTypes(), std::vector<HowToCountType>{HowToCountType::TU});
    // An unknown counter gives null here, whereas the verb lookups throw for NONE.
    EXPECT_EQ(HowToCountTypeMasterTable::FindByHowToCountType(HowToCountType::NONE), nullptr);
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All()) {
        // Asserted because each shipped picture row is expected to refer to a catalogue picture; a
        // row with an unknown id stops the test and is named in the message.
        ASSERT_NE(row.GetCommonSpriteMaster(), nullptr) << row.CommonSpriteId();
        EXPECT_FALSE(row.HowToCountTypes().empty()) << row.CommonSpriteId();
    }
    EXPECT_NE(HowToCountSpriteMasterTable::FindByCommonSpriteId("101"), nullptr);
    EXPECT_EQ(HowToCountSpriteMasterTable::FindByCommonSpriteId("no"), nullptr);
}

TEST(HowToCountSpriteTable, OwnPicturesShareTheEmptyKeySoKeyedLookupsFail) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    MasterTest::ErrorLines errors;
    // A local table over the fixture file, built with the real row parser and key, so the static
    // picture table is not filled with fixture rows.
    KeyedResourceMasterTable<HowToCountSpriteMaster, std::string> table("how_to_count_sprite", "commonSpriteId", &HowToCountSpriteMaster::ParseTable,
                                                                       [](const HowToCountSpriteMaster& r) { return r.CommonSpriteId(); });
    EXPECT_EQ(table.All().size(), 3u);
    // The lookup fails whichever key is asked for, since the index over all the rows cannot be
    // built. The repeat shows that it fails and logs again each time.
    EXPECT_THROW(table.FindBy("1"), MasterDuplicateKeyException);
    EXPECT_THROW(table.FindBy("1"), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, (Strings{"how_to_count_sprite マスタの commonSpriteId に重複があります",
                                     "how_to_count_sprite マスタの commonSpriteId に重複があります"}));
    // Reading by position needs no key index, so it still works after the failed lookups.
    EXPECT_EQ(table.All()[1].Name(), "ろうそく");
}
