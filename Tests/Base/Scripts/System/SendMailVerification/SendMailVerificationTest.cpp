// Asking for a new verification mail from a screen of the running app, over the real account layer and
// the dialogs the global instance hooks in.
#include "Base/Scripts/System/SendMailVerification/SendMailVerification.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Scenes/Parent/LoginScene/Scripts/LoginScene.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;

// A screen of the app to ask from: the login scene, with its own dialog parent.
struct Screen {
    // The 40 frames give the scene time to build its canvas and dialogs. Either pointer stays null
    // when its node or component is not found, so tests assert on them before use.
    explicit Screen(App& app) {
        LoginScene::Load(std::make_shared<LoginSceneData>());
        app.Step(40);
        Platform::Node* root = app.Find("LoginScene");
        owner = root ? root->GetComponent<LoginScene>() : nullptr;
        Platform::Node* canvas = app.Find("Canvas");
        parent = canvas ? canvas->GetComponentInChildren<DialogParent>() : nullptr;
    }
    Platform::Component* owner = nullptr;
    DialogParent* parent = nullptr;
};

// A fatal assertion ends only this helper, not the test that called it. Callers therefore wrap it
// in ASSERT_NO_FATAL_FAILURE to stop as well.
void SignIn(App& app, bool withMail) {
    app.layer->SignIn();
    if (withMail) {
        ASSERT_TRUE(UserDataTest::Done(app.layer->Manager().RegisterMailAndPassword("parent@example.com", "himitsu1")));
    }
}

TEST(SendMailVerification, TellsTheParentHowTheRequestWent) {
    struct Case {
        const char* name;
        bool withMail;
        bool offline;
        const Sorvel::TextId& expected;
    };
    for (const Case& c : {Case{"a mail waiting for its check", true, false, TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION()},
                          Case{"an account without a mail", false, false, TextIds::ACCOUNT_SETTING_FAILURE_SEMD_MAIL_VERIFICATION()},
                          Case{"a refusal while offline", false, true, TextIds::ERROR_OFFLINE_DIALOG_MESSAGE()}}) {
        SCOPED_TRACE(c.name);
        // A new app for each case keeps messages, sign-in and the offline switch from carrying
        // over.
        App app;
        ASSERT_NO_FATAL_FAILURE(SignIn(app, c.withMail));
        Screen screen(app);
        ASSERT_NE(screen.owner, nullptr);
        ASSERT_NE(screen.parent, nullptr);
        // Switched only after sign-in and scene load, so the mail request is the step that meets
        // the missing connection.
        app.isOffline = c.offline;
        SendMailVerification::Run(screen.owner, screen.parent);
        ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
        // Further frames give an unwanted second message time to appear before the count is
        // checked.
        app.Step(20);
        EXPECT_EQ(app.Messages().size(), 1u) << "one message, and offline not the refusal's text besides";
        EXPECT_EQ(app.LastMessage(), c.expected.Value());
        // The run is tracked by its owner and lasts beyond the server's answer, until the dialog
        // is closed.
        EXPECT_TRUE(SendMailVerification::IsRunning(screen.owner)) << "the run waits for the message to close";
        app.CloseMessage();
        EXPECT_FALSE(SendMailVerification::IsRunning(screen.owner));
    }
}

TEST(SendMailVerification, ASecondPressWhileASendRunsIsDroppedAndTheNextAfterItIsNot) {
    App app;
    ASSERT_NO_FATAL_FAILURE(SignIn(app, true));
    Screen screen(app);
    ASSERT_NE(screen.owner, nullptr);
    SendMailVerification::Run(screen.owner, screen.parent);
    // No frame has passed since the first press, so that run is still active and this one is
    // dropped, not queued: only one message shows up in the 30 extra frames.
    SendMailVerification::Run(screen.owner, screen.parent);
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    app.Step(30);
    EXPECT_EQ(app.Messages().size(), 1u);
    app.CloseMessage();
    ASSERT_TRUE(app.Messages().empty());
    // Closing the message ended the first run, so the same owner may start another, and it brings
    // its own message.
    SendMailVerification::Run(screen.owner, screen.parent);
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION().Value());
}

}  // namespace
}  // namespace MyProject
