/*
 * Checks that text becomes a row-by-row grid of digits, and that small kana are found, counted,
 * picked by number and turned back into their full-size form. The splitter cases read width,
 * height and a flat array from one result object. The kana cases call static functions without a
 * fixture, so no test depends on another.
 */
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include <gtest/gtest.h>
#include <set>
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

TEST(StringSplitter, DigitLinesBecomeARowMajorGridWhateverTheLineEnd) {
    const std::vector<int> expected{0, 1, 1, 0, 1, 1, 1, 1};
    // The line end after the last row and the empty line between rows add no row, so all four
    // texts give height 2.
    for (const char* text : {"0110\n1111", "0110\r\n1111", "0110\n1111\n", "0110\n\n1111\r\n"}) {
        StringSplitResult r = StringSplitter::Split(text);
        EXPECT_EQ(r.Width(), 4) << text;
        EXPECT_EQ(r.Height(), 2) << text;
        EXPECT_EQ(r.Array(), expected) << text;
        EXPECT_EQ(r.Count(), 8);
    }
}

TEST(StringSplitter, LettersReadAsZeroAndLongerLinesAreCut) {
    StringSplitResult r = StringSplitter::Split("1a3\n45678");
    // The first line sets the width to 3: "a" becomes 0, and 45678 keeps 4, 5, 6 and loses 7 and
    // 8.
    EXPECT_EQ(r.Array(), (std::vector<int>{1, 0, 3, 4, 5, 6}));
    // A later line shorter than the first fails instead of being filled with zeros.
    EXPECT_THROW(StringSplitter::Split("123\n4"), Platform::IndexOutOfRangeException);
    EXPECT_THROW(StringSplitter::Split("\n"), Platform::ArgumentException);
}

TEST(SmallCharacterUtils, FindsAndCountsOnlyTheSoundChangingSmallKana) {
    EXPECT_TRUE(SmallCharacterUtils::HasSmallCharacter("きゃ"));
    EXPECT_TRUE(SmallCharacterUtils::HasSmallCharacter("シャツ"));
    EXPECT_FALSE(SmallCharacterUtils::HasSmallCharacter("ぁ"));
    // Counts っ and ゅ; the small vowels in the next case count as nothing.
    EXPECT_EQ(SmallCharacterUtils::GetSmallCharacterCount("きっきゅう"), 2);
    EXPECT_EQ(SmallCharacterUtils::GetSmallCharacterCount("ぁぃ"), 0);
    EXPECT_EQ(SmallCharacterUtils::Get(true), SmallCharacterUtils::KATAKANAS());
    EXPECT_EQ(SmallCharacterUtils::CHARACTERS().size(), 8u);
}

TEST(SmallCharacterUtils, NumbersPickByTheTable) {
    struct Case { int number; const char* kana; };
    for (const Case& c : {Case{1, "っ"}, Case{7, "ゃ"}, Case{13, "ュ"}, Case{19, "ョ"}, Case{21, "ぁ"}, Case{30, "ぉ"}, Case{32, "ィ"},
                          Case{40, "ォ"}}) {
        EXPECT_EQ(SmallCharacterUtils::GetByNumber(c.number), c.kana) << c.number;
    }
    std::set<std::string> seen;
    // Number 15 has no fixed kana. The draws must cover exactly four, and with even picks 200
    // calls make a miss very unlikely.
    for (int i = 0; i < 200; ++i) seen.insert(SmallCharacterUtils::GetByNumber(15));
    EXPECT_EQ(seen, (std::set<std::string>{"ッ", "ャ", "ュ", "ョ"}));
    // 1 and 40 are accepted above, so 0 and 41 are the nearest numbers outside the range.
    for (int bad : {0, 41, -1}) EXPECT_THROW(SmallCharacterUtils::GetByNumber(bad), Platform::ArgumentOutOfRangeException) << bad;
}

TEST(SmallCharacterUtils, OriginalsOfSmallKanaOnly) {
    EXPECT_EQ(SmallCharacterUtils::GetOriginalCharacter("っ"), "つ");
    EXPECT_EQ(SmallCharacterUtils::GetOriginalCharacter("ォ"), "オ");
    EXPECT_THROW(SmallCharacterUtils::GetOriginalCharacter("つ"), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(SmallCharacterUtils::GetOriginalCharacter("っっ"), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
