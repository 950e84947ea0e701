// The account creation, the account settings (sign-out and deletion) and the mail change played through
// their scene files over the real account layer on local services.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/AccountCreateScene.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/AccountSettingScene.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/DeleteAccountCheckDialog.h"
#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/MailAddressChangeScene.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Base/Scripts/UserData/PlayTime/PlayTime.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using AppSceneTest::App;
using UserDataTest::Done;

constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "himitsu123";
// These prefixes end in a slash and are joined with a node name, as in "Canvas/Form/" +
// "MailField". They are wrapped in std::string at each use because two character pointers cannot
// be added.
constexpr const char* kForm = "Canvas/Form/";
constexpr const char* kPage = "Canvas/Page/";
constexpr const char* kComplete = "Canvas/CreateAccountCompleteDialog/";
constexpr const char* kCheck = "Canvas/DeleteAccountCheckDialog/";

// A signed-in anonymous account with one child, as the first-run setup leaves it.
class AccountSettingScenesTest : public ::testing::Test {
protected:
    // The account has no mail address at this point. Tests about an existing address call
    // RegisterMail() first, and those about creation start from this state.
    void SetUp() override {
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        accountId = UserDataManagerWrapper::GetUserId();
    }
    // Goes to the account layer directly, past the creation scene. The service writes its first
    // verification mail on registration, so a test that calls this starts with one mail in the
    // outbox.
    void RegisterMail() { ASSERT_TRUE(Done(app.layer->Manager().RegisterMailAndPassword(kMail, kPassword))); }
    // The verification mails written so far, oldest first.
    std::vector<fs::path> VerificationMails() const {
        std::vector<fs::path> mails;
        const fs::path outbox = app.layer->folder.Path() / "outbox";
        // The folder may not exist before the first mail, and the directory iterator throws on a
        // missing folder, so that case is answered with an empty list.
        if (!fs::exists(outbox)) return mails;
        for (const auto& e : fs::directory_iterator(outbox))
            if (e.path().filename().string().find("verify") != std::string::npos) mails.push_back(e.path());
        // A directory is listed in no fixed order. Sorting by path puts the newest mail last as
        // long as the file names sort by time, and the callers of back() count on that.
        std::sort(mails.begin(), mails.end());
        return mails;
    }
    // Returns the whole file as text; a file that cannot be opened gives an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Follows the link of the newest verification mail, as the parent would in the mail program.
    void FollowVerificationLink() {
        // At least one verification mail must exist, because back() on an empty list is undefined.
        const std::string body = Read(VerificationMails().back());
        // Adds the six characters of "token=" to land on the token itself. If the word starts at
        // 10, the token starts at 16, and a line end at 19 gives substr(16, 3). With no white
        // space after it the search returns npos, the length is huge and substr stops at the end
        // of the text.
        const size_t at = body.find("token=") + 6;
        Done(app.layer->auth->ApplyEmailVerificationAsync(body.substr(at, body.find_first_of("\r\n \t", at) - at)));
    }
    // The scene type is named by the caller and the record type follows from the argument. The
    // root node appears before the page is ready for taps, hence the 40 further steps once it is
    // found.
    template <class TScene, class TData>
    void Open(std::shared_ptr<TData> data, const char* root) {
        TScene::Load(std::move(data));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find(root) != nullptr; }));
        app.Step(40);
    }
    // The scene file is chosen before the load. Tests that merely arrive at the settings leave
    // this call out and read the visit from app.accountSettingRecords. An empty onBack leaves the
    // scene its default road back.
    void OpenSettings(std::function<void()> onBack = {}) {
        app.UseSceneFile("AccountSettingScene");
        Open<AccountSettingScene>(std::make_shared<AccountSettingSceneData>(std::move(onBack)), "AccountSettingScene");
    }
    MailAddressInputField* Mail(const std::string& path) { return app.Find(path)->GetComponent<MailAddressInputField>(); }
    PasswordInputField* Password(const std::string& path) { return app.Find(path)->GetComponent<PasswordInputField>(); }
    // Types into a field as the parent does: a tap gives it the focus, then the text arrives.
    void Type(const std::string& path, const std::string& text) {
        app.Tap(path);
        Platform::UITestInput::TypeText(text);
        app.Step(3);
    }
    // The open yes/no questions of the scene.
    std::vector<YesNoDialogInstance*> Questions() const {
        std::vector<YesNoDialogInstance*> out;
        // The search starts from every root of the active scene, so a question is found wherever
        // in the scene it was put.
        for (Platform::Node* root : app.engine->Scenes().GetActiveScene()->GetRootNodes())
            for (auto* dialog : root->GetComponentsInChildren<YesNoDialogInstance>(false)) out.push_back(dialog);
        return out;
    }
    // Expects exactly one open question and compares its text before tapping, so that a yes never
    // goes to a different question. The steps before let it open, and those after let the answer
    // take effect.
    void Answer(const Sorvel::TextId& question, bool yes) {
        app.Step(20);
        auto questions = Questions();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.back()->MessageText()->text(), question.Value());
        Platform::UITestInput::Tap((yes ? questions.back()->YesButton() : questions.back()->NoButton())->GetNode());
        app.Step(20);
    }
    // Returns the result instead of asserting it: an ASSERT in here would leave this helper only,
    // while the caller's ASSERT_TRUE ends the test.
    bool WaitForMessage() {
        return app.StepUntil([&] { return !app.Messages().empty(); });
    }
    // Saves what is in the back buffer at the time of the call, so the scene must already have
    // been stepped to the state to be kept.
    void Shot(const std::string& name) {
        ASSERT_TRUE(app.window);
        auto image = app.window->Device().ReadBackBuffer();
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / name).string());
    }

    App app;
    std::string childId;
    // Taken before any mail is registered. Finding the same id afterwards shows that registration
    // extended the account and did not make a second one.
    std::string accountId;
};

