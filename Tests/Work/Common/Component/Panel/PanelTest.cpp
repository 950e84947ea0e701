/*
 * Checks the panels that hold a text, a picture, a kanji word or nothing but a target: when two of
 * them match, when they hide, how they lay out their content and that a tap plays their voice.
 * Most tests build panels from small inline templates, call Setup and read the nodes back. The tap
 * test at the end uses a shipped template on a drag board, with a voice player that only records
 * names. Setup can be called again on the same panel, and the later call decides what it shows.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyPanel/KanjiRubyPanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/EmptyPanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

namespace MyProject::Particle3 {
namespace {

using Platform::Node;

constexpr const char* kText = R"({"name": "TextPanel", "components": [
    {"type": "TextPanel", "m_text": {"node": "Text", "component": "TextMesh"}}],
  "children": [{"name": "Text", "components": [{"type": "TextMesh", "m_fontSize": 6}]}]})";
constexpr const char* kSprite = R"({"name": "SpritePanel", "components": [
    {"type": "SpritePanel", "m_spriteRenderer": {"node": "Sprite", "component": "SpriteRenderer"}}],
  "children": [{"name": "Sprite", "scale": [1.2, 1.2, 1], "components": [{"type": "SpriteRenderer"}]}]})";
constexpr const char* kKanji = R"({"name": "KanjiRubyPanel", "components": [
    {"type": "KanjiRubyPanel", "m_textSource": {"node": "Kanji", "component": "TextMesh"}}],
  "children": [{"name": "Kanji", "active": false, "components": [{"type": "TextMesh", "m_fontSize": 6}]}]})";

// Parses and instantiates the template anew on each call, so two panels made from the same JSON
// share no nodes. T has to be on the root node.
template <class T>
T* Make(const char* json) {
    return Platform::Instantiate(*Platform::Template::Parse(json, "Panel"))->GetComponent<T>();
}

struct PanelTest : ::testing::Test {
    Platform::Engine engine;
};

TEST_F(PanelTest, TextPanelsMatchByTargetWhenTheyHaveOneElseByText) {
    // Passed to both panels of one case below. String targets match only as the very same object,
    // so two targets made separately from "x" differ although their text is equal.
    const PanelTarget shared = PanelTarget::Of(std::string("りんご"));
    struct Case {
        const char* name;
        std::string textA, textB;
        PanelTarget targetA, targetB;
        bool matches;
    };
    // Whole numbers match by value, even an int with a long. Texts are compared only when there is
    // no target: equal texts with targets 1 and 2 do not match.
    const std::vector<Case> cases{
        {"the same whole number, given twice", "3", "みっつ", PanelTarget::Of(3), PanelTarget::Of(3), true},
        {"whole numbers of different types", "3", "3", PanelTarget::Of(3), PanelTarget::Of(3L), true},
        {"different whole numbers", "3", "3", PanelTarget::Of(3), PanelTarget::Of(4), false},
        {"equal values that are not numbers", "a", "a", PanelTarget::Of(std::string("x")), PanelTarget::Of(std::string("x")), false},
        {"the very same object", "a", "b", shared, shared, true},
        {"a target never falls back to the text", "いぬ", "いぬ", PanelTarget::Of(1), PanelTarget::Of(2), false},
        {"no target: equal texts", "いぬ", "いぬ", {}, {}, true},
        {"no target: other texts", "いぬ", "ねこ", {}, {}, false},
    };
    for (const Case& c : cases) {
        auto* a = Make<TextPanel>(kText);
        auto* b = Make<TextPanel>(kText);
        a->Setup(c.textA, "", nullptr, c.targetA);
        b->Setup(c.textB, "", nullptr, c.targetB);
        EXPECT_EQ(a->CanConnect(b), c.matches) << c.name;
    }
}

TEST_F(PanelTest, BlankContentHidesAPanel) {
    auto* text = Make<TextPanel>(kText);
    // Spaces alone count as blank.
    text->Setup("  ", "voice.ogg", nullptr);
    EXPECT_FALSE(text->GetNode()->ActiveSelf());
    EXPECT_EQ(text->VoiceFileName(), "voice.ogg") << "the values are stored all the same";
    // Hiding is not final: a later Setup with real content switches the same panel on again.
    text->Setup("いぬ", "", nullptr);
    EXPECT_TRUE(text->GetNode()->ActiveSelf());
    EXPECT_EQ(text->GetNode()->Find("Text")->GetComponent<Platform::TextMesh>()->text(), "いぬ");

    auto* sprite = Make<SpritePanel>(kSprite);
    sprite->Setup("", nullptr, "", nullptr);
    EXPECT_FALSE(sprite->GetNode()->ActiveSelf());

    auto* kanji = Make<KanjiRubyPanel>(kKanji);
    // A null row is the blank case for a kanji panel, and its text then reads as empty.
    kanji->Setup(nullptr, "", nullptr);
    EXPECT_FALSE(kanji->GetNode()->ActiveSelf());
    EXPECT_EQ(kanji->Text(), "");
}

TEST_F(PanelTest, APicturePanelIsScaledFromItsTemplateEveryTime) {
    auto* panel = Make<SpritePanel>(kSprite);
    auto sprite = Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 100.0f);
    // A texture 512 wide keeps the template's 1.2; any other width is expected here at half of it,
    // 0.6.
    const float rate = 1.2f * (Platform::Texture2D::whiteTexture()->width() == 512 ? 1.0f : 0.5f);
    // The second pass catches a scale applied on top of the current one: at a rate of one half,
    // 1.2 would become 0.6 and then 0.3.
    for (int setup = 0; setup < 2; ++setup) {
        panel->Setup("いぬ", sprite, "", nullptr);
        EXPECT_FLOAT_EQ(panel->GetNode()->Find("Sprite")->LocalScale().x, rate) << "setup " << setup;
    }
    auto* other = Make<SpritePanel>(kSprite);
    other->Setup("いぬ", sprite, "", nullptr);
    EXPECT_TRUE(panel->CanConnect(other)) << "pictures match by text";
}

TEST_F(PanelTest, AKanjiPanelWritesOneTextPerKanjiATenthOfTheFontSizeApart) {
    auto* panel = Make<KanjiRubyPanel>(kKanji);
    // The word comes first, followed by one reading per kanji in the same order.
    const KanjiWordMaster row("大中小", "だい", "ちゅう", "しょう", "", "", "", "", "", false);
    panel->Setup(&row, "", nullptr);
    EXPECT_EQ(panel->Text(), "大中小");
    std::vector<Platform::TextMesh*> texts;
    for (auto* text : panel->GetNode()->GetComponentsInChildren<Platform::TextMesh>()) texts.push_back(text);
    ASSERT_EQ(texts.size(), 3u) << "the inactive source is not counted";
    // A tenth of font size 6 is 0.6, so the three texts sit at -0.6, 0 and 0.6.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(texts[i]->GetNode()->LocalPosition().x, 0.6f * static_cast<float>(i - 1), 1e-5f) << i;
    // One text holds both the kanji and its reading, so it is searched and not compared as a
    // whole.
    EXPECT_NE(texts[1]->text().find("中"), std::string::npos);
    EXPECT_NE(texts[1]->text().find("ちゅう"), std::string::npos) << "with its reading";

    auto* same = Make<KanjiRubyPanel>(kKanji);
    same->Setup(&row, "", nullptr);
    EXPECT_TRUE(panel->CanConnect(same));
}

TEST_F(PanelTest, EmptyPanelsMatchByTheTargetsOwnEqualityAndHaveNoContent) {
    std::vector<EmptyPanel*> panels;
    for (int i = 0; i < 3; ++i) panels.push_back(Platform::Node::Create("Empty")->AddComponent<EmptyPanel>());
    // Panels and targets are paired by index. Unlike text panels, empty panels match on equal
    // strings even when the targets were made separately.
    EmptyPanelExtensionMethods::Setup(panels, std::vector<std::string>{"あ", "い", "あ"});
    EXPECT_TRUE(panels[0]->CanConnect(panels[2])) << "equal values";
    EXPECT_FALSE(panels[0]->CanConnect(panels[1]));
    auto* text = Make<TextPanel>(kText);
    text->Setup("あ", "", nullptr, PanelTarget::Of(std::string("あ")));
    // The empty panel is the one asked, so its equality decides and not the text panel's stricter
    // rule for strings.
    EXPECT_TRUE(panels[0]->CanConnect(text)) << "any panel with an equal target";
    EXPECT_THROW((void)panels[0]->Text(), Platform::NotImplementedException);
    EXPECT_THROW(panels[0]->PlayAnswer(true), Platform::NotImplementedException);
}

// Keeps the names it was asked to play.
class RecordingVoicePlayer final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { co_return; }
    float Length() const override { return 0; }
    // The names are taken by value because a coroutine may run after the caller's own strings are
    // gone. Both overloads add to one list, which keeps the order of the requests.
    Platform::Task<float> PlayAsync(std::vector<std::string> voiceFileNames, bool) override {
        for (auto& name : voiceFileNames) names.push_back(std::move(name));
        co_return 0.0f;
    }
    Platform::Task<float> PlayAsync(std::string voiceFileName, bool) override {
        names.push_back(std::move(voiceFileName));
        co_return 0.0f;
    }
    void Stop() override {}
    std::vector<std::string> names;
};

TEST(PanelTap, ATapReadsThePanelsVoiceOnTheWorksPlayer) {
    // Declared first and so destroyed last, because the panel is given a plain pointer to it.
    RecordingVoicePlayer voice;
    DragTest::DragBoard board;
    const WidgetTest::ShippedWidgets shipped;
    auto* panel = shipped.Place("Common/Panel/TextPanel", {0, 0})->GetComponent<TextPanel>();
    panel->Setup("いぬ", "common/inu.ogg", &voice);
    board.engine.Step();
    Platform::UITestInput::Tap(panel->GetNode());
    board.engine.Step(2);
    EXPECT_EQ(voice.names, std::vector<std::string>{"common/inu.ogg"});
    // Takes the scene down while the widgets and the player still exist; at the end of the scope
    // shipped would go before the board.
    board.DestroyScene();
}

}  // namespace
}  // namespace MyProject::Particle3
