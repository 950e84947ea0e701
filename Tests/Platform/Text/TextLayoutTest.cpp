/*
 * Checks layout on its own: settings go in and a TextInfo with character and line records comes
 * out, with no node or engine involved. Most tests call the static Compute, while a few keep a
 * TextLayout object to ask for preferred sizes or to lay out repeatedly. Expected numbers are
 * worked out by hand: a Japanese character advances one em, y points up, and a line is the font
 * size times LineHeight() tall. For wrapping tests, Lines and Join turn the result into one string
 * with a bar between lines.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/TextTestSupport.h"

using namespace Platform;
using namespace TextTest;

namespace {

// Measures the box between the recorded corners and not the advance, so side gaps of the glyph are
// not part of it.
glm::vec2 Size(const TextCharacterInfo& c) { return c.topRight - c.bottomLeft; }
glm::vec2 Centre(const TextCharacterInfo& c) { return (c.topRight + c.bottomLeft) * 0.5f; }

// Height of one line of the default font in ems; callers multiply by the font size, so at size 10
// a line is 10 * LineHeight() tall. Reading it from the font keeps the expectations right if the
// metrics differ.
float LineHeight() {
    auto f = FontRegistry::Default();
    return f->Ascender() - f->Descender();
}

}  // namespace

TEST(TextLayout, DefaultFontIsTheJapaneseFaceOfTheCollection) {
    auto font = FontRegistry::Default();
    // Stops here if the font failed to load, since the names below would then mean nothing.
    ASSERT_TRUE(font->IsValid());
    EXPECT_EQ(font->FamilyName(), "Noto Sans CJK JP");
    EXPECT_EQ(font->StyleName(), "Regular");
    // The short registry name has to pick the Japanese face for the bold weight as well.
    auto bold = FontRegistry::Get("NotoSansCJK-Bold");
    EXPECT_EQ(bold->FamilyName(), "Noto Sans CJK JP");
    EXPECT_EQ(bold->StyleName(), "Bold");
    EXPECT_TRUE(FontRegistry::Get("NotoColorEmoji")->HasColorGlyphs());
}

TEST(TextLayout, RecordsOneCharacterPerCodePointWithoutTags) {
    // Seven records: あ, space, い, う, newline, a, b. The newline has a record of its own, is
    // invisible and still counts to the line it ends. Indices count code points and not bytes, so
    // あ moves the index on by one although it takes three bytes in UTF-8.
    TextInfo info = TextLayout::Compute(Settings("<color=#FF0000>あ い</color><size=50%>う</size>\nab", 10));
    ASSERT_EQ(info.characterCount, 7);
    const char32_t chars[] = {U'あ', U' ', U'い', U'う', U'\n', U'a', U'b'};
    const bool visible[] = {true, false, true, true, false, true, true};
    const int lines[] = {0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 7; ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        EXPECT_EQ(c.character, chars[i]) << i;
        EXPECT_EQ(c.index, i);
        EXPECT_EQ(c.isVisible, visible[i]) << i;
        EXPECT_EQ(c.lineNumber, lines[i]) << i;
    }
    EXPECT_EQ(info.lineCount, 2);
    // 50% of the base size 10.
    EXPECT_FLOAT_EQ(info.characterInfo[3].pointSize, 5);
    // Counts あ, い and う; the space and the newline are left out.
    EXPECT_EQ(info.lineInfo[0].visibleCharacterCount, 3);
}

TEST(TextLayout, CornersAdvanceAlongALineAndLinesGoDown) {
    // Fifteen characters of 10 units in a width of 50 give five per line and so three lines.
    TextInfo info = TextLayout::Compute(Settings("あいうえおかきくけこさしすせそ", 10, 50));
    ASSERT_EQ(info.lineCount, 3);
    for (int i = 1; i < info.characterCount; ++i) {
        const auto& a = info.characterInfo[i - 1];
        const auto& b = info.characterInfo[i];
        if (a.lineNumber == b.lineNumber) {
            EXPECT_LT(a.bottomLeft.x, b.bottomLeft.x) << i;
            // Neighbouring boxes may overlap by up to one unit, since a glyph can reach slightly
            // past its advance.
            EXPECT_LE(a.topRight.x, b.bottomLeft.x + 1.0f) << i;
            EXPECT_FLOAT_EQ(a.baseLine, b.baseLine);
        } else {
            // y points up, so the earlier line has the larger baseline and the difference is
            // positive.
            EXPECT_NEAR(a.baseLine - b.baseLine, 10 * LineHeight(), 0.01f) << i;
        }
        EXPECT_LT(b.bottomLeft.x, b.topRight.x);
        EXPECT_LT(b.bottomLeft.y, b.topRight.y);
    }
    // Full-width characters advance one em each.
    EXPECT_NEAR(info.characterInfo[1].origin.x - info.characterInfo[0].origin.x, 10, 1e-3f);
}

TEST(TextLayout, TopLeftTextStartsAtTheRectCorner) {
    TextLayoutSettings s = Settings("あい", 10, 100, 50);
    // x and y give the lower left corner, so the top edge is at -25 + 50 = 25.
    s.rect = {-50, -25, 100, 50};
    TextInfo info = TextLayout::Compute(s);
    EXPECT_NEAR(info.characterInfo[0].origin.x, -50, 1e-3f);
    EXPECT_NEAR(info.lineInfo[0].ascender, 25, 1e-3f);
    // The baseline hangs one ascender below the top of the line.
    EXPECT_NEAR(info.characterInfo[0].baseLine, 25 - 10 * FontRegistry::Default()->Ascender(), 1e-3f);
}

TEST(TextLayout, AlignmentPlacesTheLinesInTheRect) {
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float left, top;  // of the two-character line in a 100 x 100 rect at the origin, size 10
    };
    const float height = 10 * LineHeight();
    // The line is 20 wide. Centred it starts at (100 - 20) / 2 = 40, and right-aligned at 100 - 20
    // = 80. Its top lies half a line height above 50 when in the middle, and one line height above
    // 0 at the bottom.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 100},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 40, 50 + height / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 80, height},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s = Settings("あい", 10, 100, 100);
        s.horizontalAlignment = c.h;
        s.verticalAlignment = c.v;
        TextInfo info = TextLayout::Compute(s);
        EXPECT_NEAR(info.characterInfo[0].origin.x, c.left, 1e-3f) << int(c.h);
        EXPECT_NEAR(info.lineInfo[0].ascender, c.top, 1e-3f) << int(c.v);
    }
}

TEST(TextLayout, JustifiedLinesFillTheWidthExceptTheLast) {
    TextLayoutSettings s = Settings("ab cd efgh ij", 10, 45);
    s.horizontalAlignment = HorizontalAlignment::Justified;
    TextInfo info = TextLayout::Compute(s);
    ASSERT_GE(info.lineCount, 2);
    for (int l = 0; l < info.lineCount; ++l) {
        const TextLineInfo& line = info.lineInfo[l];
        // Steps back over the invisible space that wrapping leaves at the end of a line. The loop
        // has no lower bound and relies on each line here containing a letter.
        int last = line.lastCharacterIndex;
        while (!info.characterInfo[last].isVisible) --last;
        // xAdvance is the pen position after the character, so it marks where the line ends.
        float right = info.characterInfo[last].xAdvance;
        if (l + 1 < info.lineCount) EXPECT_NEAR(right, 45, 0.01f) << l;
        else EXPECT_LT(right, 44) << l;
    }
    // Latin widens only its spaces: "ab" keeps its letters together.
    EXPECT_NEAR(info.characterInfo[1].origin.x - info.characterInfo[0].origin.x,
                TextLayout::Compute(Settings("ab", 10)).characterInfo[1].origin.x, 1e-3f);
    // Japanese spreads every gap.
    TextLayoutSettings ja = Settings("あいうえお", 10, 45);
    // Four of the five characters fit in 45 and leave 5 units, which three gaps share: each step
    // is 10 + 5 / 3, and the fourth character ends at 45. The fifth goes to the last line.
    ja.horizontalAlignment = HorizontalAlignment::Justified;
    TextInfo j = TextLayout::Compute(ja);
    ASSERT_EQ(j.lineCount, 2);
    EXPECT_NEAR(j.characterInfo[1].origin.x - j.characterInfo[0].origin.x, 10 + 5.0f / 3, 1e-3f);
    EXPECT_NEAR(j.characterInfo[3].xAdvance, 45, 1e-3f);
}

TEST(TextLayout, TagsMoveAndResizeCharacters) {
    TextInfo plain = TextLayout::Compute(Settings("あいう", 10));
    TextInfo tagged = TextLayout::Compute(Settings("あ<size=50%>い</size><space=1em>う", 10));
    // Half the font size halves the box as well as the advance.
    EXPECT_NEAR(Size(tagged.characterInfo[1]).x, Size(plain.characterInfo[1]).x / 2, 0.01f);
    // う moves by the small い's shortfall (5) minus nothing, plus the 1 em space (10).
    EXPECT_NEAR(tagged.characterInfo[2].origin.x - plain.characterInfo[2].origin.x, -5 + 10, 0.01f);

    TextInfo raised = TextLayout::Compute(Settings("あ<voffset=1em>い</voffset>う", 10, 1000, 1000));
    // Both heights are measured against あ in the same line, because a raised character can push
    // the whole baseline down. The plain difference is included since the two glyphs have
    // different bottoms of their own.
    EXPECT_NEAR(raised.characterInfo[1].bottomLeft.y - raised.characterInfo[0].bottomLeft.y,
                plain.characterInfo[1].bottomLeft.y - plain.characterInfo[0].bottomLeft.y + 10, 0.01f);

    TextInfo spaced = TextLayout::Compute(Settings("<cspace=0.5em>あい</cspace>う", 10));
    // Half an em adds 5 to an advance of 10. The space also follows い, the last tagged character,
    // so う starts 15 after it.
    EXPECT_NEAR(spaced.characterInfo[1].origin.x - spaced.characterInfo[0].origin.x, 15, 0.01f);
    EXPECT_NEAR(spaced.characterInfo[2].origin.x - spaced.characterInfo[1].origin.x, 15, 0.01f);

    TextLayoutSettings wide = Settings("あいう", 10);
    // Spacing is in hundredths of an em: 20 at size 10 adds 2, so each step is 12 and two steps
    // make 24.
    wide.characterSpacing = 20;
    TextInfo w = TextLayout::Compute(wide);
    EXPECT_NEAR(w.characterInfo[2].origin.x - w.characterInfo[0].origin.x, 2 * 12, 0.01f);
}

TEST(TextLayout, RubyMarkupPutsTheReadingAboveItsBase) {
    // The expansion the app writes for a katakana: base, back-space, raised small reading, forward space.
    TextInfo info = TextLayout::Compute(Settings("<nobr>ア<space=-0.75em><voffset=1em><size=50%>あ</size></voffset><space=0.25em>"
                                                 "<size=0%>あ</size>イ",
                                                 20));
    // The zero-size あ has a record too, at index 2, which is why イ is at index 3.
    ASSERT_EQ(info.characterCount, 4);
    const auto& base = info.characterInfo[0];
    const auto& reading = info.characterInfo[1];
    const auto& next = info.characterInfo[3];
    EXPECT_GT(reading.bottomLeft.y, base.topRight.y - 2);
    // Traced at size 20 from the start of ア: its advance takes the pen to 20, the back-space to 5,
    // the half-size reading to 15 and the forward space to 20. The reading so covers 5 to 15, and
    // its centre at 10 is also the centre of ア.
    EXPECT_NEAR(Centre(reading).x, Centre(base).x, 3.0f);
    // The pen ends one em after the base: -0.75 + 0.5 (small reading) + 0.25.
    EXPECT_NEAR(next.origin.x - base.origin.x, 20, 0.01f);
    EXPECT_EQ(info.lineCount, 1);
    // The raised reading makes room above the line.
    EXPECT_GT(info.lineInfo[0].ascender - info.lineInfo[0].baseline, 20 * FontRegistry::Default()->Ascender());
}

TEST(TextLayout, LineSpacingAddsHundredthsOfAnEm) {
    TextLayoutSettings s = Settings("あ\nい", 10);
    // 50 hundredths of an em at size 10 add 5 units to the distance between baselines.
    s.lineSpacing = 50;
    TextInfo info = TextLayout::Compute(s);
    EXPECT_NEAR(info.lineInfo[0].baseline - info.lineInfo[1].baseline, 10 * LineHeight() + 5, 0.01f);
}

TEST(TextLayout, LatinIsKernedAndLigaturesKeepOneRecordPerCharacter) {
    TextLayoutSettings s = Settings("AV", 100);
    // Keeps the pair on one line whatever the width, so that the advances can be compared.
    s.enableWordWrapping = false;
    TextInfo av = TextLayout::Compute(s);
    s.text = "A";
    float a = TextLayout::Compute(s).characterInfo[0].xAdvance;
    s.text = "V";
    float v = TextLayout::Compute(s).characterInfo[0].xAdvance;
    // Kerning pulls the V under the A, so the pair has to end more than one unit before the sum of
    // both letters laid out alone.
    EXPECT_LT(av.characterInfo[1].xAdvance, a + v - 1);

    s.text = "fi";
    TextInfo fi = TextLayout::Compute(s);
    ASSERT_EQ(fi.characterCount, 2);
    EXPECT_EQ(fi.characterInfo[0].character, U'f');
    EXPECT_EQ(fi.characterInfo[1].character, U'i');
    // A ligature is one glyph for two characters. Either record may carry it, but one of them must
    // be drawn.
    EXPECT_TRUE(fi.characterInfo[0].isVisible || fi.characterInfo[1].isVisible);
}

TEST(TextLayout, AutoSizeChoosesTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        bool wrap;
        float width, height;
    };
    const Case cases[] = {
        {"あいうえおかきくけこ", false, 100, 40},            // limited by width: 10 em in 100
        {"あいうえおかきくけこ", false, 300, 20},            // limited by height: one line of 20
        {"あいうえおかきくけこさしすせそ", true, 100, 100},  // wrapped into lines
        {"hello wonderful world of words", true, 120, 60},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s = Settings(c.text, 36, c.width, c.height);
        s.enableWordWrapping = c.wrap;
        s.enableAutoSizing = true;
        s.fontSizeMin = 1;
        s.fontSizeMax = 100;
        // The bounds of 1 and 100 are far apart, and the checks want a size strictly between them,
        // so the result has to come from fitting and not from a bound.
        TextInfo info = TextLayout::Compute(s);
        EXPECT_TRUE(info.fits) << c.text;
        EXPECT_GT(info.fontSize, 1) << c.text;
        EXPECT_LT(info.fontSize, 100) << c.text;

        // Lays the same text out again at the size found, with the search switched off. That size
        // has to fit and one 0.05 larger must not, which pins the result to the largest fitting
        // size within 0.05.
        TextLayoutSettings fixed = s;
        fixed.enableAutoSizing = false;
        fixed.fontSize = info.fontSize;
        EXPECT_TRUE(TextLayout::Compute(fixed).fits) << c.text;
        fixed.fontSize = info.fontSize + 0.05f;
        EXPECT_FALSE(TextLayout::Compute(fixed).fits) << c.text << " at " << fixed.fontSize;
    }
    TextLayoutSettings width = Settings("あいうえおかきくけこ", 36, 100, 40);
    width.enableWordWrapping = false;
    width.enableAutoSizing = true;
    width.fontSizeMin = 1;
    // Ten characters in 100 units leave 10 for each; the height of 40 does not limit this.
    EXPECT_NEAR(TextLayout::Compute(width).fontSize, 10, 0.02f);
}

TEST(TextLayout, AutoSizeStaysInsideItsBounds) {
    TextLayoutSettings s = Settings("あ", 36, 1000, 1000);
    s.enableAutoSizing = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 48;
    // Far more room than needed, so the size stops at the maximum itself.
    EXPECT_FLOAT_EQ(TextLayout::Compute(s).fontSize, 48);
    s.text = "あいうえおかきくけこさしすせそたちつてと";
    // At the smallest size, 10, five characters fit in a width of 50, so twenty need four lines,
    // far more than a height of 10. The size stays at the minimum and fits reports the overflow.
    s.rect = {0, 0, 50, 10};
    TextInfo tight = TextLayout::Compute(s);
    EXPECT_FLOAT_EQ(tight.fontSize, 10);
    EXPECT_FALSE(tight.fits);
}

TEST(TextLayout, PreferredSizeIsTheUnwrappedLengthAndTheWrappedHeight) {
    TextLayout layout;
    TextLayoutSettings s = Settings("あいう", 10, 20, 5);
    // The width is that of the unwrapped text, 3 * 10 = 30. The height comes from wrapping at the
    // rect's width of 20, which gives two lines, and the rect's height of 5 plays no part.
    glm::vec2 p = layout.PreferredSize(s);
    EXPECT_NEAR(p.x, 30, 0.01f);
    EXPECT_NEAR(p.y, 2 * 10 * LineHeight(), 0.01f);
    s.enableWordWrapping = false;
    EXPECT_NEAR(layout.PreferredSize(s).y, 10 * LineHeight(), 0.01f);
    // Auto-sizing texts are measured at their largest size.
    s.enableAutoSizing = true;
    // Measured at 20 and not at 10: 3 * 20 = 60.
    s.fontSizeMax = 20;
    EXPECT_NEAR(layout.PreferredSize(s).x, 60, 0.01f);
    s.text = "";
    EXPECT_EQ(layout.PreferredSize(s), glm::vec2(0.0f));
}

TEST(TextLayout, TruncateHidesLinesBelowTheRect) {
    // Three characters fit in each line, so the eight need three lines. The height holds two, plus
    // one unit of slack so that rounding cannot drop the second.
    TextLayoutSettings s = Settings("あいうえおかきく", 10, 30, 10 * LineHeight() * 2 + 1);
    s.overflowMode = TextOverflowMode::Truncate;
    TextInfo info = TextLayout::Compute(s);
    EXPECT_EQ(info.lineCount, 2);
    // The first two lines hold indices 0 to 5; a record beyond them must be hidden.
    for (const auto& c : info.characterInfo) EXPECT_EQ(c.isVisible, c.index < 6) << c.index;
    s.overflowMode = TextOverflowMode::Overflow;
    EXPECT_EQ(TextLayout::Compute(s).lineCount, 3);
}

TEST(TextLayout, VerticalColumnsRunRightToLeftFromTheTopRight) {
    TextLayoutSettings s = Settings("あいう\nえお", 10, 100, 100);
    s.isVertical = true;
    // Right alignment puts the first column against the right edge at x = 100.
    s.horizontalAlignment = HorizontalAlignment::Right;
    TextInfo info = TextLayout::Compute(s);
    ASSERT_EQ(info.lineCount, 2);
    const auto& first = info.characterInfo[0];
    // The first character sits at the top of the rightmost column.
    EXPECT_GT(first.bottomLeft.x, 100 - 10 * LineHeight());
    EXPECT_GT(first.topRight.y, 100 - 10);
    for (int i = 1; i < 3; ++i) {
        // Characters go down the column, so each one's top lies below the previous bottom, with
        // one unit of overlap allowed.
        EXPECT_LT(info.characterInfo[i].topRight.y, info.characterInfo[i - 1].bottomLeft.y + 1) << i;
        EXPECT_NEAR(Centre(info.characterInfo[i]).x, Centre(first).x, 1.5f) << i;
    }
    // The second column is to the left, by one line height.
    EXPECT_NEAR(info.lineInfo[0].baseline - info.lineInfo[1].baseline, 10 * LineHeight(), 0.01f);
    // Index 3 is the newline, so index 4 is え, the first character of the second column.
    EXPECT_LT(info.characterInfo[4].topRight.x, first.bottomLeft.x);
    EXPECT_NEAR(info.characterInfo[4].topRight.y, first.topRight.y, 1.5f);

    // Horizontal alignment places the block of columns; vertical alignment each column.
    s.horizontalAlignment = HorizontalAlignment::Left;
    s.verticalAlignment = VerticalAlignment::Bottom;
    TextInfo left = TextLayout::Compute(s);
    EXPECT_NEAR(left.textMin.x, 0, 0.01f);
    // In a column xAdvance holds the y the pen reaches after a character. Indices 2 and 5 end
    // their columns, so bottom alignment brings both to 0.
    EXPECT_NEAR(left.characterInfo[2].xAdvance, 0, 0.01f);
    EXPECT_NEAR(left.characterInfo[5].xAdvance, 0, 0.01f);
}

TEST(TextLayout, VerticalColumnsWrapAtTheRectHeightWithKinsoku) {
    TextLayoutSettings s = Settings("あいう。えお", 10, 100, 30);
    s.isVertical = true;
    // A column of 30 holds three characters, but then 。 would start the second one. It may not
    // stand there, so う moves over with it and the first column keeps two.
    EXPECT_EQ(Join(Lines(TextLayout::Compute(s))), "あい|う。え|お");
}

TEST(TextLayout, VerticalTextTurnsLongVowelsBracketsDashesAndLatin) {
    struct Case {
        const char* text;
        int index;
    };
    // ー and （ have vertical forms in the font; — has none and is turned; Latin is laid sideways.
    const Case cases[] = {{"ラーメン", 1}, {"「あ」", 0}, {"あ—い", 1}, {"あ（い）", 1}, {"l", 0}};
    for (const Case& c : cases) {
        TextLayoutSettings s = Settings(c.text, 20);
        TextInfo h = TextLayout::Compute(s);
        s.isVertical = true;
        TextInfo v = TextLayout::Compute(s);
        glm::vec2 hs = Size(h.characterInfo[c.index]), vs = Size(v.characterInfo[c.index]);
        // Turned a quarter: the long side changes axis and keeps its length.
        EXPECT_EQ(hs.x > hs.y, vs.y > vs.x) << c.text;
        float hl = std::max(hs.x, hs.y), vl = std::max(vs.x, vs.y);
        // The tolerance is wide because a vertical form is a glyph of its own and need not match
        // the horizontal one exactly.
        EXPECT_NEAR(vl, hl, hl * 0.35f) << c.text;
    }
    // Spaces between sideways words lie sideways too, so they stay narrow.
    TextLayoutSettings words = Settings("ab cd", 20);
    words.isVertical = true;
    TextInfo w = TextLayout::Compute(words);
    // The pen moves down, so the y after b minus the y where c starts is the length of the space:
    // it must stay under half an em, here 10.
    EXPECT_LT(w.characterInfo[1].xAdvance - w.characterInfo[3].origin.y, 20 * 0.5f);

    // Upright kana keep their shape.
    TextLayoutSettings s = Settings("あ", 20);
    glm::vec2 hs = Size(TextLayout::Compute(s).characterInfo[0]);
    s.isVertical = true;
    glm::vec2 vs = Size(TextLayout::Compute(s).characterInfo[0]);
    EXPECT_NEAR(vs.x, hs.x, 1.0f);
    EXPECT_NEAR(vs.y, hs.y, 1.0f);
}

TEST(TextLayout, VerticalSmallKanaAndCommasSitUpperRight) {
    TextLayoutSettings s = Settings("あ、", 20);
    TextInfo h = TextLayout::Compute(s);
    s.isVertical = true;
    TextInfo v = TextLayout::Compute(s);
    // Horizontally 、 sits low left in its cell; in a column it moves to the upper right.
    const auto& comma = v.characterInfo[1];
    // The y where the first character ends is where the comma's cell begins.
    float cellTop = v.characterInfo[0].xAdvance;
    EXPECT_GT(Centre(comma).x, v.characterInfo[1].baseLine + 2);
    // Within 10 of the top means the upper half of a 20-unit cell. The horizontal check below
    // wants the left half in the same way.
    EXPECT_GT(Centre(comma).y, cellTop - 10);
    EXPECT_LT(Centre(h.characterInfo[1]).x, h.characterInfo[1].origin.x + 10);
}

TEST(TextLayout, MissingGlyphsFallBackToEmojiThenToTheNotdefGlyph) {
    TextInfo info = TextLayout::Compute(Settings("あ😀\uE000", 10));
    ASSERT_EQ(info.characterCount, 3);
    const auto& emoji = info.characterInfo[1];
    // A negative index must stop the test before it is used on info.fonts.
    ASSERT_GE(emoji.fontIndex, 0);
    EXPECT_TRUE(info.fonts[emoji.fontIndex]->HasColorGlyphs());
    EXPECT_TRUE(emoji.colorGlyph);
    EXPECT_TRUE(emoji.isVisible);
    const auto& missing = info.characterInfo[2];
    EXPECT_TRUE(missing.isVisible);
    // Glyph 0 of a font is its notdef glyph. Either that one from the first font or a drawn box is
    // accepted.
    EXPECT_TRUE(missing.replacementBox || (missing.fontIndex == 0 && missing.glyphIndex == 0));
}

TEST(TextLayout, AMissingFontFileLaysOutBoxes) {
    // Registering only links the name to the path. The lookup still gives a font object, one that
    // reports itself invalid, and layout has to work with it.
    FontRegistry::RegisterFile("TestMissingFont", "/nonexistent/font.ttf");
    TextLayoutSettings s = Settings("あい a", 10);
    Log::SetEcho(false);
    s.font = FontRegistry::Get("TestMissingFont");
    Log::SetEcho(true);
    ASSERT_FALSE(s.font->IsValid());
    TextInfo info = TextLayout::Compute(s);
    ASSERT_EQ(info.characterCount, 4);
    // Index 2 is the space, which gets no box and stays invisible.
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(info.characterInfo[i].isVisible) << i;
        EXPECT_TRUE(info.characterInfo[i].replacementBox) << i;
        EXPECT_GT(Size(info.characterInfo[i]).x, 0) << i;
    }
    EXPECT_FALSE(info.characterInfo[2].isVisible);
}

TEST(TextLayout, LaterLayoutsReuseTheShapedTextForNewSizesAndRects) {
    TextLayout layout;
    // One layout object serves all three updates. Width 30 gives three characters per line and
    // width 20 gives two; then the text changes, and nothing of the old one may remain in the
    // lines or in the parsed result.
    TextLayoutSettings s = Settings("あいうえお", 10, 30);
    EXPECT_EQ(Join(Lines(layout.Update(s))), "あいう|えお");
    s.rect.width = 20;
    EXPECT_EQ(Join(Lines(layout.Update(s))), "あい|うえ|お");
    s.text = "かき";
    EXPECT_EQ(Join(Lines(layout.Update(s))), "かき");
    EXPECT_EQ(layout.Parsed(s).parsedText, "かき");
}