// --- account creation ---------------------------------------------------------------------------------

TEST_F(AccountSettingScenesTest, TheCreateButtonWaitsForAnAddressAndTwoPasswordsOfSixCharacters) {
    Open<AccountCreateScene>(std::make_shared<AccountCreateSceneData>(), "AccountCreateScene");
    struct Case {
        const char* mail;
        const char* password;
        const char* check;
        bool enabled;
    };
    // Either password being one character short holds the button back, whichever field it is in.
    // The last row is long enough in both but differs in the first letter, so the button works and
    // the comparison after the tap refuses it.
    for (const Case& c : {Case{"", kPassword, kPassword, false}, Case{kMail, "12345", "123456", false}, Case{kMail, "123456", "12345", false},
                          Case{kMail, "Himitsu123", "himitsu123", true}}) {
        Mail(std::string(kForm) + "MailField")->SetText(c.mail);
        Password(std::string(kForm) + "PasswordField")->SetText(c.password);
        Password(std::string(kForm) + "CheckPasswordField")->SetText(c.check);
        app.Step();
        app.Tap(std::string(kForm) + "CreateButton");
        app.Step(5);
        EXPECT_EQ(!app.Messages().empty(), c.enabled) << c.mail << " / " << c.password << " / " << c.check;
        if (!app.Messages().empty()) {
            EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_CREATE_MISMATCH_PASSWORD().Value()) << "a difference in case is a different password";
            // Closed within the case, so that a message seen in a later case can only come from
            // that case's tap.
            app.CloseMessage();
        }
    }
    EXPECT_FALSE(UserDataManagerWrapper::IsRegisteredMail()) << "a mismatch never reaches the service";
    EXPECT_EQ(Mail(std::string(kForm) + "MailField")->Text(), kMail);
    EXPECT_EQ(Password(std::string(kForm) + "CheckPasswordField")->Text(), "himitsu123");
}

