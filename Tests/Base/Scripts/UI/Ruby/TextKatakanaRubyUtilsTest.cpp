/*
 * Checks how readings are added to text as rich text markup, from the plain strings up to the
 * drawn result. The first tests compare the exact output for katakana and for single kanji. The
 * fixture tests then pass such text through text components, where character spacing and settings
 * come into play. The last test lays text out in a window and measures where the readings land.
 * The string tests pin down the spacing numbers, so a change to the markup has to be matched in
 * Group and in the kanji expectations.
 */
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Tests/Platform/UI/UITestSupport.h"

namespace MyProject {
namespace {

// Expected markup for one katakana: the base, a step back, the raised small reading, a step
// forward and a zero-size あ. The minus sign is part of the template, so before "0.1" becomes
// <space=-0.1em>, while after carries its own sign. Height 1em and size 50% are fixed here; a test
// with other values must spell its string out.
std::string Group(const char* k, const char* before, const char* r, const char* after) {
    return std::string("<nobr>") + k + "<space=-" + before + "em><voffset=1em><size=50%>" + r + "</size></voffset><space=" + after +
           "em><size=0%>あ</size>";
}

TEST(TextKatakanaRubyUtils, TextsWithoutFullWidthKatakanaPassThrough) {
    RubySetting setting;
    // Half-width katakana count as text without readings, and existing tags and the empty string
    // must come back unchanged.
    for (const char* text : {"ひらがなと漢字", "ｱｲｳ", "<style=Emphasis>もじ</style>", ""}) {
        EXPECT_EQ(TextKatakanaRubyUtils::GetExpandText(text, setting, 0), text) << text;
    }
}

TEST(TextKatakanaRubyUtils, EachKatakanaGetsItsOwnReading) {
    RubySetting setting;
    struct Case { const char* text; std::string expected; };
    // The long mark takes the vowel of the character right before it: ラー reads あ, and ンー repeats
    // ん. With nothing, a digit or a tag before it, it stays plain. Tags are copied through while
    // the katakana between them are expanded.
    const Case cases[] = {
        {"アイ", Group("ア", "0", "あ", "0") + Group("イ", "0", "い", "0")},
        {"ャ", Group("ャ", "0", "ゃ", "0")},
        {"ヴ", Group("ヴ", "0", "ゔ", "0")},
        {"・", "・"},
        {"ー", "ー"},
        {"ラー", Group("ラ", "0", "ら", "0") + Group("ー", "0", "あ", "0")},
        {"ンー", Group("ン", "0", "ん", "0") + Group("ー", "0", "ん", "0")},
        // after a hiragana the mark reads that character's vowel too; after a character of no vowel it has no reading
        {"ぴーまん", "ぴ" + Group("ー", "0", "い", "0") + "まん"},
        {"すぷーんとスプーン", "すぷ" + Group("ー", "0", "う", "0") + "んと" + Group("ス", "0", "す", "0") + Group("プ", "0", "ぷ", "0") +
                                   Group("ー", "0", "う", "0") + Group("ン", "0", "ん", "0")},
        {"けーき", "け" + Group("ー", "0", "え", "0") + "き"},
        {"<b>ー", "<b>ー"},
        {"1ー", "1ー"},
        {"<b>カ</b>", "<b>" + Group("カ", "0", "か", "0") + "</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextKatakanaRubyUtils::GetExpandText(c.text, setting, 0), c.expected) << c.text;
}

TEST(TextKatakanaRubyUtils, CharacterSpacingCorrectsBothSpaces) {
    RubySetting setting("0.8em", "45%", 0.5f, 0.25f, 0.01f, 0.01f);
    EXPECT_EQ(TextKatakanaRubyUtils::GetExpandText("ネ", setting, 0),
              "<nobr>ネ<space=-0.5em><voffset=0.8em><size=45%>ね</size></voffset><space=0.25em><size=0%>あ</size>");
    // With no base offsets, spacing 10 times the factor 0.01 gives 0.1em: the step back grows to
    // -0.1em and the step forward drops to -0.1em.
    RubySetting plain("1em", "50%", 0, 0, 0.01f, 0.01f);
    EXPECT_EQ(TextKatakanaRubyUtils::GetExpandText("ネ", plain, 10), Group("ネ", "0.1", "ね", "-0.1"));
}

TEST(TextKatakanaRubyUtils, KanjiSpacesFollowTheReadingLength) {
    RubySetting setting("1.1em", "50%", 0, 0, 0, 0);
    // Unlike Group, before is inserted with its own sign. Only the height comes from the setting;
    // the size stays 40% although the setting says 50%.
    auto expected = [](const char* before, const char* kanji, const char* after, const char* shown) {
        return std::string("<nobr><space=") + before + "em>" + kanji + "<space=" + after +
               "em><voffset=1.1em><size=40%><cspace=-0.125em>" + shown + "</cspace></size></voffset><size=0%>あ</size>";
    };
    struct Case { std::optional<std::string> ruby; std::string out; };
    // Each length of reading has its own pair of spaces: -0.3 and -0.7 for one character, -0.14
    // and -0.89 for two, 0.06 and -1.04 for three. A missing or blank reading, the full-width
    // space included, is laid out as one fully transparent あ.
    const Case cases[] = {
        {std::nullopt, expected("-0.3", "山", "-0.7", "<color=#ffffff00>あ</color>")},
        {std::string(" "), expected("-0.3", "山", "-0.7", "<color=#ffffff00>あ</color>")},
        {std::string("\u3000"), expected("-0.3", "山", "-0.7", "<color=#ffffff00>あ</color>")},
        {std::string("や"), expected("-0.3", "山", "-0.7", "や")},
        {std::string("やま"), expected("-0.14", "山", "-0.89", "やま")},
        {std::string("さんか"), expected("0.06", "山", "-1.04", "さんか")},
    };
    for (const Case& c : cases) EXPECT_EQ(TextKatakanaRubyUtils::GetExpandKanjiText("山", c.ruby, setting), c.out) << c.ruby.value_or("none");
    try {
        TextKatakanaRubyUtils::GetExpandKanjiText(KanjiRubyData("山", "やまやま"), setting);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "a four-character reading is refused";
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("kanji: 山, ruby: やまやま"), std::string::npos) << e.what();
    }
}

class RubyTextTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::Text* MakeText() {
        Platform::Node* node = Platform::Node::Create("Text");
        node->AddComponent<Platform::RectTransform>();
        return node->AddComponent<Platform::Text>();
    }
};

TEST_F(RubyTextTest, ComponentsSetExpandedTexts) {
    Platform::Text* a = MakeText();
    Platform::Text* b = MakeText();
    RubySetting setting;
    // Texts and readings are paired by index, so a gets 一 and b gets 二.
    TextKatakanaRubyUtils::SetKanjiRubyText({a, b}, {KanjiRubyData("一", "いち"), KanjiRubyData("二", "に")}, setting);
    EXPECT_NE(a->text().find("いち"), std::string::npos);
    EXPECT_NE(b->text().find(">二<"), std::string::npos);
    // Two empty lists are accepted, whereas two texts with a single reading throw, because the
    // second text has no partner.
    TextKatakanaRubyUtils::SetKanjiRubyText(std::vector<Platform::TextBase*>{}, std::vector<KanjiRubyData>{}, setting);
    EXPECT_THROW(TextKatakanaRubyUtils::SetKanjiRubyText({a, b}, {KanjiRubyData("三", "さん")}, setting), Platform::IndexOutOfRangeException);

    // Spacing is set before SetText because it goes into the expanded markup: 10 * 0.01 gives the
    // 0.1em expected below.
    a->SetCharacterSpacing(10);
    auto* ruby = a->GetNode()->AddComponent<Text_TextRuby>();
    ruby->RubySetting() = RubySettingAsset("1em", "50%", 0, 0, 0.01f, 0.01f);
    ruby->SetText("ネコ");
    EXPECT_EQ(a->text(), Group("ネ", "0.1", "ね", "-0.1") + Group("コ", "0.1", "こ", "-0.1"));
    ruby->SetColor(Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(ruby->color(), Platform::Color(1, 0, 0, 1));
    // Markup is not laid out as characters: two bases and two readings, plus the hidden spacers.
    EXPECT_EQ(a->GetParsedText(), "ネねあコこあ");

    // The try-out component shows its text expanded once it starts, and again after an edit.
    Platform::Text* check = MakeText();
    auto* tryOut = check->GetNode()->AddComponent<Text_RubyCheck>();
    tryOut->TextValue() = "ア";
    // The component expands its text during this frame. The later edit needs no frame, since
    // OnValidate is called directly and the result is checked at once.
    engine.Step();
    EXPECT_EQ(check->text(), Group("ア", "0", "あ", "0"));
    tryOut->RubySetting() = RubySetting("1em", "30%", 0, 0, 0, 0);
    tryOut->OnValidate();
    EXPECT_NE(check->text().find("<size=30%>"), std::string::npos);
}

// Lays a line with katakana and kanji readings out on a real window; MYPROJECT_RUBY_PNG=<file> keeps the picture.
class RubyRender : public UITest::UIRender {
protected:
    glm::ivec2 WindowSize() const override { return {640, 240}; }
};

TEST_F(RubyRender, ReadingsSitAboveTheirCharacters) {
    using namespace Platform;
    Canvas* canvas = UITest::MakeCanvas();
    UITest::MakeImage("Back", canvas->GetNode(), 0, 0, 640, 240, Color::White());
    Node* line = UITest::MakeRect("Line", canvas->GetNode(), 20, 120, 600, 100);
    auto* text = line->AddComponent<Text>();
    text->SetFontSize(56);
    text->SetColor(Color(0.1f, 0.1f, 0.2f, 1));
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Bottom);
    // For a glyph one em wide, stepping back 0.75em puts the half-size reading from 0.25em to
    // 0.75em, centred over the base. The forward 0.25em then returns to the glyph's end, so the
    // line keeps its normal advance.
    RubySetting setting("1em", "50%", 0.75f, 0.25f, 0, 0);
    TextKatakanaRubyUtils::SetTextAndExpandRuby(text, "ネコとイヌ", setting);

    // Kanji screens give each kanji a text of its own.
    std::vector<TextBase*> kanjiTexts;
    for (int i = 0; i < 3; ++i) {
        Node* cell = UITest::MakeRect("Kanji", canvas->GetNode(), 20 + 110.0f * i, 10, 100, 100);
        UITest::MakeImage("Cell", cell, 0, 0, 100, 100, Color(0.9f, 0.95f, 1, 1));
        auto* kanji = Node::Create("Text", cell)->AddComponent<Text>();
        UITest::Place(kanji->GetNode(), 0, 0, 100, 100);
        kanji->SetFontSize(56);
        kanji->SetColor(Color(0.1f, 0.1f, 0.2f, 1));
        kanji->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Bottom);
        kanjiTexts.push_back(kanji);
    }
    TextKatakanaRubyUtils::SetKanjiRubyText(kanjiTexts, {KanjiRubyData("山", "やま"), KanjiRubyData("木", "き"), KanjiRubyData("森", "もり")},
                                            setting);

