/*
 * Exercises the string helpers on ASCII and multi-byte UTF-8 text: formatting, joining, blank
 * checks, splitting, searching, replacing and edits at a character position. Lengths and positions
 * count whole characters, which is why kana and four-byte characters appear beside plain letters.
 * A text can be absent as well as empty, and the two are kept apart: some helpers treat an absent
 * text as blank, while others throw. Failures are checked by exception type. The tests share no
 * changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel::StringExtensionMethods;
using Strings = std::vector<std::string>;
using OptionalStrings = std::vector<std::optional<std::string>>;

namespace {
// The type matters: as a const char* it is passed as a text argument that happens to be absent.
const char* const kAbsent = nullptr;
}  // namespace

TEST(StringFormatWith, FillsPlaceholdersWithTheValues) {
    EXPECT_EQ(FormatWith("{0}さん", "ゆき"), "ゆきさん");
    // The part after the colon is a number pattern, so {2:00} writes 7 with two digits as 07.
    EXPECT_EQ(FormatWith("{0}/{1} {2:00}", 3, 10, 7), "3/10 07");
    const std::vector<Sorvel::FormatArgument> values = {1, "b", 2.5, 4};
    // A vector supplies the values by index, so the reversed placeholders write 4, 2.5, b and 1
    // with nothing between them.
    EXPECT_EQ(FormatWith("{3}{2}{1}{0}", values), "42.5b1");
    // An absent value is written as empty text; only an absent format is an error.
    EXPECT_EQ(FormatWith("{0}", kAbsent), "");
}

TEST(StringFormatWith, RejectsAnAbsentFormatAndMissingValues) {
    EXPECT_THROW(FormatWith(kAbsent, 1), Platform::ArgumentNullException);
    EXPECT_THROW(FormatWith("{0}{1}", 1), Platform::FormatException);
    EXPECT_THROW(FormatWith("{0", 1), Platform::FormatException);
}

TEST(StringConcat, JoinsTextFormsAndKeepsSeparatorsOfAbsentValues) {
    // The missing middle number adds no text, but the separators on both sides of it stay, which
    // keeps the count of fields at three.
    const std::vector<std::optional<int>> numbers = {1, std::nullopt, 3};
    EXPECT_EQ(ConcatWith(numbers, ","), "1,,3");
    EXPECT_EQ(ConcatWith(std::vector<int>{1, 2, 3}), "123");
    EXPECT_EQ(ConcatWithNewLine(Strings{"a", "b"}), "a\nb");
    EXPECT_EQ(ConcatWith(Strings{}, ","), "");
    // Pointers are joined by the value they point to, and a null one behaves like an empty
    // optional.
    const std::vector<std::shared_ptr<int>> pointers = {std::make_shared<int>(4), nullptr};
    EXPECT_EQ(ConcatWith(pointers, "-"), "4-");
}

TEST(StringBlankTests, TellAbsentEmptyAndWhiteSpaceTexts) {
    struct Case {
        Sorvel::NullableText text;
        bool nullOrEmpty;
        bool nullOrWhiteSpace;
    };
    // The rows hold the text, then the expected empty result, then the expected white-space
    // result. White space alone is blank but not empty, and the Unicode spaces must count just
    // like the ASCII ones.
    const Case cases[] = {
        {nullptr, true, true},
        {"", true, true},
        {" \t\r\n", false, true},
        {"\xE3\x80\x80\xE3\x80\x80", false, true},  // ideographic spaces
        {"\xC2\xA0\xE2\x80\xA8", false, true},      // no-break space, line separator
        {" a ", false, false},
        {"\xE3\x81\x82", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNullOrEmpty(c.text), c.nullOrEmpty) << c.text.View();
        EXPECT_EQ(IsNotNullOrEmpty(c.text), !c.nullOrEmpty) << c.text.View();
        EXPECT_EQ(IsNullOrWhiteSpace(c.text), c.nullOrWhiteSpace) << c.text.View();
        EXPECT_EQ(IsNotNullOrWhiteSpace(c.text), !c.nullOrWhiteSpace) << c.text.View();
    }
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));
    // The list form answers once per entry and in order, with an absent entry counted as blank.
    EXPECT_EQ(IsNotNullOrWhiteSpace(OptionalStrings{"a", std::nullopt, " ", "b"}), (std::vector<bool>{true, false, false, true}));
}

TEST(StringSplit, CutsAtTheFirstSeparatorThatMatchesAtEachPosition) {
    // The line feed comes first in the list, yet \r\n is still cut as one separator, because at
    // the position of \r only the second entry matches.
    const Strings newLines = {"\n", "\r\n"};
    EXPECT_EQ(Split("a\n\nb\r\nc", newLines), (Strings{"a", "", "b", "c"}));
    EXPECT_EQ(Split(",a,", Strings{","}), (Strings{"", "a", ""}));
    EXPECT_EQ(Split("abc", Strings{"x"}), (Strings{"abc"}));
    // Splitting never yields an empty list here: an empty text gives one empty piece.
    EXPECT_EQ(Split("", Strings{","}), (Strings{""}));
    // With "-" listed first, "a--b" is cut twice and leaves an empty piece between the dashes.
    // With "--" first, as in the next check, both dashes go in one cut. Callers must therefore
    // list longer separators before their own prefixes.
    EXPECT_EQ(Split("a--b-c", Strings{"-", "--"}), (Strings{"a", "", "b", "c"})) << "array order decides at one position";
    EXPECT_EQ(Split("a--b-c", Strings{"--", "-"}), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Split("ab", Strings{""}), (Strings{"ab"})) << "an empty separator cuts nowhere";
    EXPECT_THROW(Split(kAbsent, Strings{","}), Platform::ArgumentNullException);
}

TEST(StringSplitByOneCharacter, GivesOneTextPerCharacter) {
    EXPECT_EQ(SplitByOneCharacter("ねこ"), (Strings{"ね", "こ"}));
    EXPECT_EQ(SplitByOneCharacter("aあ\xF0\x9F\x90\xB1"), (Strings{"a", "あ", "\xF0\x9F\x90\xB1"}));
    EXPECT_TRUE(SplitByOneCharacter("").empty());
    // The literal is written in two parts because a hexadecimal escape would otherwise take the
    // letter a as one more digit.
    EXPECT_EQ(SplitByOneCharacter("\xFF" "a"), (Strings{"\xFF", "a"})) << "a malformed byte is kept as its own piece";
    EXPECT_THROW(SplitByOneCharacter(kAbsent), Platform::ArgumentNullException);
}

TEST(StringRepeat, WritesTheTextCountTimes) {
    EXPECT_EQ(Repeat("xy", 3), "xyxyxy");
    EXPECT_EQ(Repeat("xy", 0), "");
    // A negative count is treated as zero instead of being rejected.
    EXPECT_EQ(Repeat("xy", -2), "");
    EXPECT_EQ(Repeat(kAbsent, 3), "");
}

TEST(StringContainsAny, FindsAnyEntryAsASubstring) {
    EXPECT_TRUE(ContainsAny("きょうは", Strings{"x", "うは"}));
    EXPECT_FALSE(ContainsAny("きょうは", Strings{"x", "y"}));
    EXPECT_FALSE(ContainsAny("abc", Strings{}));
    // The empty entry is a substring of any text, so it hits, whereas the empty list above has
    // nothing that could hit.
    EXPECT_TRUE(ContainsAny("abc", Strings{""}));
    EXPECT_TRUE(ContainsAny("abc", OptionalStrings{"b", std::nullopt})) << "the first hit ends the test";
    // With the entries swapped, the absent one is reached before any hit and throws, so the result
    // depends on the order of the list.
    EXPECT_THROW(ContainsAny("abc", OptionalStrings{std::nullopt, "b"}), Platform::ArgumentNullException);
    EXPECT_THROW(ContainsAny(kAbsent, Strings{"a"}), Platform::ArgumentNullException);
}

TEST(StringReplace, ReplaceFirstChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(ReplaceFirst("abcbc", "b", "x"), "axcbc");
    EXPECT_EQ(ReplaceFirst("abc", "z", "x"), "abc");
    // An empty search text is found at position 0, so the new value lands in front. ReplaceIf
    // rejects an empty search text instead.
    EXPECT_EQ(ReplaceFirst("abc", "", "x"), "xabc");
    EXPECT_EQ(ReplaceFirst("ねこねこ", "こ", "○"), "ね○ねこ");
    EXPECT_EQ(ReplaceFirst("abc", "z", kAbsent), "abc") << "an absent newValue matters only once found";
    EXPECT_THROW(ReplaceFirst("abc", "b", kAbsent), Platform::ArgumentNullException);
    EXPECT_THROW(ReplaceFirst("abc", kAbsent, "x"), Platform::ArgumentNullException);
    EXPECT_THROW(ReplaceFirst(kAbsent, "a", "x"), Platform::ArgumentNullException);
}

TEST(StringReplace, ReplaceIfReplacesEveryOccurrenceOnlyWhenAsked) {
    EXPECT_EQ(ReplaceIf("%A% and %A%", true, "%A%", "x"), "x and x");
    EXPECT_EQ(ReplaceIf("%A% and %A%", false, "%A%", "x"), "%A% and %A%");
    // An absent replacement deletes each occurrence here, unlike in ReplaceFirst, which throws
    // once it has found a match.
    EXPECT_EQ(ReplaceIf("a-b-c", true, "-", kAbsent), "abc");
    EXPECT_EQ(ReplaceIf("aaa", true, "aa", "b"), "ba") << "left to right without overlap";
    // When the condition is false the text comes back before the search text is checked, so an
    // absent one does no harm.
    EXPECT_EQ(ReplaceIf("abc", false, kAbsent, "x"), "abc");
    EXPECT_THROW(ReplaceIf("abc", true, kAbsent, "x"), Platform::ArgumentNullException);
    EXPECT_THROW(ReplaceIf("abc", true, "", "x"), Platform::ArgumentException);
}

TEST(StringReplace, RemoveNewLineDropsLineFeedsAndCarriageReturns) {
    EXPECT_EQ(RemoveNewLine("a\r\nb\nc\r"), "abc");
    EXPECT_THROW(RemoveNewLine(kAbsent), Platform::ArgumentNullException);
}

TEST(StringMeasure, MaxByLengthTakesTheEarliestLongestEntry) {
    // On equal lengths the earlier entry wins, so "cd" does not displace "ab".
    EXPECT_EQ(MaxByLength(Strings{"ab", "cd", "e"}), "ab");
    EXPECT_EQ(MaxByLength(Strings{"abc", "ねこです"}), "ねこです") << "lengths count characters, not bytes";
    EXPECT_THROW(MaxByLength(Strings{}), Platform::InvalidOperationException);
    EXPECT_THROW(MaxByLength(OptionalStrings{"a", std::nullopt}), Platform::ArgumentNullException);
}

TEST(StringCharacters, RemoveAtLastAndReplaceAtCountCharactersFromTheirEnds) {
    // The position counts back from the last character, and everything from there to the end is
    // removed: 0 drops one character, 1 drops two, and 3 drops all four of "abcd".
    EXPECT_EQ(RemoveAtLast("abcd", 0), "abc");
    EXPECT_EQ(RemoveAtLast("abcd", 1), "ab");
    EXPECT_EQ(RemoveAtLast("abcd", 3), "");
    EXPECT_EQ(RemoveAtLast("りんご", 0), "りん");
    for (int bad : {-1, 4}) EXPECT_THROW(RemoveAtLast("abcd", bad), Platform::ArgumentOutOfRangeException) << bad;
    // An empty text has no last character, so even position 0 is out of range.
    EXPECT_THROW(RemoveAtLast("", 0), Platform::ArgumentOutOfRangeException);

    // One character is replaced by a text of any length, so the result can grow or, with an empty
    // text, shrink. An absent replacement is still an error.
    EXPECT_EQ(ReplaceAt("abc", 1, "xyz"), "axyzc");
    EXPECT_EQ(ReplaceAt("abc", 1, ""), "ac");
    EXPECT_EQ(ReplaceAt("ねこ", 1, "○"), "ね○");
    for (int bad : {-1, 3}) EXPECT_THROW(ReplaceAt("abc", bad, "x"), Platform::ArgumentOutOfRangeException) << bad;
    EXPECT_THROW(ReplaceAt("abc", 0, kAbsent), Platform::ArgumentNullException);
}

TEST(StringCharacters, HasNoDuplicateCharsComparesWholeCharacters) {
    EXPECT_FALSE(HasNoDuplicateChars("abca"));
    EXPECT_TRUE(HasNoDuplicateChars("abc"));
    EXPECT_TRUE(HasNoDuplicateChars(""));
    EXPECT_FALSE(HasNoDuplicateChars("ねこね"));
    // あ (E3 81 82) and い (E3 81 84) share bytes but are different characters.
    EXPECT_TRUE(HasNoDuplicateChars("あい"));
}
