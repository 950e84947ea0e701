/*
 * Takes the close, child close and yes/no dialogs from opening through the answer to the removal
 * of the copy. Opening puts a copy of a registered hidden template under the dialog parent, where
 * Copy() and CopyOf() find it. The tests call Settle() before answering, because input during the
 * open animation does not close a dialog. OpenAsync closes the dialog itself before its task ends,
 * while Open returns a handle whose task ends at the answer and whose DisposeAsync does the
 * closing. A further Step() then lets the copy be destroyed.
 */
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogHandle.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/UI/EventInterfaces.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Counts the clicks a node receives, as a click sound beside the button would.
class ClickProbe final : public Platform::Component, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(Platform::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// The three common dialogs registered from their shipped templates, as the global instance does.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates hang under this node, so destroying it takes the registration away, which
        // the last test relies on.
        global = Node::Create("GlobalInstance", screen.canvas);
        global->AddComponent<Platform::RectTransform>();
        CloseDialog::SetInstance(global, screen.Instantiate("UI/Dialog/CloseDialog", global)->GetComponent<CloseDialogInstance>());
        // Shares the CloseDialogInstance type with CloseDialog but is registered separately, with
        // a template of its own.
        ChildCloseDialog::SetInstance(global,
                                      screen.Instantiate("UI/Dialog/ChildCloseDialog", global)->GetComponent<CloseDialogInstance>());
        YesNoDialog::SetInstance(global, screen.Instantiate("UI/Dialog/YesNoDialog", global)->GetComponent<YesNoDialogInstance>());
    }
    // The copies live under the dialog parent.
    int Copies() const { return screen.dialogParent->GetNode()->ChildCount(); }
    // Needs at least one copy; with several open it gives the first child.
    Node* Copy() const { return screen.dialogParent->GetNode()->GetChild(0); }
    template <class T>
    T* CopyOf() const {
        return Copy()->GetComponent<T>();
    }

    DialogTest::DialogScreen screen;
    Node* global = nullptr;
};

TEST_F(CommonDialogTest, RegisteredTemplatesStayHidden) {
    // A frame runs first, so a template that showed itself on its first update would be caught.
    screen.Step();
    for (Node* child : {CloseDialog::Instance()->GetNode(), ChildCloseDialog::Instance()->GetNode(), YesNoDialog::Instance()->GetNode()})
        EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST_F(CommonDialogTest, CloseDialogShowsTheMessageAndGoesAfterTheCloseButton) {
    auto task = CloseDialog::OpenAsync("こんにちは", screen.dialogParent);
    // The copy exists as soon as OpenAsync returns, so its text can be checked before a frame
    // runs.
    ASSERT_EQ(Copies(), 1);
    auto* dialog = CopyOf<CloseDialogInstance>();
    EXPECT_EQ(dialog->MessageText()->text(), "こんにちは");
    EXPECT_TRUE(Copy()->ActiveSelf());

    // A tap inside the open animation is dropped.
    screen.Tap(dialog->CloseButton()->GetNode());
    screen.Settle();
    EXPECT_FALSE(task.IsCompleted());

    screen.Tap(dialog->CloseButton()->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock());  // the close animation runs
    screen.StepUntilDone(task);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    // The task can end before the copy is gone, so a frame is allowed for the destruction before
    // counting.
    screen.Step();
    EXPECT_EQ(Copies(), 0);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(CommonDialogTest, CloseDialogAnswersTheBackdropAndTheBackKey) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        auto task = CloseDialog::OpenAsync("message", screen.dialogParent);
        screen.PressBack();  // during the open: the Back key waits
        screen.Settle();
        // Checked after the animation has ended, so an early press must not be stored up and close
        // the dialog later.
        EXPECT_FALSE(task.IsCompleted());
        if (byBackKey) screen.PressBack();
        else screen.TapBackdrop();
        screen.StepUntilDone(task);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        screen.Step();
        EXPECT_EQ(Copies(), 0);
    }
}

