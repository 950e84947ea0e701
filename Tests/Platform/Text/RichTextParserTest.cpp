/*
 * Checks the rich text parser, which turns markup into plain text plus a style record for each
 * remaining character. Tests parse a short string and compare the parsed text, or look up
 * characters by position and check colour, size, spacing, underline and source index. Lengths stay
 * relative until Resolve is given a base size, so one parse can serve different base sizes. Named
 * styles live in a shared TextStyleSheet, so tests that register them remove them again at the
 * end.
 */
#include <gtest/gtest.h>
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextStyleSheet.h"

using namespace Platform;

namespace {

// Bounds-checked: a parse that yields too few characters throws std::out_of_range rather than
// reading past the end.
const RichCharacter& At(const RichText& r, size_t i) { return r.characters.at(i); }

}  // namespace

TEST(RichTextParser, ParsedTextDropsEveryKnownTagAndKeepsEverythingElse) {
    // Must come before the parsing, since a style tag whose name is not registered stays in the
    // text, as the nosuchstyle row shows.
    TextStyleSheet::Register("em", "<color=#FF0000>", "</color>");
    struct Case {
        const char* source;
        const char* parsed;
    };
    // A tag is dropped when its name and value both parse. A bad value leaves the opening tag as
    // text while its closing tag still vanishes, so "<color=#GG0000>x</color>" keeps all but
    // "</color>". An unterminated tag also stays, br becomes a line feed, and so does a typed
    // backslash followed by n.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000>1</color>2", "12"},
        {"<color=#ff000080>a</color>", "a"},
        {"<color=red>a</color>", "a"},
        {"<size=50%>a</size><size=20>b</size><size=+4>c</size><size=1.5em>d</size>", "abcd"},
        {"<voffset=1em>a</voffset>", "a"},
        {"a<space=-0.3em>b<space=2>c", "abc"},
        {"<cspace=-0.125em>ab</cspace>", "ab"},
        {"<nobr>ab</nobr>c", "abc"},
        {"<nobr>ab", "ab"},
        {"a<br>b", "a\nb"},
        {"a<BR>b", "a\nb"},
        {"<style=em>a</style>b", "ab"},
        {"<style=\"em\">a</style>", "a"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"},
        {"<size=big>x", "<size=big>x"},
        {"<style=nosuchstyle>x</style>", "<style=nosuchstyle>x"},
        {"a<color=#FF0000", "a<color=#FF0000"},
        {"<<color=#FF0000>x", "<x"},
        {"</nobr=1>", "</nobr=1>"},
        {"line\\nbreak", "line\nbreak"},
        {"\xE3\x81\x82<size=50%>\xE3\x81\x84</size>", "\xE3\x81\x82\xE3\x81\x84"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTextParser::Parse(c.source).parsedText, c.parsed) << c.source;
    TextStyleSheet::Remove("em");
}

TEST(RichTextParser, RichTextOffKeepsTagsAsText) {
    RichText r = RichTextParser::Parse("<color=#FF0000>a</color>", false);
    EXPECT_EQ(r.parsedText, "<color=#FF0000>a</color>");
    for (const RichCharacter& c : r.characters) EXPECT_FALSE(c.hasColor);
}

TEST(RichTextParser, ColoursNestAndPopBackToTheOuterOne) {
    RichText r = RichTextParser::Parse("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d");
    ASSERT_EQ(r.characters.size(), 4u);
    EXPECT_EQ(At(r, 0).color, Color::Red());
    EXPECT_EQ(At(r, 1).color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(At(r, 2).color, Color::Red());
    EXPECT_FALSE(At(r, 3).hasColor);
    // In the four-digit form each digit is doubled, so F00A reads as FF 00 00 AA, and AA is alpha
    // 170.
    EXPECT_EQ(RichTextParser::Parse("<color=#F00A>x").characters[0].color, Color::FromBytes(255, 0, 0, 170));
}

TEST(RichTextParser, SizesFollowTheBaseSizeOrArePoints) {
    RichText r = RichTextParser::Parse("<size=50%>a<size=20>b</size>c</size><size=+4>d</size><size=-4>e</size><size=2em>f</size>g");
    ASSERT_EQ(r.characters.size(), 7u);
    const float base = 40;
    // With base 40: 50% is 20, the plain 20 is absolute, closing it returns to 50% and so 20
    // again, +4 and -4 give 44 and 36, 2em is 80, and g has no size tag left and keeps 40.
    const float expected[] = {20, 20, 20, 44, 36, 80, 40};
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(At(r, i).size.Resolve(base), expected[i]) << i;
}

TEST(RichTextParser, EmLengthsUseTheSizeInForceWhereTheTagStands) {
    // The ruby markup: the back-space and raise are in full-size em, the spacing of the reading in its own size.
    RichText r = RichTextParser::Parse("\xE3\x82\xA2<space=-0.3em><voffset=1em><size=50%><cspace=-0.125em>\xE3\x81\x82</cspace></size></voffset>"
                                       "<space=0.7em><size=0%>\xE3\x81\x82</size>");
    ASSERT_EQ(r.characters.size(), 3u);
    const float base = 40;
    // The space tag stands before the size tag, so its em is the full 40: -0.3 * 40 = -12.
    EXPECT_FLOAT_EQ(At(r, 1).spaceBefore.Resolve(base), -12);
    EXPECT_FLOAT_EQ(At(r, 1).voffset.Resolve(base), 40);
    EXPECT_FLOAT_EQ(At(r, 1).size.Resolve(base), 20);
    // The spacing tag stands inside the 50% size, so its em is 20: -0.125 * 20 = -2.5.
    EXPECT_FLOAT_EQ(At(r, 1).cspace.Resolve(base), -2.5f);
    // The half size is closed by now, so 0.7em is 0.7 * 40 = 28. The raise is closed too, hence
    // the zero offset below.
    EXPECT_FLOAT_EQ(At(r, 2).spaceBefore.Resolve(base), 28);
    EXPECT_FLOAT_EQ(At(r, 2).voffset.Resolve(base), 0);
    EXPECT_FLOAT_EQ(At(r, 2).size.Resolve(base), 0);
    // Spaces with no character after them add up in trailingSpace: 40 for the 1em plus 5.
    EXPECT_FLOAT_EQ(RichTextParser::Parse("a<space=1em><space=5>").trailingSpace.Resolve(base), 45);
}

TEST(RichTextParser, NobrRunsToItsCloseOrToTheEnd) {
    RichText closed = RichTextParser::Parse("a<nobr>bc</nobr>d");
    const bool closedExpected[] = {false, true, true, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(At(closed, i).nobr, closedExpected[i]) << i;
    // Opening nobr again inside an open one changes nothing for the characters, and without a
    // close it holds to the end of the text.
    RichText open = RichTextParser::Parse("a<nobr>b<nobr>c");
    EXPECT_FALSE(At(open, 0).nobr);
    EXPECT_TRUE(At(open, 1).nobr);
    EXPECT_TRUE(At(open, 2).nobr);
}

TEST(RichTextParser, StylesExpandToTheirMarkupAndCloseInOrder) {
    // Registered as "Em" but used and removed as "em", so style names must match regardless of
    // case.
    TextStyleSheet::Register("Em", "<color=#0000FF><size=200%>", "</size></color>");
    TextStyleSheet::Register("quiet", "<size=50%>", "</size>");
    RichText r = RichTextParser::Parse("<style=em>a<style=quiet>b</style>c</style>d");
    ASSERT_EQ(r.parsedText, "abcd");
    EXPECT_EQ(At(r, 0).color, Color::Blue());
    EXPECT_FLOAT_EQ(At(r, 0).size.Resolve(10), 20);
    // Percentages are taken from the base size, not the enclosing one: 50% of 10 is 5, where 50%
    // of the outer 20 would be 10. The inner style sets no colour, so the outer blue remains.
    EXPECT_FLOAT_EQ(At(r, 1).size.Resolve(10), 5);
    EXPECT_EQ(At(r, 1).color, Color::Blue());
    // The first closing style tag ends just the inner style, which brings back the outer 200%.
    EXPECT_FLOAT_EQ(At(r, 2).size.Resolve(10), 20);
    EXPECT_FALSE(At(r, 3).hasColor);
    EXPECT_FLOAT_EQ(At(r, 3).size.Resolve(10), 10);
    TextStyleSheet::Remove("em");
    TextStyleSheet::Remove("quiet");
    EXPECT_EQ(TextStyleSheet::Find("em"), nullptr);
}

TEST(RichTextParser, ClosingTagsWithNothingOpenAreDropped) {
    RichText r = RichTextParser::Parse("</color></size></voffset></cspace></nobr></style>a");
    EXPECT_EQ(r.parsedText, "a");
    EXPECT_FLOAT_EQ(At(r, 0).size.Resolve(10), 10);
}

TEST(RichTextParser, SourceIndexPointsIntoTheMarkup) {
    RichText r = RichTextParser::Parse("<size=50%>ab</size>c");
    ASSERT_EQ(r.characters.size(), 3u);
    // The opening tag takes offsets 0 to 9, so a is at 10 and b at 11. The closing tag fills 12 to
    // 18, which puts c at 19.
    EXPECT_EQ(At(r, 0).sourceIndex, 10);
    EXPECT_EQ(At(r, 1).sourceIndex, 11);
    EXPECT_EQ(At(r, 2).sourceIndex, 19);
}

TEST(RichTextParser, BrokenUtf8ReadsAsReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x81 escape. E3 81 is a three-byte sequence cut short; each of its bytes gives one
    // replacement character, the b survives, and FF gives another.
    std::u32string s = DecodeUtf8("a\xE3\x81" "b\xFF");
    EXPECT_EQ(s, U"a\uFFFD\uFFFDb\uFFFD");
}

TEST(RichTextParser, UnderlinesNestTakeTheirOwnColourAndRejectBadValues) {
    const RichText t = RichTextParser::Parse("a<u color=#ff8000>b<u>c</u>d</u>e<u color=nothing>f</u>");
    EXPECT_EQ(t.parsedText, "abcde<u color=nothing>f");
    // Five letters, the 17 characters of the rejected tag and the f make 23. The exact count also
    // guards the direct indexing below.
    ASSERT_EQ(t.characters.size(), 23u);
    EXPECT_FALSE(t.characters[0].underline);
    ASSERT_TRUE(t.characters[1].underline);
    ASSERT_TRUE(t.characters[1].hasUnderlineColor);
    // The green byte 80 hex is 128, hence 128 / 255.
    EXPECT_NEAR(t.characters[1].underlineColor.g, 128 / 255.0f, 1e-3);
    // An inner <u> draws in the character's own colour, and closing it goes back to the outer one.
    EXPECT_TRUE(t.characters[2].underline);
    EXPECT_FALSE(t.characters[2].hasUnderlineColor);
    EXPECT_TRUE(t.characters[3].hasUnderlineColor);
    EXPECT_FALSE(t.characters[4].underline);
    EXPECT_FALSE(t.characters.back().underline) << "a colour that does not parse leaves the tag as text";
}
