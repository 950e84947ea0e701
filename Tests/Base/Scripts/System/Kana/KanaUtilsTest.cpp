/*
 * These tests pin down the kana tables and the text checks built on them. The first group covers
 * table sizes, the matching order of the two scripts, lookup by number and exact membership. The
 * last test covers whole words, where every character has to fit one script.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

TEST(KanaTables, SizesAndScriptsLineUp) {
    // These sizes are asserted rather than expected because the loop below indexes 71 entries in
    // both full tables.
    ASSERT_EQ(HiraganaUtils::Hiraganas().size(), 46u);
    ASSERT_EQ(HiraganaUtils::HiraganasWithDakuonHandakuon().size(), 71u);
    ASSERT_EQ(KatakanaUtils::Katakanas().size(), 46u);
    ASSERT_EQ(KatakanaUtils::KatakanasWithDakuonHandakuon().size(), 71u);
    // Entry k of a katakana table is the hiragana of entry k shifted by 0x60.
    for (size_t k = 0; k < 71; ++k) {
        const std::string& h = HiraganaUtils::HiraganasWithDakuonHandakuon()[k];
        const std::string& t = KatakanaUtils::KatakanasWithDakuonHandakuon()[k];
        ASSERT_EQ(h.size(), 3u);
        // This decodes a three-byte UTF-8 sequence, taking 4 bits from the first byte and 6 from
        // each of the others. For あ, the bytes E3 81 82 give 0x3042; for ア, E3 82 A2 give 0x30A2,
        // and the difference is 0x60.
        const int hc = ((h[0] & 0x0F) << 12) | ((h[1] & 0x3F) << 6) | (h[2] & 0x3F);
        const int tc = ((t[0] & 0x0F) << 12) | ((t[1] & 0x3F) << 6) | (t[2] & 0x3F);
        EXPECT_EQ(tc - hc, 0x60) << k;
    }
    // The 25 voiced and semi-voiced characters, 71 - 46, appear once per script, which makes 50.
    // Passing true to Get selects the katakana half and false the hiragana half.
    EXPECT_EQ(DakutenHandakutenUtils::CHARACTERS().size(), 50u);
    EXPECT_EQ(DakutenHandakutenUtils::Get(true).front(), "ガ");
    EXPECT_EQ(DakutenHandakutenUtils::Get(true).back(), "ポ");
    EXPECT_EQ(DakutenHandakutenUtils::Get(false).front(), "が");
}

TEST(KanaTables, ByNumberRunsFromOneToFortySix) {
    EXPECT_EQ(HiraganaUtils::GetHiraganaByNumber(1), "あ");
    EXPECT_EQ(HiraganaUtils::GetHiraganaByNumber(46), "ん");
    EXPECT_EQ(KatakanaUtils::GetKatakanaByNumber(44), "ワ");
    EXPECT_EQ(KatakanaUtils::GetKatakanaByNumber(45), "ヲ");
    EXPECT_EQ(KatakanaUtils::GetKatakanaByNumber(46), "ン");
    // Numbers count from one, so 0 and 47 are the nearest values outside the table on either side.
    for (int bad : {0, 47}) {
        EXPECT_THROW(HiraganaUtils::GetHiraganaByNumber(bad), Platform::IndexOutOfRangeException);
        EXPECT_THROW(KatakanaUtils::GetKatakanaByNumber(bad), Platform::IndexOutOfRangeException);
    }
}

TEST(KanaTables, MembershipIsByWholeText) {
    EXPECT_TRUE(HiraganaUtils::IsHiragana("あ"));
    // Only the 46 basic characters match, so voiced and small forms fail, as does a text of two
    // characters that would each match alone.
    EXPECT_FALSE(HiraganaUtils::IsHiragana("が"));
    EXPECT_FALSE(HiraganaUtils::IsHiragana("ぁ"));
    EXPECT_FALSE(HiraganaUtils::IsHiragana("あい"));
    // Null simply matches nothing here, unlike the word tests of KatakanaUtils, which throw.
    EXPECT_FALSE(HiraganaUtils::IsHiragana(nullptr));
    EXPECT_TRUE(DakutenHandakutenUtils::IsDakutenOrHandakuten("ぱ"));
    EXPECT_TRUE(DakutenHandakutenUtils::IsDakutenOrHandakuten("パ"));
    EXPECT_FALSE(DakutenHandakutenUtils::IsDakutenOrHandakuten("は"));
    // The combining mark U+3099 stays a second code point after は; the text is not composed into ば
    // before the comparison.
    EXPECT_FALSE(DakutenHandakutenUtils::IsDakutenOrHandakuten("は\u3099")) << "a separate voicing mark matches nothing";
}

TEST(KatakanaUtils, ScriptTestsOfWords) {
    struct Case { const char* text; bool katakana; bool hiraganaOrKatakana; };
    // The long mark ー counts with hiragana but not with katakana, so らーめん passes the combined test
    // while ケーキ fits neither script as a whole. あア fails because the two scripts may not mix
    // within one text. Empty text passes both tests, as it has no character that could fail.
    for (const Case& c : {Case{"ヴ", true, true}, Case{"ッ", true, true}, Case{"ヺ", true, true}, Case{"ー", false, true},
                          Case{"・", false, false}, Case{"あ", false, true}, Case{"", true, true},
                          Case{"ケーキ", false, false}, Case{"らーめん", false, true}, Case{"あア", false, false},
                          Case{"タロウ", true, true}, Case{"A", false, false}}) {
        EXPECT_EQ(KatakanaUtils::IsKatakana(c.text), c.katakana) << c.text;
        EXPECT_EQ(KatakanaUtils::IsHiraganaOrKatakana(c.text), c.hiraganaOrKatakana) << c.text;
        EXPECT_EQ(KatakanaUtils::IsNotHiraganaOrKatakana(c.text), !c.hiraganaOrKatakana) << c.text;
    }
    // Null is rejected with an exception, although empty text is accepted.
    EXPECT_THROW(KatakanaUtils::IsKatakana(nullptr), Platform::ArgumentNullException);
    EXPECT_THROW(KatakanaUtils::IsHiraganaOrKatakana(nullptr), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace MyProject
