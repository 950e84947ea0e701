/*
 * Checks the kana and digit-width conversions, the numbered kana order and the lookup from a kana
 * to its vowel. The conversions change only characters within their own ranges and copy everything
 * else, so mixed text and range edges make up most of the cases. An absent text raises a null
 * reference error in the conversions but an argument error in the vowel table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringFullWidthHalfWidthExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/JapaneseText/JapaneseTextUtils.h"
#include "Packages/Sorvel.Library/Runtime/JapaneseText/VowelTable.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel::StringHiraganaKatakanaExtensionMethods;
using namespace MyProject::StringFullWidthHalfWidthExtensionMethods;
using Strings = std::vector<std::string>;

namespace {
// Being a const char*, it selects the text forms among overloads that also take numbers, lists or
// single characters.
const char* const kAbsent = nullptr;
}  // namespace

TEST(KanaConversion, ConvertsEveryKanaOfTheRangeAndNothingElse) {
    // Each row is read in both directions, so text that is not kana has to be identical in both
    // columns. The long vowel mark is shared by both scripts and stays put.
    struct Case {
        const char* hiragana;
        const char* katakana;
    };
    // Both directions hold for each pair.
    for (const Case& c : {Case{"きょうは ゔぁ", "キョウハ ヴァ"}, Case{"ぁ", "ァ"}, Case{"ゖ", "ヶ"}, Case{"ゕ", "ヵ"},
                          Case{"らーめん", "ラーメン"}, Case{"abc漢字1", "abc漢字1"}, Case{"", ""}}) {
        EXPECT_EQ(ToKatakana(c.hiragana), c.katakana) << c.hiragana;
        EXPECT_EQ(ToHiragana(c.katakana), c.hiragana) << c.katakana;
    }
    // Outside the ranges: ヷ ヺ, the iteration marks and a separate voicing mark stay as they are.
    EXPECT_EQ(ToHiragana("ヷヺヽヾ"), "ヷヺヽヾ");
    EXPECT_EQ(ToKatakana("ゝゞか\xE3\x82\x99"), "ゝゞカ\xE3\x82\x99");
    EXPECT_EQ(ToKatakana("\xFF" "あ"), "\xFF" "ア") << "a malformed byte is copied";

    EXPECT_EQ(ToKatakana(Strings{"いぬ", "ねこ"}), (Strings{"イヌ", "ネコ"}));
    EXPECT_EQ(ToHiragana(Strings{"イヌ", "ABC"}), (Strings{"いぬ", "ABC"}));
    EXPECT_EQ(ToKatakanaIf("いぬ", true), "イヌ");
    EXPECT_EQ(ToKatakanaIf("いぬ", false), "いぬ");
}

TEST(KanaConversion, IsHiraganaAcceptsKanaMarksAndTheLongVowel) {
    EXPECT_TRUE(IsHiragana("らーめん"));
    EXPECT_FALSE(IsHiragana("ラーメン"));
    // An empty text contains no character that could fail the test, so the answer is true.
    EXPECT_TRUE(IsHiragana(""));
    // U+30A0 is accepted while its neighbour U+30A1, the first small katakana, is refused further
    // down. Together they fix where the accepted range stops.
    EXPECT_TRUE(IsHiragana("\xE3\x82\xA0"));  // ゠ U+30A0
    EXPECT_TRUE(IsHiragana("ゝゞゟ"));
    EXPECT_FALSE(IsHiragana("ねこ "));
    EXPECT_FALSE(IsHiragana("\xE3\x82\xA1"));  // ァ U+30A1
    EXPECT_TRUE(IsHiragana(U'\u3041'));
    // This is one code point below the small ぁ at U+3041, which marks the lower edge.
    EXPECT_FALSE(IsHiragana(U'\u3040'));
    EXPECT_TRUE(IsHiragana(U'\u30FC'));
}

TEST(KanaConversion, AbsentTextsAreNullReferences) {
    EXPECT_THROW(ToKatakana(kAbsent), Platform::NullReferenceException);
    EXPECT_THROW(ToHiragana(kAbsent), Platform::NullReferenceException);
    // The text is required even when the flag asks for no conversion.
    EXPECT_THROW(ToKatakanaIf(kAbsent, false), Platform::NullReferenceException);
    EXPECT_THROW(IsHiragana(kAbsent), Platform::NullReferenceException);
    EXPECT_THROW(HalfWidthNumberToFullWidth(kAbsent), Platform::NullReferenceException);
    EXPECT_THROW(FullWidthNumberToHalfWidth(kAbsent), Platform::NullReferenceException);
}

TEST(DigitWidth, ConvertsOnlyDigits) {
    EXPECT_EQ(HalfWidthNumberToFullWidth("あ12b.5"), "あ１２b.５");
    // The number is written in decimal first and only its digits are widened, so the minus sign
    // stays narrow.
    EXPECT_EQ(HalfWidthNumberToFullWidth(-12), "-１２");
    EXPECT_EQ(HalfWidthNumberToFullWidth(0), "０");
    EXPECT_EQ(FullWidthNumberToHalfWidth("１２：３０Ａ"), "12：30Ａ") << "full-width letters and signs stay";
    EXPECT_EQ(FullWidthNumberToHalfWidth(HalfWidthNumberToFullWidth("2024")), "2024");
    EXPECT_EQ(FullWidthNumberToHalfWidth(-305), "-305");
}

TEST(KanaOrder, NumbersAndIndexesPickFromTheFixedOrder) {
    using namespace Sorvel::JapaneseTextUtils;
    // Numbers start at 1 and indexes at 0, so number 81 and index 80 both give ヴ.
    struct Case {
        int number;
        const char* hiragana;
        const char* katakana;
    };
    // Anything outside 1 to 81 gives empty text, not an exception. The lowest int is included
    // because subtracting 1 from it to get an index would overflow.
    for (const Case& c : {Case{1, "あ", "ア"}, Case{46, "ん", "ン"}, Case{47, "が", "ガ"}, Case{72, "ぁ", "ァ"},
                          Case{81, "ゔ", "ヴ"}, Case{0, "", ""}, Case{82, "", ""}, Case{-1, "", ""},
                          Case{-2147483647 - 1, "", ""}}) {
        EXPECT_EQ(ToHiraganaFromNumber(c.number), c.hiragana) << c.number;
        EXPECT_EQ(ToKatakanaFromNumber(c.number), c.katakana) << c.number;
    }
    EXPECT_EQ(ToHiraganaFromIndex(0), "あ");
    EXPECT_EQ(ToKatakanaFromIndex(80), "ヴ");
    EXPECT_EQ(ToHiraganaFromIndex(81), "");
    EXPECT_EQ(ToKatakanaFromIndex(-1), "");
    // The two tables run in the same order.
    for (int i = 0; i < KANA_COUNT; ++i) EXPECT_EQ(ToKatakana(ToHiraganaFromIndex(i)), ToKatakanaFromIndex(i)) << i;
}

TEST(VowelTable, GivesTheColumnVowelOfOneKana) {
    // The vowel is given in hiragana whatever script the key uses, small kana answer like their
    // full-size forms, and ん answers with itself.
    struct Case {
        const char* key;
        const char* vowel;
    };
    // The later rows are not keys and give empty text. Membership differs between the scripts: ヴ
    // has an entry while ゔ has none, and a pair such as ぎゃ is not looked up by its parts.
    for (const Case& c : {Case{"か", "あ"}, Case{"ガ", "あ"}, Case{"ゃ", "あ"}, Case{"ゐ", "い"}, Case{"ヰ", "い"},
                          Case{"ッ", "う"}, Case{"っ", "う"}, Case{"ヴ", "う"}, Case{"ぺ", "え"}, Case{"ヱ", "え"},
                          Case{"を", "お"}, Case{"ョ", "お"}, Case{"ん", "ん"}, Case{"ン", "ん"},
                          // Not keys.
                          Case{"ゔ", ""}, Case{"ぎゃ", ""}, Case{"ー", ""}, Case{"ゎ", ""}, Case{"ヶ", ""},
                          Case{"山", ""}, Case{"a", ""}, Case{"", ""}}) {
        EXPECT_EQ(Sorvel::VowelTable::Get(c.key), c.vowel) << c.key;
    }
    // Fixing the number of entries makes an added or lost key show up even if no row above covers
    // it.
    EXPECT_EQ(Sorvel::VowelTable::Count(), 165u);
    EXPECT_THROW(Sorvel::VowelTable::Get(kAbsent), Platform::ArgumentNullException);
}