TEST_F(AccountSettingScenesTest, ARegistrationShowsTheAddressCanSendAgainAndLeadsToTheSettings) {
    Open<AccountCreateScene>(std::make_shared<AccountCreateSceneData>(), "AccountCreateScene");
    Shot("account-create-scene.png");
    Type(std::string(kForm) + "MailField", kMail);
    Type(std::string(kForm) + "PasswordField", kPassword);
    Type(std::string(kForm) + "CheckPasswordField", kPassword);
    app.Tap(std::string(kForm) + "CreateButton");
    // Success opens the completion dialog and no message, so the wait is for its window.
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown(std::string(kComplete) + "Window"); }));
    app.Step(20);
    EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId) << "the same account, now with a mail address";
    EXPECT_EQ(UserDataManagerWrapper::GetUserMailAddress(), kMail);
    EXPECT_EQ(app.analytics->Count("register_mail"), 1);
    EXPECT_EQ(VerificationMails().size(), 1u) << "the service sends the first mail itself";
    const std::string message = app.Find(std::string(kComplete) + "Window/Message")->GetComponent<Platform::Text>()->text();
    EXPECT_NE(message.find(kMail), std::string::npos) << message;
    Shot("account-create-complete.png");

    app.Tap(std::string(kComplete) + "Window/SendButton");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION().Value());
    EXPECT_TRUE(app.Shown(std::string(kComplete) + "Window")) << "the completion stays under the send's message";
    app.CloseMessage();
    // One mail from the registration and one from the button.
    EXPECT_EQ(VerificationMails().size(), 2u);

    // Verifies the address behind the open dialog. The button is still there, but the same tap is
    // now refused.
    FollowVerificationLink();
    app.Tap(std::string(kComplete) + "Window/SendButton");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_FAILURE_SEMD_MAIL_VERIFICATION().Value()) << "a verified address gets no mail";
    app.CloseMessage();
    EXPECT_TRUE(app.accountSettingRecords.empty());

    // The completion window is still open here, so the key press is taken by the dialog.
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.StepUntil([&] { return !app.accountSettingRecords.empty(); })) << "Back ends the completion like OK";
    EXPECT_FALSE(app.accountSettingRecords.back()->OnBack) << "the settings' own Back then leads to the parent page";
}

TEST_F(AccountSettingScenesTest, ARefusedRegistrationShowsItsTextOnlineAndOnlyTheOfflineTextOffline) {
    RegisterMail();  // an account with an address already cannot register another
    Open<AccountCreateScene>(std::make_shared<AccountCreateSceneData>(), "AccountCreateScene");
    struct Case {
        bool offline;
        const Sorvel::TextId& text;
    };
    // The same input is refused both times and the connection alone decides the text. The online
    // case runs first, and its message is closed before the flag changes.
    for (const Case& c : {Case{false, TextIds::ACCOUNT_CREATE_FAILURE_ACCOUNT_CREATE()}, Case{true, TextIds::ERROR_OFFLINE_DIALOG_MESSAGE()}}) {
        app.isOffline = c.offline;
        Mail(std::string(kForm) + "MailField")->SetText("other@example.com");
        Password(std::string(kForm) + "PasswordField")->SetText(kPassword);
        Password(std::string(kForm) + "CheckPasswordField")->SetText(kPassword);
        app.Tap(std::string(kForm) + "CreateButton");
        ASSERT_TRUE(WaitForMessage());
        EXPECT_EQ(app.LastMessage(), c.text.Value()) << c.offline;
        app.CloseMessage();
        // Leaves time for a second message, such as the general refusal following the offline one.
        app.Step(10);
        EXPECT_TRUE(app.Messages().empty()) << "one message per refusal";
        EXPECT_EQ(Mail(std::string(kForm) + "MailField")->Text(), "other@example.com");
    }
    EXPECT_EQ(UserDataManagerWrapper::GetUserMailAddress(), kMail);
    // Zero although the account has an address: RegisterMail() bypasses the scene that reports the
    // event, and the refused attempts report nothing.
    EXPECT_EQ(app.analytics->Count("register_mail"), 0);
    EXPECT_FALSE(app.Shown(std::string(kComplete) + "Window"));
}

