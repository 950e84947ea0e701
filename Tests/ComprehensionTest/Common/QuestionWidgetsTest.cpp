/*
 * Checks the small widgets that question screens are built from: which characters may be blanked,
 * how kanji pieces and picture rows are laid out, and how sentence bars are coloured and sized.
 * The layout tests build a node tree from a short JSON template with an inactive source child, run
 * Setup and compare the pieces it made with worked positions. Each of them makes its engine before
 * any node.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
namespace {

TEST(GetAllHideIndexes, SmallKanaAndTheLongVowelMarkAreNeverTheBlank) {
    using Case = std::pair<std::vector<std::string>, std::vector<int>>;
    // In the first word ち is 0, ょ 1, っ 2 and と 3; the small ょ and っ drop out, which leaves 0 and
    // 3. The indexes are those of the whole word and are not counted anew after the skipping. An
    // empty word gives an empty list.
    const Case cases[] = {
        {{"ち", "ょ", "っ", "と"}, {0, 3}},
        {{"ケ", "ー", "キ"}, {0, 2}},
        {{"き", "ゃ", "べ", "つ"}, {0, 2, 3}},
        {{}, {}},
    };
    for (const auto& [characters, expected] : cases) EXPECT_EQ(GetAllHideIndexesExtensionMethods::GetAllHideIndexes(characters), expected);
}

// The result of Parse is dereferenced at once, so the JSON must be a valid template.
Platform::Node* Build(const std::string& json) { return Platform::Instantiate(*Platform::Template::Parse(json, "widget")); }

TEST(UIKanjiRubyText, OnePiecePerTextAndOnlyTheHiddenOneInRed) {
    const std::vector<KanjiRubyData> word{KanjiRubyData("山", "やま"), KanjiRubyData("川", "かわ")};
    struct Case {
        int hideIndex;
        int red;  // -1: none
    };
    // With two pieces the valid indexes are 0 and 1. Both -1 and 2, one past the end, must leave
    // every piece in the source's colour.
    for (const Case c : {Case{-1, -1}, Case{2, -1}, Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.hideIndex);
        Platform::Engine engine;
        Platform::Node* row = Build(R"({"name": "Row", "components": [{"type": "RectTransform"}, {"type": "UIKanjiRubyText", "m_textSource": {"node": "Text"}}],
            "children": [{"name": "Text", "active": false, "components": [{"type": "RectTransform"},
              {"type": "Text", "m_fontSize": 80, "m_color": [0.2, 0.2, 0.2, 1]}]}]})");
        auto* kanji = row->GetComponent<UIKanjiRubyText>();
        auto* text = row->Find("Text")->GetComponent<Platform::Text>();
        kanji->Setup(word, c.hideIndex);
        ASSERT_EQ(kanji->Texts().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const bool isRed = static_cast<int>(i) == c.red;
            // Two truths are compared: the piece has the source's colour exactly when it is not
            // the hidden one. For hideIndex 0, piece 0 must differ from the source and piece 1
            // must match it.
            EXPECT_EQ(kanji->Texts()[i]->color() == text->color(), !isRed) << i;
            // Only the kanji is searched for, so the piece's text may hold more than that.
            EXPECT_NE(kanji->Texts()[i]->text().find(i == 0 ? "山" : "川"), std::string::npos);
        }
        // The 80 is the m_fontSize in the template above; changing one means changing the other.
        EXPECT_FLOAT_EQ(kanji->Texts()[1]->GetNode()->LocalPosition().x - kanji->Texts()[0]->GetNode()->LocalPosition().x, 80.0f)
            << "spaced by the font size";
    }
}

TEST(KanjiRubyChoiceButton, ASecondSetupLeavesOnlyItsOwnTexts) {
    Platform::Engine engine;
    Platform::Node* button = Build(R"({"name": "Button", "components": [{"type": "KanjiRubyChoiceButton", "m_textSource": {"node": "Text"}}],
        "children": [{"name": "Text", "active": false, "components": [{"type": "TextMesh", "m_fontSize": 10}]}]})");
    auto* choice = button->GetComponent<KanjiRubyChoiceButton>();
    choice->Setup({KanjiRubyData("山", "やま"), KanjiRubyData("川", "かわ")});
    const std::vector<Platform::TextMesh*> first = choice->Texts();
    // One piece after two, so any text left over from the first word would show in the counts
    // below.
    choice->Setup({KanjiRubyData("空", "そら")});
    engine.Step();
    ASSERT_EQ(choice->Texts().size(), 1u);
    int live = 0;
    // A child counts when it is active and not waiting to be destroyed. The inactive source text
    // is thereby left out, and one live child remains.
    for (int i = 0; i < button->ChildCount(); ++i) live += button->GetChild(i)->ActiveSelf() && !button->GetChild(i)->IsDestroyQueued();
    EXPECT_EQ(live, 1) << "the first word's texts are gone";
    EXPECT_FLOAT_EQ(choice->Texts()[0]->GetNode()->LocalPosition().x, 0.0f) << "one piece, centred";
}

TEST(MultipleSpriteChoiceButton, ARowOrAGridOfPicturesCentredOnTheButton) {
    Platform::Engine engine;
    auto sprite = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
    struct Case {
        // 0 puts all pictures in one row; any other number here is how many stand in a row.
        int column;
        std::vector<glm::vec2> positions;
    };
    // The spacing is 2. Three in one row lie at -2, 0 and 2. With two columns x is -1 or 1 and the
    // two rows lie at y 1 and -1; the third picture starts the lower row at the left, and is not
    // centred in it.
    const Case cases[] = {
        {0, {{-2, 0}, {0, 0}, {2, 0}}},
        {2, {{-1, 1}, {1, 1}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Platform::Node* button = Build(R"({"name": "Button", "components": [{"type": "MultipleSpriteChoiceButton",
            "m_spriteRendererSource": {"node": "Picture"}, "m_column": )" + std::to_string(c.column) + R"(, "m_layoutSpacing": 2}],
            "children": [{"name": "Picture", "active": false, "components": [{"type": "SpriteRenderer"}, {"type": "SetSpriteComponent"}]}]})");
        auto* choice = button->GetComponent<MultipleSpriteChoiceButton>();
        // The same sprite three times is enough, since the test is about places; each renderer
        // must still show it.
        choice->Setup(std::vector<std::shared_ptr<Platform::Sprite>>{sprite, sprite, sprite});
        ASSERT_EQ(choice->SpriteRenderers().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const glm::vec3 p = choice->SpriteRenderers()[i]->GetNode()->LocalPosition();
            EXPECT_NEAR(p.x, c.positions[i].x, 1e-4) << i;
            EXPECT_NEAR(p.y, c.positions[i].y, 1e-4) << i;
            EXPECT_EQ(choice->SpriteRenderers()[i]->sprite(), sprite);
        }
    }
}

TEST(SentenceUnderlineSpriteRenderer, FiveBarsInARowGetFiveFaintColoursAsWideAsTheirSentences) {
    Platform::Engine engine;
    // Equal colours fall together in the set, so it reaches five entries only when no two bars
    // share one.
    std::set<std::tuple<float, float, float>> colours;
    for (int i = 0; i < 5; ++i) {
        Platform::Node* sentence = Platform::Node::Create("Sentence");
        // The sentences stand at x 0, 1.5, 3, 4.5 and 6, so from the second on a bar left at its
        // starting place would fail the position check.
        sentence->SetLocalPosition({1.5f * static_cast<float>(i), 0, 0});
        auto* text = sentence->AddComponent<Platform::TextMesh>();
        text->SetFontSize(6);
        text->SetText("あさ　おきる");
        Platform::Node* barNode = Platform::Node::Create("Bar");
        auto* bar = barNode->AddComponent<Platform::SpriteRenderer>();
        // Sliced mode lets the bar take a width of its own, apart from the sprite's 4 by 4
        // texture.
        bar->SetDrawMode(Platform::SpriteDrawMode::Sliced);
        bar->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(4, 4)));
        barNode->AddComponent<SentenceUnderlineSpriteRenderer>()->Setup(text);
        EXPECT_FLOAT_EQ(bar->color().a, SentenceUnderlineSpriteRenderer::ALPHA);
        EXPECT_FLOAT_EQ(barNode->LocalPosition().x, 1.5f * static_cast<float>(i)) << "under the sentence";
        EXPECT_NEAR(bar->size().x, text->preferredWidth(), 1e-4);
        // Alpha is left out of the key, as it is the same constant for each bar and is checked
        // above.
        colours.insert({bar->color().r, bar->color().g, bar->color().b});
    }
    EXPECT_EQ(colours.size(), 5u);
}

}  // namespace
}  // namespace MyProject
