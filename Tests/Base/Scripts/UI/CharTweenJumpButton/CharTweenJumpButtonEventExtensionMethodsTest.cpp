/*
 * Checks the wiring that makes a button click play voice files and hop texts. The fixture builds
 * three widgets with matching texts; the tests wire them, click, and compare the names the
 * recording player received. Widget, text and voice belong together by index unless a form shares
 * one among them. The tests also pin when names are read: the single-name holder at wiring, the
 * list holders at the click.
 */
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

namespace Jump = CharTweenJumpButtonEventExtensionMethods;

// Stores what it is asked to play instead of playing it. A single name is stored as a list of one,
// so both overloads can be compared in the same way.
class RecordingVoicePlayer final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    std::vector<std::vector<std::string>> played;
    float Length() const override { return m_length; }
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        played.push_back(names);
        m_length = names.empty() ? 0.0f : 0.5f;
        co_return m_length;
    }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        played.push_back({name});
        m_length = 0.5f;
        co_return m_length;
    }

private:
    float m_length = 0;
};

struct Holder final : IHasVoiceFileNames {
    std::vector<std::string> names;
    // Returned by reference, so names changed after wiring are seen by code that asks again later.
    const std::vector<std::string>& VoiceFileNames() const override { return names; }
};
struct OneHolder final : IHasVoiceFileName {
    std::string name;
    const std::string& VoiceFileName() const override { return name; }
};

// Three choice widgets, each a button with a nested (inactive) second button, and three texts.
class CharTweenJumpButtonTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        for (int i = 0; i < 3; ++i) {
            // The widgets lie on top of one another, which does not matter here because the tests
            // call Click() on a button directly.
            Platform::Node* w = MakeRect(("Choice" + std::to_string(i)).c_str(), {0, 0}, {96, 96});
            w->AddComponent<Platform::UI::Image>();
            buttons.push_back(w->AddComponent<ButtonEvent>());
            Platform::Node* inner = MakeRect("Inner", {0, 0}, {96, 96}, w);
            // Switched off before its button is added, so wiring has to find buttons under
            // inactive nodes too.
            inner->SetActive(false);
            inner->AddComponent<Platform::UI::Image>();
            innerButtons.push_back(inner->AddComponent<ButtonEvent>());
            // The same pointers as in buttons: a widget is passed to the wiring as its outer
            // button.
            widgets.push_back(buttons.back());
            Platform::Node* t = MakeRect(("Text" + std::to_string(i)).c_str(), {0, 200}, {300, 96});
            texts.push_back(t->AddComponent<Platform::Text>());
            texts.back()->SetText("りんご");
            t->AddComponent<CharTweenJump>();
        }
    }
    std::vector<ButtonEvent*> buttons, innerButtons;
    std::vector<ButtonEvent*> widgets;
    std::vector<Platform::Text*> texts;
    RecordingVoicePlayer voice;
};

TEST_F(CharTweenJumpButtonTest, TappingTheSecondWidgetPlaysOnlyTheSecondVoice) {
    Jump::SetCharTweenJumpOnClick(widgets, &voice, texts, std::vector<std::string>{"a.ogg", "b.ogg", "c.ogg"}, false);
    // The click reaches the player before it returns, so the count is checked without stepping a
    // frame.
    buttons[1]->Click();
    ASSERT_EQ(voice.played.size(), 1u);
    EXPECT_EQ(voice.played[0], std::vector<std::string>{"b.ogg"});
    buttons[0]->Click();
    ASSERT_EQ(voice.played.size(), 2u);
    EXPECT_EQ(voice.played[1], std::vector<std::string>{"a.ogg"});
}

TEST_F(CharTweenJumpButtonTest, AllFormWiresNestedButtonsAndReadsHoldersWhenTheJumpStarts) {
    Holder h0, h1, h2;
    h0.names = {"x0.ogg"};
    h1.names = {"x1.ogg"};
    h2.names = {"x2.ogg"};
    // The holders are passed as pointers and read again at the click, so they must outlive the
    // last click.
    Jump::SetCharTweenJumpOnClickAll(widgets, &voice, texts, std::vector<const Holder*>{&h0, &h1, &h2});
    h2.names = {"changed.ogg", "later.ogg"};
    innerButtons[2]->GetNode()->SetActive(true);  // shown after wiring
    // Gives the newly shown button a frame to become active before it is clicked.
    Step();
    innerButtons[2]->Click();
    ASSERT_EQ(voice.played.size(), 1u);
    // Both new names arrive in one call, so the third holder's whole list is read at the click and
    // not at wiring.
    EXPECT_EQ(voice.played[0], (std::vector<std::string>{"changed.ogg", "later.ogg"}));
}

TEST_F(CharTweenJumpButtonTest, TheAllTextsFormReadsEveryVoiceAndHopsEveryTextFromAnyWidget) {
    Jump::SetCharTweenJumpAllTextsOnClickAll(widgets, &voice, texts, std::vector<std::string>{"a.ogg", "b.ogg", "c.ogg"}, false);
    innerButtons[2]->GetNode()->SetActive(true);
    Step();
    innerButtons[2]->Click();
    ASSERT_EQ(voice.played.size(), 1u) << "one reading of them all";
    EXPECT_EQ(voice.played[0], (std::vector<std::string>{"a.ogg", "b.ogg", "c.ogg"}));
    // Two frames are enough to lift the first character of each text off its rest position.
    Step();
    Step();
    for (Platform::Text* text : texts) EXPECT_GT(text->GetCharacterTransform(0).offset.y, 0.0f) << text->GetNode()->Name();
}

TEST_F(CharTweenJumpButtonTest, HolderFormsReadTheFileWhenWired) {
    OneHolder single;
    single.name = "first.ogg";
    Jump::SetCharTweenJumpOnClick(widgets[0], &voice, texts[0], static_cast<const IHasVoiceFileName&>(single));
    // Changed after wiring to show that the name was already taken: the click still plays
    // first.ogg, unlike the list holders above.
    single.name = "second.ogg";
    buttons[0]->Click();
    ASSERT_EQ(voice.played.size(), 1u);
    EXPECT_EQ(voice.played[0], std::vector<std::string>{"first.ogg"});

    // Wiring again replaces the earlier click action. Two clicks raise the count from 1 to 3 and
    // the first widget now plays same.ogg; with the old action still attached, its click would add
    // an extra entry.
    Jump::SetCharTweenJumpOnClick(widgets, &voice, texts[2], std::string("same.ogg"));
    buttons[0]->Click();
    buttons[1]->Click();
    ASSERT_EQ(voice.played.size(), 3u);
    EXPECT_EQ(voice.played[1], std::vector<std::string>{"same.ogg"});
    EXPECT_EQ(voice.played[2], std::vector<std::string>{"same.ogg"});
}

}  // namespace
}  // namespace MyProject