// Each scene's Back: the record's action, else its own default road.
TEST_F(AccountSettingScenesTest, BackRunsTheRecordsActionOrTakesTheDefaultRoad) {
    int backs = 0;
    Open<AccountCreateScene>(std::make_shared<AccountCreateSceneData>([&] { ++backs; }), "AccountCreateScene");
    app.Tap("Canvas/BackButton");
    // Checked straight after the tap with no wait, so the action runs within it. The empty
    // parentalRecords then show that the default road was not taken as well.
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(app.parentalRecords.empty());

    Open<AccountCreateScene>(std::make_shared<AccountCreateSceneData>(), "AccountCreateScene");
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.parentalRecords.empty(); }));
    EXPECT_FALSE(app.parentalRecords.back()->OnBack) << "the parent page with its default record";

    // The mail change starts from an existing address, so the account needs one before that scene
    // opens.
    RegisterMail();
    Open<MailAddressChangeScene>(std::make_shared<MailAddressChangeSceneData>(), "MailAddressChangeScene");
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.accountSettingRecords.empty(); }));
    EXPECT_FALSE(app.accountSettingRecords.back()->OnBack);

    OpenSettings();
    app.Tap("Canvas/BackButton");
    // Two records by now: one from the creation scene's default Back above and one from this tap.
    ASSERT_TRUE(app.StepUntil([&] { return app.parentalRecords.size() == 2; }));
}

// --- account settings ---------------------------------------------------------------------------------

TEST_F(AccountSettingScenesTest, ThePageShowsTheVerificationStateTheServiceReportsAtStart) {
    RegisterMail();
    struct Case {
        bool verified;
    };
    // The unverified round has to come first, because the link changes the account for the rest of
    // the test. The page is opened anew for each round and must show the state as it is then.
    for (const Case& c : {Case{false}, Case{true}}) {
        if (c.verified) FollowVerificationLink();  // verified in the mail since the last visit
        OpenSettings();
        EXPECT_EQ(app.Find(std::string(kPage) + "MailAddressText")->GetComponent<Platform::Text>()->text(), kMail);
        EXPECT_EQ(app.Shown(std::string(kPage) + "CheckIcon"), c.verified);
        EXPECT_EQ(app.Shown(std::string(kPage) + "UncheckIcon"), !c.verified);
        EXPECT_EQ(app.Shown(std::string(kPage) + "SendMailVerificationButton"), !c.verified);
        EXPECT_EQ(app.Shown(std::string(kPage) + "ChangeMailVerifiedButton"), c.verified);
        EXPECT_EQ(app.Shown(std::string(kPage) + "ChangeMailNotVerifiedButton"), !c.verified);
        EXPECT_TRUE(app.Shown(std::string(kPage) + "ChangePasswordButton"));
        if (!c.verified) {
            Shot("account-setting-scene.png");
            app.Tap(std::string(kPage) + "SendMailVerificationButton");
            ASSERT_TRUE(WaitForMessage());
            EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION().Value());
            app.CloseMessage();
            // The registration's mail plus the one just sent. The next round follows the link of
            // this second mail, the newest.
            EXPECT_EQ(VerificationMails().size(), 2u);
        }
    }
}

TEST_F(AccountSettingScenesTest, OfflineThePageStillOpens) {
    RegisterMail();
    // Set before the page opens, so that its question about the verification state at the start
    // goes unanswered. The address must still show, along with the unverified icon.
    app.isOffline = true;
    OpenSettings();
    EXPECT_EQ(app.Find(std::string(kPage) + "MailAddressText")->GetComponent<Platform::Text>()->text(), kMail);
    EXPECT_TRUE(app.Shown(std::string(kPage) + "UncheckIcon"));
    app.Tap("Canvas/BackButton");
    EXPECT_TRUE(app.StepUntil([&] { return !app.parentalRecords.empty(); })) << "Back works once the page has faded in";
}

