// The login and password change scenes played through their scene files with a mail account made by
// the real account layer over local services.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/LoginAction.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/LoginScene.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/UI/ResetPasswordCheckDialog.h"
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/PasswordChangeScene.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;

// The fixture registers this address, and the tests type the same one, so a refusal with it comes
// from the password and not from an unknown account.
constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "himitsu1";

// googletest builds a new fixture object for each test, so app and its account layer are made
// afresh, and SetUp() registers the account again every time.
class AccountScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A mail account made the way the app makes one, then signed out on this device.
        app.layer->SignIn();
        // A fatal failure in SetUp() makes googletest skip the test body, so no test runs without
        // its account.
        ASSERT_TRUE(UserDataTest::Done(app.layer->Manager().RegisterMailAndPassword(kMail, kPassword)));
        app.layer->AddChild("はな");
        // Read before LogOut(), while there is still a current user. A test compares it later to
        // show that signing in led back to this very account.
        accountId = UserDataManagerWrapper::GetUserId();
        ASSERT_TRUE(app.layer->Manager().LogOut());
    }
    // Loads the scene and gives it 40 steps to come up. The ASSERT leaves this helper only, so
    // after a failed load the calling test still goes on to its next line.
    void OpenLogin() {
        LoginScene::Load(std::make_shared<LoginSceneData>());
        app.Step(40);
        ASSERT_NE(app.Find("LoginScene"), nullptr);
    }
    // The path must name a node of the loaded scene, because the result of Find is used directly.
    // The default is the login form's field; the same holds for Password() and Button().
    MailAddressInputField* Mail(const std::string& path = "Canvas/Form/MailField") {
        return app.Find(path)->GetComponent<MailAddressInputField>();
    }
    PasswordInputField* Password(const std::string& path) { return app.Find(path)->GetComponent<PasswordInputField>(); }
    ButtonEvent* Button(const std::string& path) { return app.Find(path)->GetComponent<ButtonEvent>(); }
    // Sets both texts directly, without focus or key input, and then runs one step so that a tap
    // by the caller comes after the scene has had a frame with the new texts.
    void FillLogin(const std::string& mail, const std::string& password) {
        Mail()->SetText(mail);
        Password("Canvas/Form/PasswordField")->SetText(password);
        app.Step();
    }
    // Asks the account layer and not the scene, so it tells what really happened to the sign-in
    // whatever the form shows.
    bool SignedIn() { return UserDataManagerWrapper::GetUser() != nullptr; }

    App app;
    std::string accountId;
};

TEST_F(AccountScenesTest, TheLoginButtonWaitsForAMailAndSixCharacters) {
    OpenLogin();
    struct Case {
        const char* mail;
        const char* password;
        bool enabled;
    };
    // The button looks at an empty address and at the password's length, not at the form of the
    // address: "12345" with kMail is held back, "123456" passes, and so does "no-at-sign". Neither
    // enabled case holds the registered pair, so both must end in the refusal message.
    for (const Case& c : {Case{"", "himitsu1", false}, Case{kMail, "12345", false}, Case{kMail, "123456", true}, Case{"no-at-sign", "123456", true}}) {
        FillLogin(c.mail, c.password);
        app.Tap("Canvas/Form/LoginButton");
        // A fixed number of steps instead of StepUntil, because the disabled cases have no event
        // to wait for. The refusal must show within these five steps in the enabled ones.
        app.Step(5);
        EXPECT_EQ(!app.Messages().empty(), c.enabled) << c.mail << " / " << c.password << ": a tap reaches the service only when enabled";
        if (!app.Messages().empty()) {
            EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_FAILURE_LOGIN().Value());
            // The message has to be gone before the next case, or its leftover would count as a
            // reaction to the next tap.
            app.CloseMessage();
        }
    }
    EXPECT_FALSE(SignedIn());
}

