/*
 * Types into a text field through scripted keys, committed text and input method compositions, and
 * checks the stored text, the label and the events raised. SetUp builds the field with a label and
 * a placeholder and has listeners copy each event's text into vectors. Tests that type call Focus
 * first, then queue input and step the engine, while SetText and its quiet variant act at once
 * without a step. Lengths and positions count characters, not bytes, which the Japanese strings
 * bring out.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Text/Text.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/UIInput.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

class InputFieldTest : public UIEngine {
protected:
    // Label and placeholder are siblings in the same place inside the field's node. The listeners
    // go on last and capture the fixture, whose vectors then hold one entry for each event, in
    // order.
    void SetUp() override {
        UIEngine::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Node* node = MakeImage("Field", canvas->GetNode(), 50, 100, 300, 60)->GetNode();
        field = node->AddComponent<InputField>();
        label = MakeRect("Text", node, 10, 5, 280, 50)->AddComponent<Text>();
        label->SetFontSize(30);
        field->SetTextComponent(label);
        placeholder = MakeRect("Placeholder", node, 10, 5, 280, 50);
        placeholder->AddComponent<Text>()->SetText("なまえ");
        field->SetPlaceholder(placeholder);
        field->onValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
        field->onSubmit().AddListener([this](const std::string& t) { submitted.push_back(t); });
    }
    // Focuses by a real tap, so the event system has to select the field. A failed ASSERT returns
    // from this helper only and the calling test goes on.
    void Focus() {
        UITestInput::Tap("Field");
        engine().Step();
        ASSERT_TRUE(field->isFocused());
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Node* placeholder = nullptr;
    std::vector<std::string> changes, ended, submitted;
};

TEST_F(InputFieldTest, TakesCommittedTextAndShowsTheComposition) {
    EXPECT_FALSE(UIInput::IsTextInputActive());
    Focus();
    EXPECT_TRUE(UIInput::IsTextInputActive());
    // Focus alone does not hide the placeholder; it stays until there is text.
    EXPECT_TRUE(placeholder->ActiveSelf());

    UITestInput::TypeText("あいう");
    engine().Step();
    EXPECT_EQ(field->text(), "あいう");
    EXPECT_EQ(label->text(), "あいう");
    EXPECT_EQ(changes, (std::vector<std::string>{"あいう"}));
    EXPECT_FALSE(placeholder->ActiveSelf());

    // An input method composition shows at the caret but is not text yet.
    UITestInput::Compose("かき", 2);
    engine().Step();
    EXPECT_EQ(field->text(), "あいう");
    EXPECT_EQ(field->compositionString(), "かき");
    EXPECT_EQ(label->text(), "あいうかき");
    // Still only the entry for あいう: a composition raises no change event.
    EXPECT_EQ(changes.size(), 1u);

    UITestInput::Compose("");
    UITestInput::TypeText("柿");
    engine().Step();
    // Only typed text is committed: 柿 takes the place of かき on the label and becomes the fourth
    // character of the text.
    EXPECT_EQ(field->text(), "あいう柿");
    EXPECT_EQ(label->text(), "あいう柿");
    // Counted in characters; in UTF-8 the same four take 12 bytes.
    EXPECT_EQ(field->caretPosition(), 4);

    // Return raises both the submit and the end of the edit, and gives up the focus.
    UITestInput::PressKey(KeyCode::Return);
    engine().Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(UIInput::IsTextInputActive());
    EXPECT_EQ(submitted, (std::vector<std::string>{"あいう柿"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"あいう柿"}));
}

// With a limit of 5, four characters are in after the first frame, so only カ of the second frame's
// four still fits.
TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->SetCharacterLimit(5);
    Focus();
    UITestInput::TypeText("ひらがな");
    UITestInput::TypeText("カタカナ", 1);
    engine().Step(2);
    EXPECT_EQ(field->text(), "ひらがなカ");
    UITestInput::PressKey(KeyCode::Backspace);
    // The key has to act before the text of the same frame. Were ん taken first, it would be
    // refused at the limit and the result would be ひらがな.
    UITestInput::TypeText("ん");
    engine().Step();
    EXPECT_EQ(field->text(), "ひらがなん");
    // Text set by code is cut to the limit too.
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
}

// The stored text stays readable and only the label is masked, with one star a character: 6 for
// the password and 2 more for the composition.
TEST_F(InputFieldTest, PasswordsShowOnlyMaskCharacters) {
    field->SetContentType(InputField::ContentType::Password);
    Focus();
    UITestInput::TypeText("s3cret");
    engine().Step();
    EXPECT_EQ(field->text(), "s3cret");
    EXPECT_EQ(label->text(), "******");
    UITestInput::Compose("ぱす");
    engine().Step();
    EXPECT_EQ(label->text(), "********") << "a composition is masked too";
    // The label is redrawn by the call itself, without a step, and the composition is still open.
    field->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(label->text(), "s3cretぱす");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expected;
    };
    using C = InputField::ContentType;
    // The integer case keeps a minus only in front. The decimal case keeps the first point, so
    // 1.2.3 becomes 1.23. The address loses its leading dots, the second @ and the doubled dot,
    // and the name its leading space and one of the two in the middle.
    const Case cases[] = {
        {C::IntegerNumber, "-1a2-3.4", "-1234"},
        {C::DecimalNumber, "1.2.3", "1.23"},
        {C::Pin, "12ab34", "1234"},
        {C::Alphanumeric, "a-b_c1", "abc1"},
        {C::EmailAddress, "..kid@@home..jp", "kid@home.jp"},
        {C::Name, " はなこ  たろう", "はなこ たろう"},
        {C::Standard, "a\nb", "ab"},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        // The type comes before the text, so that SetText runs the input through that type's
        // filter.
        field->SetContentType(c.type);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
    }
}

// Escape goes back to the text the field had when it got the focus, はなこ, not to the earlier はな.
// The edit still ends with an event, but nothing is submitted.
TEST_F(InputFieldTest, SetTextWithoutNotifyIsQuietAndEscapeRestores) {
    field->SetTextWithoutNotify("はな");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(label->text(), "はな");
    field->SetText("はなこ");
    EXPECT_EQ(changes, (std::vector<std::string>{"はなこ"}));

    Focus();
    UITestInput::TypeText("さん");
    engine().Step();
    EXPECT_EQ(field->text(), "はなこさん");
    UITestInput::PressKey(KeyCode::Escape);
    engine().Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "はなこ");
    EXPECT_EQ(ended.back(), "はなこ");
    EXPECT_TRUE(submitted.empty());
}

// The field covers x 50 to 350 and y 100 to 160, so the tap at (390, 290) misses it and takes the
// selection away.
TEST_F(InputFieldTest, LosingTheSelectionEndsTheEdit) {
    Focus();
    UITestInput::TypeText("x");
    engine().Step();
    UITestInput::TapAt({390, 290});
    engine().Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(UIInput::IsTextInputActive());
}

}  // namespace
}  // namespace UITest
