/*
 * Checks that the offline dialog lets an online caller continue without showing anything, and that
 * an offline one sees a message and gets true once it is closed. The result comes from an
 * asynchronous check, which a test either replaces, feeds with a held echo, or forces offline
 * through the reachability override. The dialog appears as a child of the dialog parent, so
 * counting that parent's children tells whether one was opened.
 */
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Platform/Net/Reachability.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

class OfflineDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        global = Node::Create("GlobalInstance", screen.canvas);
        global->AddComponent<Platform::RectTransform>();
        // The registered close dialog sits under the global node, not under the dialog parent, so
        // it does not add to Copies.
        CloseDialog::SetInstance(global, screen.Instantiate("UI/Dialog/CloseDialog", global)->GetComponent<CloseDialogInstance>());
    }
    int Copies() const { return screen.dialogParent->GetNode()->ChildCount(); }

    DialogTest::DialogScreen screen;
    Node* global = nullptr;
};

TEST_F(OfflineDialogTest, OnlineShowsNothingAndLetsTheCallerGoOn) {
    Platform::TaskCompletionSource<bool> check;
    // The lambda holds a copy of the completion source. Copies share one state, so setting the
    // result on the local below completes the task handed out here.
    OfflineDialog::OnIsOfflineAsync = [check] { return check.GetTask(); };
    auto task = OfflineDialog::OpenIfOfflineAsync(screen.dialogParent);
    screen.Step(3);
    EXPECT_FALSE(task.IsCompleted());  // waits for the check
    check.TrySetResult(false);
    // The task completes as soon as the check does, without another frame. ASSERT stops the test
    // before GetResult is called on an unfinished task.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(Copies(), 0);
}

// A host that answers once the test lets it.
struct HeldEcho final : PingUtils::IEcho {
    // Keeps a reference rather than a value, so the test can flip its flag later and the echo sees
    // it. The flag must outlive the echo.
    explicit HeldEcho(const bool& answered) : answered(answered) {}
    bool IsDone() const override { return answered; }
    int32_t TimeMilliseconds() const override { return 10; }
    const bool& answered;
};

TEST_F(OfflineDialogTest, TheDefaultCheckIsTheOnlineCheckWithTheConnectingIndicator) {
    bool answered = false;
    PingUtils::OnIsReachable = [] { return true; };
    // However many echoes the check starts, they all watch the same flag and stay unanswered until
    // the test sets it.
    PingUtils::OnStartEcho = [&answered](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> {
        return std::make_unique<HeldEcho>(answered);
    };
    auto task = OfflineDialog::OpenIfOfflineAsync(screen.dialogParent);
    screen.Step(3);
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_TRUE(ReferenceCounters::Network().IsReferenced()) << "the connecting indicator shows while the check runs";
    EXPECT_TRUE(TapBlocker::IsBlock());
    answered = true;
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(task.GetResult());
    // The indicator and the tap block are held by the running check, so both must be released when
    // it ends, or the screen would stay locked.
    EXPECT_FALSE(ReferenceCounters::Network().IsReferenced());
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(Copies(), 0);
}

TEST_F(OfflineDialogTest, OfflineShowsTheMessageAndReportsTrueOnceClosed) {
    // Without a link the default check answers offline at once.
    Platform::Net::SetInternetReachabilityOverride(Platform::Net::NetworkReachability::NotReachable);
    auto task = OfflineDialog::OpenIfOfflineAsync(screen.dialogParent);
    screen.Step();
    ASSERT_EQ(Copies(), 1);
    auto* dialog = screen.dialogParent->GetNode()->GetChild(0)->GetComponent<CloseDialogInstance>();
    EXPECT_EQ(dialog->MessageText()->text(), TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value());
    // Lets the dialog finish opening before the tap. The task is still pending afterwards because
    // it waits for the dialog to close, not for it to open.
    screen.Settle();
    EXPECT_FALSE(task.IsCompleted());
    screen.Tap(dialog->CloseButton()->GetNode());
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(task.GetResult());
}

}  // namespace
}  // namespace MyProject