TEST_F(AccountSettingScenesTest, TheChangeScenesComeBackHereAndBackStillLeadsToTheParentPage) {
    RegisterMail();
    int backs = 0;
    OpenSettings([&] { ++backs; });
    // Each round goes to a change scene and back by its Back button. The settings are loaded again
    // each time, so their own back action has to travel through the change scene's record to be
    // still there at the end.
    for (const char* button : {"ChangeMailNotVerifiedButton", "ChangePasswordButton"}) {
        app.Tap(std::string(kPage) + button);
        // Compared as std::string, since == on two character pointers would compare addresses and
        // not the text.
        const char* scene = std::string(button) == "ChangePasswordButton" ? "PasswordChangeScene" : "MailAddressChangeScene";
        ASSERT_TRUE(app.StepUntil([&] { return app.Find(scene) != nullptr; })) << button;
        app.Step(40);
        app.Tap("Canvas/BackButton");
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("AccountSettingScene") != nullptr; })) << button;
        app.Step(40);
    }
    EXPECT_EQ(backs, 0);
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(backs, 1) << "the first Back survives two visits to the change scenes";
}

TEST_F(AccountSettingScenesTest, SigningOutAsksFirstAndQuitsAfterTheMessage) {
    RegisterMail();
    OpenSettings();
    app.Tap(std::string(kPage) + "LogOutButton");
    // The first round answers no and must leave the account signed in; the second asks the same
    // question afresh and goes through with it.
    Answer(TextIds::ACCOUNT_SETTING_CHECK_LOG_OUT(), false);
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId) << "no changes nothing";

    app.Tap(std::string(kPage) + "LogOutButton");
    Answer(TextIds::ACCOUNT_SETTING_CHECK_LOG_OUT(), true);
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_SUCCESS_LOG_OUT().Value());
    // The sign-out is already done while its message is still open. Only quitting is left for the
    // close.
    EXPECT_EQ(UserDataManagerWrapper::GetUser(), nullptr);
    app.Step(30);
    EXPECT_FALSE(app.engine->QuitRequested()) << "the app waits until the message is closed";
    app.CloseMessage();
    EXPECT_TRUE(app.engine->QuitRequested());
    EXPECT_TRUE(Done(app.layer->Manager().SignInWithMailAndPassword(kMail, kPassword))) << "the account itself stays";
}

TEST_F(AccountSettingScenesTest, ARefusedSignOutShowsItsTextAndStays) {
    OpenSettings();
    // The page was opened with a user and does not know of this, so its own sign-out is the one
    // that gets refused.
    ASSERT_TRUE(app.layer->Manager().LogOut());  // signed out elsewhere meanwhile
    app.Tap(std::string(kPage) + "LogOutButton");
    Answer(TextIds::ACCOUNT_SETTING_CHECK_LOG_OUT(), true);
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_FAILURE_LOG_OUT().Value());
    app.CloseMessage();
    app.Step(20);
    EXPECT_FALSE(app.engine->QuitRequested());
    EXPECT_TRUE(Questions().empty()) << "the question goes with the run";
}

