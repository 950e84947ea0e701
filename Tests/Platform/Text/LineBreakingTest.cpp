#include <gtest/gtest.h>
#include "Platform/Text/TextCharacters.h"
#include "Platform/Text/TextTestSupport.h"

using namespace Platform;
using namespace TextTest;

TEST(LineBreaking, JapaneseBreaksBetweenAnyCharactersButKeepsKinsoku) {
    // Three full-width characters per line.
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"あいうえおか", "あいう|えおか"},
        {"あいう。えお", "あい|う。え|お"},          // 。 never starts a line: う goes down with it
        {"あいう、えお", "あい|う、え|お"},
        {"あいうーえお", "あい|うーえ|お"},          // the long-vowel mark stays with its kana
        {"あいうゃえお", "あい|うゃえ|お"},          // small kana too
        {"あいっぱい", "あいっ|ぱい"},          // a small kana may end a line
        {"あいうっぱ", "あい|うっぱ"},
        {"あいう」えお", "あい|う」え|お"},          // closing brackets
        {"あい「うえお", "あい|「うえ|お"},          // an opening bracket never ends a line
        {"「あいうえ」", "「あい|うえ」"},
    };
    for (const Case& c : cases) {
        TextInfo info = TextLayout::Compute(Settings(c.text, 10, 30));
        EXPECT_EQ(Join(Lines(info)), c.lines) << c.text;
    }
}

TEST(LineBreaking, JapaneseWithSpacesBreaksOnlyBetweenWords) {
    // Five full-width characters per line.
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"あいう えおか", "あいう |えおか"},            // not "あいう え|おか"
        {"シールを 10まい あつめた", "シールを |10まい |あつめた"},
        {"あい うえ。お", "あい |うえ。お"},            // kinsoku still holds inside the next line
        {"あいうえおかき く", "あいうえお|かき く"},    // a word longer than the line is cut where it must
        {"あいうえおか", "あいうえお|か"},              // without spaces, any character boundary as before
    };
    for (const Case& c : cases) {
        TextInfo info = TextLayout::Compute(Settings(c.text, 10, 50));
        EXPECT_EQ(Join(Lines(info)), c.lines) << c.text;
    }
}

TEST(LineBreaking, LatinBreaksAtSpacesAndHangsTheSpace) {
    TextLayoutSettings probe = Settings("hello world", 10);
    probe.enableWordWrapping = false;
    float width = TextLayout::Compute(probe).lineInfo.at(0).width;

    TextInfo info = TextLayout::Compute(Settings("hello world wonderful", 10, width + 0.5f));
    EXPECT_EQ(Join(Lines(info)), "hello world |wonderful");
    // The space that ends the first line does not count toward its width.
    EXPECT_NEAR(info.lineInfo.at(0).width, width, 0.01f);

    TextInfo narrow = TextLayout::Compute(Settings("hello world wonderful", 10, width - 1));
    EXPECT_EQ(Join(Lines(narrow)), "hello |world |wonderful");
    EXPECT_TRUE(narrow.fits);
}

TEST(LineBreaking, AWordLongerThanTheLineIsCutAndReportedAsNotFitting) {
    TextInfo info = TextLayout::Compute(Settings("abcdefghijklmnop", 10, 30));
    ASSERT_GT(info.lineCount, 1);
    EXPECT_FALSE(info.fits);
    for (const TextLineInfo& l : info.lineInfo) EXPECT_LE(l.width, 30.01f);
}

TEST(LineBreaking, MixedLatinAndJapaneseBreakAtTheScriptBoundary) {
    TextInfo info = TextLayout::Compute(Settings("あいうABCD", 10, 40));
    EXPECT_EQ(Join(Lines(info)), "あいう|ABCD");
}

TEST(LineBreaking, LineFeedsAndBrStartNewLinesWithOrWithoutWrapping) {
    for (bool wrap : {true, false}) {
        TextLayoutSettings s = Settings("あ\nい<br>う\\nえ", 10);
        s.enableWordWrapping = wrap;
        TextInfo info = TextLayout::Compute(s);
        EXPECT_EQ(Join(Lines(info)), "あ|い|う|え") << wrap;
        // Line feeds are characters of the line they end.
        ASSERT_EQ(info.characterCount, 7);
        EXPECT_EQ(info.characterInfo[1].lineNumber, 0);
        EXPECT_FALSE(info.characterInfo[1].isVisible);
    }
    TextInfo trailing = TextLayout::Compute(Settings("あ\n", 10));
    EXPECT_EQ(trailing.lineCount, 2);
}

TEST(LineBreaking, UnwrappedTextStaysOnOneLine) {
    TextLayoutSettings s = Settings("あいうえおかきくけこ hello world", 10, 30);
    s.enableWordWrapping = false;
    TextInfo info = TextLayout::Compute(s);
    EXPECT_EQ(info.lineCount, 1);
    EXPECT_FALSE(info.fits);
}

TEST(LineBreaking, NobrKeepsItsCharactersTogether) {
    EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings("あいうえお", 10, 30)))), "あいう|えお");
    EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings("あい<nobr>うえ</nobr>お", 10, 30)))), "あい|うえお");
    // Unclosed: nothing after it breaks, so the run is cut only where it cannot fit.
    TextInfo open = TextLayout::Compute(Settings("あ<nobr>いう", 10, 20));
    EXPECT_EQ(Join(Lines(open)), "あ|いう");
    // Spaces inside do not break either.
    TextLayoutSettings probe = Settings("ab cd", 10);
    probe.enableWordWrapping = false;
    float width = TextLayout::Compute(probe).lineInfo.at(0).width;
    EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings("xy <nobr>ab cd</nobr>", 10, width + 1)))), "xy |ab cd");
    // A run too long for any line ends a line at its last space that fits, not inside a word.
    EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings("あ<nobr>いう  えおか", 10, 60)))), "あいう  |えおか");
    EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings("あ<nobr>いう  えおかきくけこ", 10, 60)))), "あいう  |えおかきくけ|こ");
}

// Two spaces part words; one keeps a mark or a number with its particle or counter.
TEST(LineBreaking, ALineEndsBetweenWordsBeforeItEndsAtASingleSpace) {
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"あい  うえ おか", "あい  |うえ おか"},
        {"あ<nobr>い  うえ おか", "あい  |うえ おか"},
        {"あいうえ おかき", "あいうえ |おかき"},  // no wider break on the line
    };
    for (const Case& c : cases) EXPECT_EQ(Join(Lines(TextLayout::Compute(Settings(c.text, 10, 60)))), c.lines) << c.text;
}

TEST(LineBreaking, BreakOpportunityTable) {
    namespace TC = TextCharacters;
    struct Case {
        char32_t before, after;
        bool breaks;
    };
    const Case cases[] = {
        {U'あ', U'い', true},  {U'あ', U'。', false}, {U'あ', U'ー', false}, {U'あ', U'ょ', false}, {U'あ', U'ッ', false},
        {U'「', U'あ', false}, {U'あ', U'「', true},  {U'」', U'あ', true},  {U'a', U'b', false},  {U' ', U'b', true},
        {U'a', U' ', false},  {U'a', U'あ', true},   {U'あ', U'a', true},   {U'漢', U'字', true},  {U'あ', U'！', false},
        {U'😀', U'a', true},  {U'a', U'\uFE0F', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TC::CanBreakBetween(c.before, c.after), c.breaks) << std::hex << uint32_t(c.before) << " " << uint32_t(c.after);
}
