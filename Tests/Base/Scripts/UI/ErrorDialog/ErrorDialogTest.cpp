/*
 * Drives the error dialog through its static entry points against a live instance made from a
 * template. SetUp registers that instance under a global node, an open call hands back a task, and
 * the screen object supplies the steps, taps and back presses that let the task end. The tests
 * cover closing by button, the variant that stays shown, the second entry through
 * GlobalErrorDialog, and the loss of the instance before and during a report.
 */
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

constexpr const char* kMessage = "問題が発生しました。\nタイトルに戻ります。\n<size=0%> </size>\nお問い合わせください。";

// The live error dialog under a global-instance node, registered as at start-up.
class ErrorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        global = Node::Create("GlobalInstance");
        Node* node = Platform::Instantiate(*DialogTest::DialogScreen::Template("UI/Dialog/ErrorDialog"), global);
        dialog = node->GetComponent<ErrorDialogInstance>();
        ErrorDialog::SetInstance(global, dialog);
    }
    bool Shown() const { return dialog->GetNode()->ActiveSelf(); }

    DialogTest::DialogScreen screen;
    Node* global = nullptr;
    ErrorDialogInstance* dialog = nullptr;
};

TEST_F(ErrorDialogTest, ShowsTheRichMessageAndAnswersOnlyTheCloseButton) {
    EXPECT_FALSE(Shown());
    auto task = ErrorDialog::OpenAsync(kMessage);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog->MessageText()->text(), kMessage);
    EXPECT_TRUE(dialog->MessageText()->richText());
    screen.Settle();
    // No back key entry is counted while the dialog is up, and neither the backdrop tap nor the
    // back press below may complete the task.
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    screen.TapBackdrop();
    screen.PressBack();
    screen.Settle();
    EXPECT_FALSE(task.IsCompleted());

    screen.Tap(dialog->CloseButton()->GetNode());
    // The tap alone need not finish the task, so steps run until it is done. The ASSERT then ends
    // the test before GetResult is asked of a task that did not succeed.
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(task.GetResult());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(TapBlocker::IsBlock());

    // The same dialog serves the next report.
    auto next = ErrorDialog::OpenAsync("通信に失敗しました。");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog->MessageText()->text(), "通信に失敗しました。");
}

TEST_F(ErrorDialogTest, WithoutCloseStaysShownAfterTheCloseButton) {
    auto task = ErrorDialog::OpenWithoutCloseAsync("アカウントが退会済みです。");
    screen.Settle();
    screen.Tap(dialog->CloseButton()->GetNode());
    // Checked straight after the tap. The Settle that follows gives a closing dialog time to
    // vanish, so Shown() afterwards proves that no close was started.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    screen.Settle();
    EXPECT_TRUE(Shown());
}

TEST_F(ErrorDialogTest, TheErrorManagersEntryReachesTheSameDialog) {
    auto task = GlobalErrorDialog::OpenAsync(kMessage);
    EXPECT_TRUE(Shown());
    screen.Settle();
    screen.Tap(dialog->CloseButton()->GetNode());
    screen.StepUntilDone(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

TEST_F(ErrorDialogTest, NothingShowsWithoutALiveInstance) {
    // The dialog hangs under this node and goes with it.
    Platform::Destroy(global);
    screen.Step();
    auto task = ErrorDialog::OpenAsync(kMessage);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(GlobalErrorDialog::Instance(), nullptr);
    auto withoutClose = ErrorDialog::OpenWithoutCloseAsync(kMessage);
    // Without an instance the two entries differ: OpenAsync completes with false, while this one
    // faults, so its caller has to expect a failure.
    EXPECT_EQ(withoutClose.Status(), TaskStatus::Faulted);
}

TEST_F(ErrorDialogTest, AnEngineFailureWhileShowingReportsFalse) {
    auto task = ErrorDialog::OpenAsync(kMessage);
    screen.Settle();
    // The dialog destroyed under the open report: the wait ends as cancelled, reported as not shown.
    Platform::Destroy(dialog->GetNode());
    screen.Step(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

}  // namespace
}  // namespace MyProject