    Image frame = Frame();
    if (const char* keep = std::getenv("MYPROJECT_RUBY_PNG")) frame.WritePng(keep);

    // Each reading is drawn above its base character, inside the base's column.
    const TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 13);  // ネねあ コこあ と イいあ ヌぬあ: the hidden spacers count too
    auto centreX = [&](int i) { return (info.characterInfo[i].bottomLeft.x + info.characterInfo[i].topRight.x) / 2; };
    // Indexes of the katakana bases: each takes three places (base, reading, spacer), and the
    // plain と at 6 moves イ to 7 and ヌ to 10.
    for (int base : {0, 3, 7, 10}) {
        const auto& b = info.characterInfo[base];
        const auto& r = info.characterInfo[base + 1];
        // At size 56 the reading must start more than 28 above the bottom of its base, and its
        // centre may be off by at most 19.6 sideways.
        EXPECT_GT(r.bottomLeft.y, b.bottomLeft.y + b.pointSize * 0.5f) << base;
        EXPECT_LT(r.pointSize, b.pointSize) << base;
        EXPECT_NEAR(centreX(base + 1), centreX(base), b.pointSize * 0.35f) << base;
    }
    // A two-character kanji reading is centred over its kanji.
    const TextInfo& yama = kanjiTexts[0]->textInfo();
    // Index 0 is 山, and 1 and 2 are や and ま, so at least three characters are needed before they
    // are read.
    ASSERT_GE(yama.characterCount, 3);
    const auto& k = yama.characterInfo[0];
    // Middle of the whole reading, from the left edge of や to the right edge of ま; it may miss the
    // kanji's centre by 8.4 at size 56.
    float readingCentre = (yama.characterInfo[1].bottomLeft.x + yama.characterInfo[2].topRight.x) / 2;
    EXPECT_NEAR(readingCentre, (k.bottomLeft.x + k.topRight.x) / 2, k.pointSize * 0.15f);
    EXPECT_GT(yama.characterInfo[1].bottomLeft.y, k.topRight.y - k.pointSize * 0.2f);
}

}  // namespace
}  // namespace MyProject
