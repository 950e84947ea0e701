/*
 * Drives the title selection dialog from opening to its result, with taps and the back key sent
 * through a test screen. OpenAsync returns a task that stays open while the dialog is up; a test
 * lets the opening settle, chooses buttons, decides or closes, and steps until the task ends.
 * Deciding returns the selected row, while closing returns null. Buttons and master rows share one
 * index, and rows are compared by address.
 */
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include <gtest/gtest.h>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::TaskStatus;

class TitleSelectDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = screen.Instantiate("UI/TitleSelectDialog/TitleSelectDialog")->GetComponent<TitleSelectDialog>();
        // The tests use rows 0 to 3, so a smaller table would be read past its end.
        ASSERT_GE(PlayerTitleMasterTable::All().size(), 4u);
    }
    // Reads the list afresh on each call, because the dialog can rebuild its buttons between two
    // choices.
    std::vector<TitleButton*> Buttons() const {
        std::vector<TitleButton*> list;
        for (const auto& e : *dialog->Buttons()->Elements()) list.push_back(e.Get());
        return list;
    }
    // Points into the table itself rather than at a copy, so a result can be compared by address.
    const PlayerTitleMaster* Row(int i) const { return &PlayerTitleMasterTable::All()[static_cast<size_t>(i)]; }
    void Choose(int i) { screen.Tap(Buttons()[static_cast<size_t>(i)]->GetNode()); }
    int SelectedLooks() const {
        int n = 0;
        // The bool adds 0 or 1, so the sum shows when an old mark was left on beside the new one.
        for (TitleButton* b : Buttons()) n += b->IsSelectedLook();
        return n;
    }

    DialogTest::DialogScreen screen;
    TitleSelectDialog* dialog = nullptr;
};

TEST_F(TitleSelectDialogTest, DecidingAtOnceReturnsTheOldTitleRow) {
    auto task = dialog->OpenAsync("はなこ", Row(2));
    screen.Settle();
    const auto buttons = Buttons();
    // Stops on a mismatch, since the loop below uses one index for both the buttons and the rows.
    ASSERT_EQ(buttons.size(), PlayerTitleMasterTable::All().size());
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->Label(), "はなこ" + PlayerTitleMasterTable::All()[i].DisplayName());
    EXPECT_TRUE(buttons[2]->IsSelectedLook());
    EXPECT_EQ(SelectedLooks(), 1);
    screen.Tap(dialog->DecideButton()->GetNode());
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.GetResult(), Row(2));
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
}

TEST_F(TitleSelectDialogTest, TheMarkFollowsTheChoiceAndTheLastChoiceIsDecided) {
    auto task = dialog->OpenAsync("たろう", Row(3));
    screen.Settle();
    // The dialog opens on row 3, so 1 and then 2 are both real changes and the earlier mark has to
    // go out each time.
    for (int i : {1, 2}) {
        Choose(i);
        EXPECT_TRUE(Buttons()[static_cast<size_t>(i)]->IsSelectedLook());
        EXPECT_EQ(SelectedLooks(), 1);
    }
    const int rebuilds = dialog->RebuildCount();
    Choose(2);  // the chosen one again: no change, no rebuild
    EXPECT_EQ(dialog->RebuildCount(), rebuilds);
    screen.Tap(dialog->DecideButton()->GetNode());
    screen.StepUntilDone(task);
    EXPECT_EQ(task.GetResult(), Row(2));
}

TEST_F(TitleSelectDialogTest, ClosingWithoutDecidingReturnsNothing) {
    enum class Way { CloseButton, Backdrop, BackKey };
    // One dialog object is opened three times, so each way of closing must also leave it fit to
    // open again.
    for (Way way : {Way::CloseButton, Way::Backdrop, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto task = dialog->OpenAsync("じろう", Row(0));
        screen.Settle();
        // Moves the choice away from the old row. A close that returned the selection would give
        // row 1 instead of null.
        Choose(1);
        if (way == Way::CloseButton) screen.Tap(dialog->Close()->GetNode());
        else if (way == Way::Backdrop) screen.TapBackdrop();
        else screen.PressBack();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(task.GetResult(), nullptr);
        // Closing must remove the back key handler that belongs to the dialog, or handlers would
        // pile up over the rounds.
        EXPECT_EQ(AndroidBackKey::Count(), 0);
    }
}

TEST_F(TitleSelectDialogTest, AnEmptyNameShowsTheBareTitles) {
    // With no old row nothing is marked, and deciding without a choice gives null, the same result
    // as closing.
    auto task = dialog->OpenAsync("", nullptr);
    screen.Settle();
    EXPECT_EQ(SelectedLooks(), 0);
    EXPECT_EQ(Buttons()[1]->Label(), Row(1)->DisplayName());
    screen.Tap(dialog->DecideButton()->GetNode());
    screen.StepUntilDone(task);
    EXPECT_EQ(task.GetResult(), nullptr);
}

}  // namespace
}  // namespace MyProject