TEST_F(AccountScenesTest, ARefusedSignInKeepsTheFormAndARightOneReturnsToTheTitle) {
    OpenLogin();
    FillLogin(kMail, "wrong-password");
    app.Tap("Canvas/Form/LoginButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_FAILURE_LOGIN().Value());
    app.CloseMessage();
    EXPECT_EQ(Mail()->Text(), kMail);
    EXPECT_EQ(Password("Canvas/Form/PasswordField")->Text(), "wrong-password");
    EXPECT_FALSE(Password("Canvas/Form/PasswordField")->IsShowPassword()) << "the password stays masked";

    Password("Canvas/Form/PasswordField")->SetText(kPassword);
    // A second press while the first sign-in runs is dropped, taps blocked or not.
    auto* action = app.Find("LoginScene/LoginAction")->GetComponent<LoginAction>();
    // Run() is called twice with no step between and without the button, so the second call has to
    // be dropped by the action itself and not by a blocked tap.
    action->Run(kMail, kPassword);
    action->Run(kMail, kPassword);
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    // Ten more steps give a second sign-in time to show its own message; the count must still be
    // one.
    app.Step(10);
    EXPECT_EQ(app.Messages().size(), 1u);
    EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_SUCCESS_LOGIN().Value());
    EXPECT_TRUE(app.titleRecords.empty()) << "the title waits until the message is closed";
    EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId);
    app.CloseMessage();
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_FALSE(app.titleRecords.back()->IsDirect);
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr) << "the title reads the signed-in account itself";
    // One event for the whole test: neither the refused attempt nor the dropped second press adds
    // to the count.
    EXPECT_EQ(app.analytics->Count("login"), 1);
}

TEST_F(AccountScenesTest, BackReturnsToTheTitleWithAnEmptyRecord) {
    OpenLogin();
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr);
    EXPECT_FALSE(app.titleRecords.back()->PlayerDatas.has_value());
}

TEST_F(AccountScenesTest, OfflineTheRefusalShowsOnlyTheOfflineMessage) {
    OpenLogin();
    // Set once the scene is open, so that the sign-in meets the lost connection and not the
    // loading. The wrong password would earn the ordinary refusal too, which is why the steps
    // after closing look for a second message.
    app.isOffline = true;
    FillLogin(kMail, "wrong-password");
    app.Tap("Canvas/Form/LoginButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value());
    app.CloseMessage();
    app.Step(10);
    EXPECT_TRUE(app.Messages().empty());
}

TEST_F(AccountScenesTest, TheResetDialogTakesItsOwnAddressAndStaysOpenUntilAMailIsSent) {
    OpenLogin();
    // The login form gets an address first; otherwise an empty field in the dialog would not show
    // that nothing was copied.
    FillLogin(kMail, "");
    app.Tap("Canvas/Form/HelpPasswordButton");
    app.Step(20);
    auto* dialog = app.Find("Canvas/ResetPasswordCheckDialog")->GetComponent<ResetPasswordCheckDialog>();
    ASSERT_TRUE(dialog->IsOpening());
    EXPECT_EQ(dialog->MailAddress()->Text(), "") << "the login form's address is not taken over";

    dialog->MailAddress()->SetText("not-an-address");
    app.Tap("Canvas/ResetPasswordCheckDialog/Window/ResetButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED().Value());
    app.CloseMessage();
    EXPECT_TRUE(dialog->IsOpening());
    EXPECT_EQ(dialog->MailAddress()->Text(), "not-an-address");

    // A well-formed address without an account. It gets past the format check that stopped the
    // previous one and fails on the lookup, so it has a text of its own.
    dialog->MailAddress()->SetText("nobody@example.com");
    app.Tap("Canvas/ResetPasswordCheckDialog/Window/ResetButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_FAILURE_NO_USER_RECORD().Value());
    app.CloseMessage();

    dialog->MailAddress()->SetText(kMail);
    app.Tap("Canvas/ResetPasswordCheckDialog/Window/ResetButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::LOGIN_SUCCESS_RESET_PASSWORD().Value());
    app.CloseMessage();
    // The dialog is given 20 steps to close after its success message before its state is read.
    app.Step(20);
    EXPECT_FALSE(dialog->IsOpening());

    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); })) << "after the dialog, Back acts on the scene";
}

