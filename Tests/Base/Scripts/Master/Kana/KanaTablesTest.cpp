/*
 * Checks the kana lookup tables and the code that picks picture names for telling similar
 * characters apart. Each test calls static lookups on the tables and compares the results with
 * literals, so the expected values double as a record of the data. The tables answer a failed
 * lookup in two ways, by an exception or by a null pointer, and the tests pin down which one
 * applies where. The name tests feed hand-made pictures through the builder together with the real
 * similar-character pairs, so a change to those pairs can change their expected order.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/MojiType/MojiType.h"
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/KanaText.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {
// A multiset keeps repeats, so a list that holds the same character twice differs from the
// expected one; a plain set would hide that.
std::multiset<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Passes only if the lookup throws and the message names both the parameter and the rejected text.
// Another exception type is not caught here and fails the calling test.
void ExpectOutOfRange(const std::string& character) {
    try {
        CharacterRowMasterTable::GetRow(character);
        // Reached only when the lookup returned normally. The failure is non-fatal, so a caller
        // that loops over several texts still checks the rest.
        ADD_FAILURE() << character;
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("'character'"), std::string::npos) << what;
        EXPECT_NE(what.find(character), std::string::npos) << what;
    }
}
}  // namespace

// Takes the expected row from the table itself: each row is split into characters, and each
// character must lead back to the row it came from.
TEST(CharacterRowMasterTable, EveryBasicKanaHasExactlyItsRow) {
    int kana = 0;
    for (const std::string& row : CharacterRowMasterTable::Rows())
        for (const std::string& c : KanaText::Characters(row)) {
            EXPECT_EQ(CharacterRowMasterTable::GetRow(c), row) << c;
            ++kana;
        }
    // Guards against a lost row or character, which the loop alone would not notice. Each script
    // has eight rows of five and two of three, 46 characters, so both give 92.
    EXPECT_EQ(kana, 92);
    EXPECT_EQ(CharacterRowMasterTable::GetRow("ん"), "わをん");
    EXPECT_EQ(CharacterRowMasterTable::GetRow("ヲ"), "ワヲン");
    EXPECT_EQ(CharacterRowMasterTable::GetRow("ゆ"), "やゆよ");
}

// Characters with a voicing mark, small kana and the long vowel mark are rejected, not mapped to a
// base character's row. So is a text of two characters, even when both stand in the same row.
TEST(CharacterRowMasterTable, OtherTextsHaveNoRow) {
    for (const char* c : {"が", "ぱ", "ゃ", "っ", "ー", "ヴ", "a", "", "かき", "漢"}) ExpectOutOfRange(c);
    // The overload that takes a count rejects such a character too.
    EXPECT_THROW(CharacterRowMasterTable::GetRow("ぴ", 3), Platform::ArgumentOutOfRangeException);
}

TEST(CharacterRowMasterTable, ChoicesHoldTheCharacterOnceAndOthersOfItsRow) {
    struct Case {
        const char* character;
        int count;
        size_t size;
    };
    // The expected size is the count held between 1 and the row length. よ with 5 gives 3, because
    // its row has only three characters, and か with -2 still gives か itself.
    const Case cases[] = {{"よ", 5, 3}, {"か", 1, 1}, {"か", 0, 1}, {"か", -2, 1}, {"か", 3, 3}, {"ネ", 5, 5}, {"ン", 9, 3}};
    const std::string kaRow = "かきくけこ";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.count));
        // The checks fix no selection or order, only rules that must hold for whatever comes back,
        // so each case is repeated to cover more than one result.
        for (int repeat = 0; repeat < 20; ++repeat) {
            const std::vector<std::string> choices = CharacterRowMasterTable::GetRow(c.character, c.count);
            ASSERT_EQ(choices.size(), c.size);
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.character), 1);
            // A set drops repeats, so equal sizes mean that the choices are distinct.
            EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size());
            const std::string& row = CharacterRowMasterTable::GetRow(c.character);
            // The search works on bytes, yet a whole UTF-8 character can only match at a character
            // boundary, so a hit is a real member of the row.
            for (const std::string& choice : choices) EXPECT_NE(row.find(choice), std::string::npos) << choice;
        }
    }
    // Asking for more than the row holds returns the whole row. The order is left open, hence the
    // comparison as multisets.
    EXPECT_EQ(AsSet(CharacterRowMasterTable::GetRow("よ", 5)), (std::multiset<std::string>{"や", "ゆ", "よ"}));
}

TEST(DakutenHandakutenMasterTable, FiftyRowsInOrderWithKinds) {
    ASSERT_EQ(DakutenHandakutenMasterTable::All().size(), 50u);
    struct Case {
        int number;
        const char* character;
        const char* original;
        bool handakuten, katakana;
    };
    // The cases sit on the edges of the four blocks: 1 to 20 hiragana dakuten, 21 to 25 hiragana
    // handakuten, 26 to 45 and 46 to 50 the same for katakana. Inserting or moving a row shifts
    // the numbers behind it and shows up here.
    const Case cases[] = {{1, "が", "か", false, false},  {12, "ぢ", "ち", false, false}, {20, "ぼ", "ほ", false, false},
                          {21, "ぱ", "は", true, false},   {25, "ぽ", "ほ", true, false},  {26, "ガ", "カ", false, true},
                          {45, "ボ", "ホ", false, true},   {46, "パ", "ハ", true, true},   {50, "ポ", "ホ", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const DakutenHandakutenMaster& row = DakutenHandakutenMasterTable::FindByNumber(c.number);
        // Numbers start at 1 and indexes at 0. Comparing addresses proves that both lookups return
        // the same stored row and not an equal copy.
        EXPECT_EQ(&row, &DakutenHandakutenMasterTable::FindByIndex(c.number - 1));
        EXPECT_EQ(row.Character(), c.character);
        EXPECT_EQ(row.OriginalCharacter(), c.original);
        EXPECT_EQ(row.IsHandakuten(), c.handakuten);
        EXPECT_EQ(row.IsKatakana(), c.katakana);
        EXPECT_EQ(DakutenHandakutenMasterTable::FindByCharacter(c.character), &row);
    }
    int handakuten = 0, katakana = 0;
    // Each flag adds 0 or 1, and the comma joins both sums into one loop body.
    for (const auto& row : DakutenHandakutenMasterTable::All()) handakuten += row.IsHandakuten(), katakana += row.IsKatakana();
    EXPECT_EQ(handakuten, 10);
    EXPECT_EQ(katakana, 25);
    // Just outside the range on both sides. 50 is a valid number but, one line further down,
    // already an index past the end.
    for (int bad : {0, 51, -1}) EXPECT_THROW(DakutenHandakutenMasterTable::FindByNumber(bad), Platform::IndexOutOfRangeException) << bad;
    EXPECT_THROW(DakutenHandakutenMasterTable::FindByIndex(50), Platform::IndexOutOfRangeException);
    // An unknown character gives null instead of an exception. か is present only as an original
    // character, which this lookup does not search.
    for (const char* c : {"か", "ゔ", "ヴ", ""}) EXPECT_EQ(DakutenHandakutenMasterTable::FindByCharacter(c), nullptr) << c;
}

TEST(SimilarCharacterTables, PairsByIdAndMissingIds) {
    EXPECT_EQ(SimilarHiraganaMasterTable::All().size(), 29u);
    EXPECT_EQ(SimilarKatakanaMasterTable::All().size(), 25u);
    const auto* h21 = SimilarHiraganaMasterTable::FindBySimilarHiraganaId(21);
    ASSERT_NE(h21, nullptr);
    // Joining the two characters checks their order as well as their values.
    EXPECT_EQ(h21->Character1() + h21->Character2(), "ねれ");
    EXPECT_EQ(SimilarHiraganaMasterTable::FindBySimilarHiraganaId(29)->Character2(), "わ");
    EXPECT_EQ(SimilarKatakanaMasterTable::FindBySimilarKatakanaId(1)->Character1(), "ア");
    EXPECT_EQ(SimilarKatakanaMasterTable::FindBySimilarKatakanaId(25)->Character2(), "ヲ");
    EXPECT_EQ(SimilarHiraganaMasterTable::FindBySimilarHiraganaId(30), nullptr);
    EXPECT_EQ(SimilarHiraganaMasterTable::FindBySimilarHiraganaId(0), nullptr);
    EXPECT_EQ(SimilarKatakanaMasterTable::FindBySimilarKatakanaId(26), nullptr);
    // The result has one entry per requested id, in the order of the request and not of the table.
    // The unknown 99 leaves a null in its place, so positions still match the ids.
    const int ids[] = {2, 99, 1};
    const auto found = SimilarKatakanaMasterTable::FindAllBySimilarKatakanaId(ids);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Character2(), "ヌ");
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->Character2(), "マ");
    EXPECT_EQ(SimilarHiraganaMasterTable::FindAllBySimilarHiraganaId(ids)[0]->Character2(), "め");
    for (const auto& [id, pair] : SimilarHiraganaMasterTable::All()) {
        // Length counts characters, not bytes: a single kana takes three bytes in UTF-8.
        EXPECT_EQ(KanaText::Length(pair.Character1()), 1) << id;
        EXPECT_NE(pair.Character1(), pair.Character2()) << id;
    }
}

// The first pass walks the pairs by id and looks for the first character of each in the names; the
// second looks for the second characters. A picture is listed once, under the first pair that
// matches.
TEST(SelectSimilarNameBuilder, FirstPairWinsAndSecondPassReversesThePair) {
    // The fields are the sprite id, the hiragana name and the katakana name. The last argument of
    // Build decides which name is read.
    const std::vector<SelectSimilarNamePicture> pictures{
        {"leek", "ねぎ", "ネギ"},           // ね: pair 21, not 22
        {"demon", "おに", "オニ"},          // お and に only as second characters
        {"hole", "あな", "アナ"},           // あ: pair 1
        {"ant", "あり", "アリ"},            // あ: pair 1 wins over り of pair 5
        {"tooth", "は", "ハ"},              // one character
        {"long", "とうもろこしだよ", "トウモロコシダヨ"},  // 8 characters: never listed
        {"six", "くろいたまご", "クロイタマゴ"},
        {"same", "あな", "アナ"},           // same name as hole: dropped
    };
    const auto rows = SelectSimilarNameBuilder::Build(pictures, SimilarHiraganaMasterTable::All(), false);
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.CorrectName());
    // First pass by pair id: あな, あり (pair 1), くろいたまご (pair 10), ねぎ (pair 21), は (pair 24); then おに reversed.
    EXPECT_EQ(names, (std::vector<std::string>{"あな", "あり", "くろいたまご", "ねぎ", "は", "おに"}));
    const auto neko = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.CorrectName() == "ねぎ"; });
    EXPECT_EQ(neko->SimilarCharacter1(), "ね");
    EXPECT_EQ(neko->SimilarCharacter2(), "れ");
    EXPECT_EQ(neko->MissionNumbers(), (std::vector<int>{2, 1}));
    EXPECT_EQ(neko->CommonSpriteId(), "leek");
    const auto& ha = rows[4];
    EXPECT_EQ(ha.SimilarCharacter1(), "は");
    EXPECT_EQ(ha.SimilarCharacter2(), "ほ");
    // The numbers follow from the name's length n and fit 2n-2 and 2n-3 in the cases here: 1 gives
    // 0 and -1, 2 gives 2 and 1, 6 gives 10 and 9.
    EXPECT_EQ(ha.MissionNumbers(), (std::vector<int>{0, -1}));
    const auto& oni = rows.back();
    // The character found in the name comes first, so a match on the second character swaps the
    // pair: お is what the name contains, あ is its look-alike.
    EXPECT_EQ(oni.SimilarCharacter1(), "お");
    EXPECT_EQ(oni.SimilarCharacter2(), "あ");
    EXPECT_EQ(rows[2].MissionNumbers(), (std::vector<int>{10, 9}));
    // Of two pictures with the same name the earlier one stays, so the sprite is that of hole.
    EXPECT_EQ(rows[0].CommonSpriteId(), "hole");
}

TEST(SelectSimilarNameBuilder, KatakanaReadsTheKatakanaNameAndItsMissions) {
    // The two names of b differ in length, so its result shows which one was measured.
    const std::vector<SelectSimilarNamePicture> pictures{{"a", "しまうま", "シマウマ"}, {"b", "そふと", "ソフトクリム"}, {"c", "x", "ア"}};
    const auto rows = SelectSimilarNameBuilder::Build(pictures, SimilarKatakanaMasterTable::All(), true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].CorrectName(), "ア");  // pair 1 ア
    EXPECT_EQ(rows[0].MissionNumbers(), (std::vector<int>{1, 2, 3}));
    // シマウマ also contains マ, the second character of pair 1, but second characters wait until the
    // first pass is over, so ウ of pair 2 decides.
    EXPECT_EQ(rows[1].CorrectName(), "シマウマ");  // pair 2 ウ
    EXPECT_EQ(rows[1].SimilarCharacter2(), "ヌ");
    EXPECT_EQ(rows[1].MissionNumbers(), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(rows[2].CorrectName(), "ソフトクリム");
    // A name of six characters has no katakana mission, yet its row is still listed.
    EXPECT_TRUE(rows[2].MissionNumbers().empty());
    struct Case {
        int length;
        std::vector<int> katakana;
    };
    for (const Case& c : {Case{1, {1, 2, 3}}, Case{3, {4, 5}}, Case{5, {9, 10}}, Case{6, {}}})
        EXPECT_EQ(SelectSimilarNameBuilder::KatakanaMissionNumbers(c.length), c.katakana) << c.length;
    EXPECT_EQ(SelectSimilarNameBuilder::HiraganaMissionNumbers(4), (std::vector<int>{6, 5}));
}

TEST(SelectSimilarNameMaster, EqualByCorrectNameOnly) {
    const SelectSimilarNameMaster a("x", {1}, "あ", "お", "あめ");
    const SelectSimilarNameMaster b("y", {2}, "め", "ぬ", "あめ");
    const SelectSimilarNameMaster c("x", {1}, "あ", "お", "アメ");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    // Objects that compare equal must have equal hashes, or unordered containers would treat them
    // as different. The hash may therefore not depend on the sprite, missions or characters.
    EXPECT_EQ(std::hash<SelectSimilarNameMaster>()(a), std::hash<SelectSimilarNameMaster>()(b));
}

TEST(MojiType, TextsAndOutOfRange) {
    EXPECT_EQ(MojiTypeExtensionMethods::GetText(MojiType::HIRAGANA), "ひらがな");
    EXPECT_EQ(MojiTypeExtensionMethods::GetText(MojiType::KATAKANA), "カタカナ");
    EXPECT_EQ(MojiTypeExtensionMethods::GetText(MojiType::KANJI), "かんじ");
    EXPECT_EQ(MojiTypeExtensionMethods::GetText(MojiType::NUMBER), "すうじ");
    for (int bad : {0, 5, -1}) {
        try {
            // The cast produces values without a text, which must raise an exception that names
            // the parameter and the number.
            MojiTypeExtensionMethods::GetText(static_cast<MojiType>(bad));
            ADD_FAILURE() << bad;
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'self'"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::to_string(bad)), std::string::npos);
        }
    }
}