TEST_F(AccountSettingScenesTest, ARefusedDeletionClosesBothDialogsAndKeepsTheAccount) {
    RegisterMail();
    OpenSettings();
    // The dialog's component can be fetched while its window is hidden, and the pointer serves for
    // all the rounds below because the scene is never reloaded.
    auto* check = app.Find("Canvas/DeleteAccountCheckDialog")->GetComponent<DeleteAccountCheckDialog>();

    app.Tap(std::string(kPage) + "DeleteAccountButton");
    Answer(TextIds::ACCOUNT_SETTING_CHECK_DELETE_ACCOUNT(), false);
    EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window")) << "no: no password is asked";

    struct Case {
        bool offline;
        const Sorvel::TextId& text;
    };
    // The same wrong password is given in both rounds. Online it brings the deletion's own
    // refusal, offline the offline text alone, and after either one the page must be ready for
    // another try.
    for (const Case& c : {Case{false, TextIds::ACCOUNT_SETTING_FAILURE_DELETE_ACCOUNT()}, Case{true, TextIds::ERROR_OFFLINE_DIALOG_MESSAGE()}}) {
        app.isOffline = c.offline;
        app.Tap(std::string(kPage) + "DeleteAccountButton");
        Answer(TextIds::ACCOUNT_SETTING_CHECK_DELETE_ACCOUNT(), true);
        ASSERT_TRUE(app.Shown(std::string(kCheck) + "Window"));
        EXPECT_EQ(check->Password()->Text(), "") << "the field is empty every time";
        EXPECT_EQ(Questions().size(), 1u) << "the question stays under the password dialog";
        check->Password()->SetText("12345");
        app.Tap(std::string(kCheck) + "Window/DeleteButton");
        app.Step(5);
        EXPECT_TRUE(app.Messages().empty()) << "five characters keep the delete button grey";
        EXPECT_TRUE(app.Shown(std::string(kCheck) + "Window")) << "a tap on the grey button does not reach the backdrop";
        check->Password()->SetText("not-the-password");
        app.Tap(std::string(kCheck) + "Window/DeleteButton");
        ASSERT_TRUE(WaitForMessage());
        EXPECT_EQ(app.LastMessage(), c.text.Value());
        app.CloseMessage();
        // Time for both the password dialog and the question under it to close before they are
        // looked for.
        app.Step(30);
        EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window"));
        EXPECT_TRUE(Questions().empty());
        EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId);
    }
    // Back online, so that the cancel below cannot owe its result to a missing connection.
    app.isOffline = false;

    // Back while the password is asked cancels.
    app.Tap(std::string(kPage) + "DeleteAccountButton");
    Answer(TextIds::ACCOUNT_SETTING_CHECK_DELETE_ACCOUNT(), true);
    // The right password is in the field, so a deletion would succeed here. That the account is
    // still there is therefore due to the cancel.
    check->Password()->SetText(kPassword);
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(30);
    EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window"));
    EXPECT_TRUE(app.Messages().empty());
    EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId);
    EXPECT_FALSE(app.engine->QuitRequested());
    EXPECT_EQ(app.analytics->Count("delete_account"), 0);
}

TEST_F(AccountSettingScenesTest, ADeletionLeavesNothingOfTheAccountStoredAndQuits) {
    RegisterMail();
    auto child = app.layer->Child(childId);
    // Gives the child a stored record below its play document, so the deletion has nested data to
    // clear as well.
    Done(child->AddSelectionWorkPlayLog("w1", 1, WorkResult::AllCorrect, nullptr));
    // The child played on this device, so its clock is stored beside the documents.
    PlayTime clock(childId, 600, 300, app.layer->playTime.context);
    // The clock is built on the layer's own context, so starting it writes its key to the
    // preferences the deletion has to clean. The next line makes sure the key exists; otherwise
    // its absence at the end would prove nothing.
    clock.StartPlay(600, false);
    ASSERT_TRUE(app.layer->playTime.preferences.HasKey(clock.PreferencesKey()));
    // A second view on the store in the same folder. It reads the documents directly, so the
    // checks do not depend on the signed-in user, who is gone by the end.
    Platform::Cloud::DocumentDatabase db(UserDataTest::LocalStore::Open(app.layer->folder.Path()));
    auto exists = [&](const std::string& path) { return Done(db.Document(path).GetAsync()).Exists(); };
    // Starts with a slash so that a kind can be put in front: "play" + player gives
    // "play/v1/users/<account>/players/<child>".
    const std::string player = "/v1/users/" + accountId + "/players/" + childId;
    ASSERT_TRUE(exists("play" + player + "/selectionWorkRecords/w1"));

    OpenSettings();
    app.Tap(std::string(kPage) + "DeleteAccountButton");
    Answer(TextIds::ACCOUNT_SETTING_CHECK_DELETE_ACCOUNT(), true);
    Type(std::string(kCheck) + "Window/PasswordField", kPassword);
    app.Tap(std::string(kCheck) + "Window/DeleteButton");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_SUCCESS_DELETE_ACCOUNT().Value());
    app.Step(30);
    EXPECT_FALSE(app.engine->QuitRequested()) << "the app waits until the message is closed";
    app.CloseMessage();
    EXPECT_TRUE(app.engine->QuitRequested());
    // The event carries the account's id. It is compared with the id saved in SetUp(), because no
    // current user is left to ask.
    EXPECT_EQ(std::count(app.analytics->ids.begin(), app.analytics->ids.end(), "delete_account=" + accountId), 1);

    EXPECT_EQ(UserDataManagerWrapper::GetUser(), nullptr);
    // The four documents kept for the child, one per kind. The nested record is checked separately
    // below, as a missing parent document does not by itself mean that what lies under it is gone.
    for (const char* kind : {"preference", "state", "play", "achievement"}) EXPECT_FALSE(exists(kind + player)) << kind;
    EXPECT_FALSE(exists("play" + player + "/selectionWorkRecords/w1"));
    EXPECT_FALSE(exists("timestamp/v1/users/" + accountId));
    EXPECT_FALSE(app.layer->playTime.preferences.HasKey(clock.PreferencesKey())) << "the child's clock went with its data";
    EXPECT_FALSE(Done(app.layer->Manager().SignInWithMailAndPassword(kMail, kPassword))) << "the account is gone from the account store";
}