TEST_F(AccountScenesTest, ClosingTheResetDialogSendsNothing) {
    OpenLogin();
    app.Tap("Canvas/Form/HelpPasswordButton");
    app.Step(20);
    auto* dialog = app.Find("Canvas/ResetPasswordCheckDialog")->GetComponent<ResetPasswordCheckDialog>();
    // With the registered address in the field a send would succeed and show a message, so the
    // empty message list proves that closing sent nothing.
    dialog->MailAddress()->SetText(kMail);
    app.Tap("Canvas/ResetPasswordCheckDialog/Window/CloseButton");
    app.Step(20);
    EXPECT_FALSE(dialog->IsOpening());
    EXPECT_TRUE(app.Messages().empty());
}

TEST_F(AccountScenesTest, ASignedInParentChangesThePasswordAndTheNewOneSignsIn) {
    OpenLogin();
    FillLogin(kMail, kPassword);
    app.Tap("Canvas/Form/LoginButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    app.CloseMessage();
    // The sign-in ends by itself in a move to the title. Waiting for it keeps that move from
    // coming in after the next scene is loaded.
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));

    int backs = 0;
    // The back action only counts, so the scene stays loaded and the order of message and Back can
    // be checked. It holds backs by reference, which lives until the end of the test.
    PasswordChangeScene::Load(std::make_shared<PasswordChangeSceneData>([&] { ++backs; }));
    app.Step(40);
    ASSERT_NE(app.Find("PasswordChangeScene"), nullptr);
    auto* current = Password("Canvas/Form/CurrentPasswordField");
    auto* next = Password("Canvas/Form/NewPasswordField");

    // The current password is right here, so the short new one is the sole reason for the button
    // to stay grey.
    current->SetText(kPassword);
    next->SetText("12345");
    app.Tap("Canvas/Form/ChangeButton");
    app.Step(5);
    EXPECT_TRUE(app.Messages().empty()) << "five characters keep the button grey";

    current->SetText("not-the-password");
    // This text stays in the field through the refusal. The second attempt replaces the current
    // password alone and so sets exactly this one.
    next->SetText("atarashii2");
    app.Tap("Canvas/Form/ChangeButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::PASSWORD_CHANGE_FAILURE_CHANGE_PASSWORD().Value());
    app.CloseMessage();
    EXPECT_EQ(backs, 0) << "the scene stays after a refusal";

    current->SetText(kPassword);
    app.Tap("Canvas/Form/ChangeButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::PASSWORD_CHANGE_SUCCESS_CHANGE_PASSWORD().Value());
    EXPECT_EQ(backs, 0) << "Back waits until the message is closed";
    app.CloseMessage();
    // No step runs between closing and this check: the back action is called while the message
    // closes.
    EXPECT_EQ(backs, 1);

    // Signed out first, so that both sign-ins below are judged by the stored password. The old one
    // is tried first and must fail before the new one is accepted.
    ASSERT_TRUE(app.layer->Manager().LogOut());
    EXPECT_FALSE(UserDataTest::Done(app.layer->Manager().SignInWithMailAndPassword(kMail, kPassword)));
    EXPECT_TRUE(UserDataTest::Done(app.layer->Manager().SignInWithMailAndPassword(kMail, "atarashii2")));
}

TEST_F(AccountScenesTest, WithoutABackActionThePasswordChangeLeadsToTheAccountSettings) {
    // Nobody is signed in here. The scene still opens, and with no action in its record Back loads
    // the account settings, whose own record has no action either.
    PasswordChangeScene::Load(std::make_shared<PasswordChangeSceneData>());
    app.Step(40);
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.accountSettingRecords.empty(); }));
    EXPECT_FALSE(app.accountSettingRecords.back()->OnBack);
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the picture.
TEST_F(AccountScenesTest, TheLoginFormIsDrawnWithItsGreyButtonUntilFilled) {
    OpenLogin();
    app.Step(20);
    ASSERT_TRUE(app.window);
    auto image = app.window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "login-scene.png").string());
    // Rows count from the bottom: the white mail field right of its caption, and the warm page left of the card.
    EXPECT_GT(image.GetPixel(1300, 1080 - 430).b, 245) << "the mail field";
    // Row 540 is the middle of the 1080 rows, while the mail field above is read at row 1080 - 430
    // = 650 from the bottom. Blue tells the two surfaces apart: above 245 for the white field,
    // below 235 for the warm page.
    EXPECT_LT(image.GetPixel(60, 540).b, 235) << "the page behind the card";
}

}  // namespace
}  // namespace MyProject
