/*
 * Builds account input fields on a dialog test screen and checks their validity rules, change
 * notices and password visibility. A field node is assembled inactive, the test adds the mail or
 * password component, and activation then meets a complete node. The account component drives the
 * content type of the input field beside it, and for passwords also the sprite of the eye button
 * below it. The last test covers a plain label that fills itself from a static callback.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/AccountInputField/ShowHidePasswordButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

// A text field node with the given account component, and for passwords an eye button inside.
class AccountInputFieldTest : public ::testing::Test {
protected:
    // Returns the node still inactive. The caller adds its account component and then activates
    // it, so the text component, the events and the eye button with both sprites are in place by
    // then.
    Node* MakeField(bool withEyeButton) {
        Node* node = Node::Create("Field", screen.canvas);
        node->SetActive(false);
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({600, 100});
        node->AddComponent<Platform::UI::Image>();
        Node* textNode = Node::Create("Text", node);
        textNode->AddComponent<Platform::RectTransform>();
        auto* field = node->AddComponent<Platform::InputField>();
        field->SetTextComponent(textNode->AddComponent<Platform::Text>());
        node->AddComponent<InputFieldEvent>();
        if (withEyeButton) {
            Node* eye = Node::Create("Eye", node);
            eye->AddComponent<Platform::RectTransform>()->SetSizeDelta({100, 100});
            eye->AddComponent<Platform::UI::Image>();
            eye->AddComponent<ButtonEvent>();
            auto* button = eye->AddComponent<ShowHidePasswordButton>();
            button->SetSprites(show, hide);
        }
        return node;
    }
    Platform::InputField* FieldOf(Node* node) { return node->GetComponent<Platform::InputField>(); }

    DialogTest::DialogScreen screen;
    // The two sprites look alike but are separate objects; the tests tell them apart by pointer.
    std::shared_ptr<Platform::Sprite> show = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
    std::shared_ptr<Platform::Sprite> hide = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
};

TEST_F(AccountInputFieldTest, MailAddressNeedsOnlyToBePresentAndClearNotifies) {
    Node* node = MakeField(false);
    auto* mail = node->AddComponent<MailAddressInputField>();
    node->SetActive(true);
    EXPECT_EQ(FieldOf(node)->contentType(), Platform::InputField::ContentType::EmailAddress);
    int changes = 0;
    mail->SetOnChanged([&] { ++changes; });
    // Validity here means non-empty text: a single letter passes, with no check for the shape of
    // an address.
    EXPECT_FALSE(mail->IsValid());
    mail->SetText("a");
    EXPECT_TRUE(mail->IsValid());
    mail->Clear();
    EXPECT_EQ(mail->Text(), "");
    EXPECT_FALSE(mail->IsValid());
    // One notice comes from SetText and one from Clear.
    EXPECT_EQ(changes, 2);
}

TEST_F(AccountInputFieldTest, PasswordStartsHiddenAndTheEyeButtonFlipsIt) {
    Node* node = MakeField(true);
    auto* password = node->AddComponent<PasswordInputField>();
    node->SetActive(true);
    auto* eye = password->ShowHideButton();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(FieldOf(node)->contentType(), Platform::InputField::ContentType::Password);
    // The eye shows the hide sprite while the password is masked and the show sprite while it is
    // readable, so sprite and content type have to change together.
    EXPECT_EQ(eye->Image()->sprite(), hide);

    screen.Step();
    screen.Tap(eye->GetNode());
    EXPECT_TRUE(password->IsShowPassword());
    EXPECT_EQ(FieldOf(node)->contentType(), Platform::InputField::ContentType::Standard);
    EXPECT_EQ(eye->Image()->sprite(), show);
    screen.Tap(eye->GetNode());
    EXPECT_EQ(FieldOf(node)->contentType(), Platform::InputField::ContentType::Password);
    EXPECT_EQ(eye->Image()->sprite(), hide);

    password->SetText("12345");
    // Five characters are too few and six are enough, which puts the lower limit at six.
    EXPECT_FALSE(password->IsValid());
    password->SetText("123456");
    EXPECT_TRUE(password->IsValid());
}

TEST_F(AccountInputFieldTest, ClearHidesAShownPasswordWithOneRefreshAndNoVisibilityNotice) {
    Node* node = MakeField(true);
    auto* password = node->AddComponent<PasswordInputField>();
    node->SetActive(true);
    screen.Step();
    screen.Tap(password->ShowHideButton()->GetNode());
    password->SetText("secret-pass");
    int changes = 0;
    // The callback is attached after the tap and the text change, so the count covers Clear alone.
    password->SetOnChanged([&] { ++changes; });
    // Taken while the password is readable. Clear changes both the text and the visibility, and
    // the two changes must share a single refresh.
    const int refreshes = password->RefreshCount();

    password->Clear();
    EXPECT_EQ(password->Text(), "");
    // Returning to the masked state raises no second notice beside the one for the text.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(password->IsShowPassword());
    EXPECT_EQ(password->RefreshCount(), refreshes + 1);
    EXPECT_EQ(FieldOf(node)->contentType(), Platform::InputField::ContentType::Password);
    EXPECT_EQ(password->ShowHideButton()->Image()->sprite(), hide);
}

TEST_F(AccountInputFieldTest, MailAddressTextShowsTheAccountsAddress) {
    MailAddressText::OnGetUserMailAddress = [] { return std::string("parent@example.com"); };
    Node* node = Node::Create("Mail", screen.canvas);
    node->AddComponent<Platform::RectTransform>();
    auto* text = node->AddComponent<Platform::Text>();
    // Setup asks the callback at once and writes to the Text on the same node, so no frame has to
    // pass before the check.
    node->AddComponent<MailAddressText>()->Setup();
    EXPECT_EQ(text->text(), "parent@example.com");
}

}  // namespace
}  // namespace MyProject