// --- mail change --------------------------------------------------------------------------------------

TEST_F(AccountSettingScenesTest, TheMailChangeNeedsThePasswordAndSendsTheNewAddressAVerificationMail) {
    RegisterMail();
    int backs = 0;
    Open<MailAddressChangeScene>(std::make_shared<MailAddressChangeSceneData>([&] { ++backs; }), "MailAddressChangeScene");
    EXPECT_EQ(app.Find(std::string(kForm) + "CurrentMailAddressText")->GetComponent<Platform::Text>()->text(), kMail);
    Shot("mail-address-change-scene.png");
    auto* mail = Mail(std::string(kForm) + "MailField");
    auto* password = Password(std::string(kForm) + "PasswordField");

    struct Case {
        const char* mail;
        const char* password;
    };
    // Each case breaks one condition and meets the other: no address with a good password, then a
    // good address with five characters.
    for (const Case& c : {Case{"", kPassword}, Case{"new@example.com", "12345"}}) {
        mail->SetText(c.mail);
        password->SetText(c.password);
        app.Tap(std::string(kForm) + "ChangeButton");
        app.Step(5);
        EXPECT_TRUE(app.Messages().empty()) << c.mail << " / " << c.password << ": the button stays grey";
    }

    mail->SetText("new@example.com");
    password->SetText("not-the-password");
    app.Tap(std::string(kForm) + "ChangeButton");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::MAIL_ADDRESS_CHANGE_FAILURE_CHANGE_MAIL().Value());
    app.CloseMessage();
    // A refusal leaves both texts in place, so the parent can correct the password alone, as the
    // next attempt does.
    EXPECT_EQ(mail->Text(), "new@example.com");
    EXPECT_EQ(password->Text(), "not-the-password");
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(UserDataManagerWrapper::GetUserMailAddress(), kMail);

    // The registration has already written a mail, so the check below compares with this count and
    // not with a fixed number.
    const size_t mailsBefore = VerificationMails().size();
    password->SetText(kPassword);
    app.Tap(std::string(kForm) + "ChangeButton");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(app.LastMessage(), TextIds::MAIL_ADDRESS_CHANGE_SUCCESS_CHANGE_MAIL().Value());
    EXPECT_EQ(backs, 0) << "Back waits until the message is closed";
    app.CloseMessage();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(UserDataManagerWrapper::GetUserMailAddress(), "new@example.com");
    // Fatal on a mismatch, because the next line reads the newest mail and must not look at the
    // one from the registration.
    ASSERT_EQ(VerificationMails().size(), mailsBefore + 1);
    EXPECT_NE(Read(VerificationMails().back()).find("new@example.com"), std::string::npos) << "the mail goes to the new address";
}

}  // namespace
}  // namespace MyProject