TEST_F(CommonDialogTest, YesNoDialogGivesTheAnswerOfEachWayOut) {
    enum class Way { Yes, No, Backdrop, BackKey };
    struct Case {
        Way way;
        bool expected;
    };
    // Leaving without choosing counts as no: the backdrop and the Back key both give false, and
    // the yes button alone gives true.
    for (const Case c : {Case{Way::Yes, true}, Case{Way::No, false}, Case{Way::Backdrop, false}, Case{Way::BackKey, false}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        auto task = YesNoDialog::OpenAsync("けしますか？", screen.dialogParent);
        auto* dialog = CopyOf<YesNoDialogInstance>();
        EXPECT_EQ(dialog->MessageText()->text(), "けしますか？");
        screen.Settle();
        // Added before the answer so that it hears the same click as the no button. The backdrop
        // also answers false but does not click that button, so its count stays 0.
        auto* probe = dialog->NoButton()->GetNode()->AddComponent<ClickProbe>();
        switch (c.way) {
            case Way::Yes: screen.Tap(dialog->YesButton()->GetNode()); break;
            case Way::No: screen.Tap(dialog->NoButton()->GetNode()); break;
            case Way::Backdrop: screen.TapBackdrop(); break;
            case Way::BackKey: screen.PressBack(); break;
        }
        // The Back key is a real click of the no button: other handlers on it hear it too.
        EXPECT_EQ(probe->clicks, c.way == Way::No || c.way == Way::BackKey ? 1 : 0);
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(task.GetResult(), c.expected);
        screen.Step();
        EXPECT_EQ(Copies(), 0);
    }
}

TEST_F(CommonDialogTest, FirstAnswerWinsAndLaterTapsAreIgnored) {
    auto handle = YesNoDialog::Open("どちら？", screen.dialogParent);
    auto* dialog = handle->Dialog();
    screen.Settle();
    screen.Tap(dialog->YesButton()->GetNode());
    // The dialog is still on screen at this point, so the first answer has to hold against a real
    // second tap and stay true.
    screen.Tap(dialog->NoButton()->GetNode());
    // Asked for after the taps, which shows that the handle keeps the answer for a caller who
    // starts waiting late.
    auto answer = handle->Task();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    // Answered, the handle form stays on screen until disposed.
    screen.Settle();
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf());
    auto dispose = handle->DisposeAsync();
    screen.StepUntilDone(dispose);
    screen.Step();
    EXPECT_EQ(Copies(), 0);
    // Disposing again, the dialog gone: nothing, no failure.
    auto again = handle->DisposeAsync();
    EXPECT_EQ(again.Status(), TaskStatus::Succeeded);
}

TEST_F(CommonDialogTest, CloseHandleEndsAtTheAnswerAndClosesOnDispose) {
    auto handle = CloseDialog::Open("保存しました", screen.dialogParent);
    // Taken before the tap here, so the same task is seen going from waiting to completed.
    auto answered = handle->Task();
    screen.Settle();
    EXPECT_FALSE(answered.IsCompleted());
    screen.Tap(handle->Dialog()->CloseButton()->GetNode());
    EXPECT_TRUE(answered.IsCompleted());
    // Leaves time for a close animation, so a dialog that closed itself at the answer would be
    // caught by the two checks below.
    screen.Settle();
    EXPECT_EQ(Copies(), 1);
    EXPECT_TRUE(Copy()->ActiveSelf());
    auto dispose = handle->DisposeAsync();
    screen.StepUntilDone(dispose);
    screen.Step();
    EXPECT_EQ(Copies(), 0);
}

TEST_F(CommonDialogTest, TextIdFormsShowTheResolvedText) {
    auto task = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::ERROR_OFFLINE_DIALOG_MESSAGE(), screen.dialogParent);
    EXPECT_EQ(CopyOf<CloseDialogInstance>()->MessageText()->text(), TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value());
    // Guards the check above: if the id resolved to nothing but its own key, both sides could show
    // that key and still match.
    EXPECT_NE(TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value(), "ERROR.OFFLINE_DIALOG_MESSAGE");
}

TEST_F(CommonDialogTest, ChildCloseDialogShowsReadingAidsOnlyWhenAsked) {
    for (bool isRuby : {false, true}) {
        SCOPED_TRACE(isRuby);
        auto task = ChildCloseDialog::OpenAsync("カードを えらんでね", isRuby, screen.dialogParent);
        auto* dialog = CopyOf<CloseDialogInstance>();
        const std::string shown = dialog->MessageText()->text();
        if (isRuby) EXPECT_NE(shown, "カードを えらんでね");  // readings written over the katakana
        else EXPECT_EQ(shown, "カードを えらんでね");
        screen.Settle();
        screen.Tap(dialog->CloseButton()->GetNode());
        screen.StepUntilDone(task);
        // Lets the old copy go, since CopyOf reads the first child and would otherwise find the
        // previous round's dialog.
        screen.Step();
    }
}

TEST_F(CommonDialogTest, ACopyThatGoesWithItsScreenCancelsTheWaitingCaller) {
    auto closeTask = CloseDialog::OpenAsync("a", screen.dialogParent);
    // Two copies now hang under the same parent, so one destruction has to release both waiting
    // callers.
    auto yesNoTask = YesNoDialog::OpenAsync("b", screen.dialogParent);
    screen.Settle();
    Platform::Destroy(screen.dialogParent->GetNode());
    screen.Step(2);
    EXPECT_EQ(closeTask.Status(), TaskStatus::Canceled);
    EXPECT_EQ(yesNoTask.Status(), TaskStatus::Canceled);
    // No button was tapped to close either dialog, so taps must be free again on this path as
    // well.
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(CommonDialogTest, OpeningWithoutARegisteredTemplateFails) {
    Platform::Destroy(global);
    screen.Step();
    EXPECT_EQ(CloseDialog::Instance(), nullptr);
    auto task = CloseDialog::OpenAsync("x", screen.dialogParent);
    // OpenAsync reports the absent template through its task, and the exception comes out at
    // GetResult; Open throws from the call itself, before there is a handle.
    EXPECT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_THROW(task.GetResult(), Platform::ArgumentNullException);
    EXPECT_THROW(YesNoDialog::Open("x", screen.dialogParent), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace MyProject
