/*
 * Checks the dialogs for the daily play count, the rest time and the time limit of one play, first
 * alone and then behind the actions that save their result. A dialog's OpenAsync yields a row of
 * its master table, or null when there is nothing to save, and leaves closing to the caller. The
 * action compares and saves that row, logs it, calls the refresh callback and only then closes the
 * dialog. The second half therefore looks at the child in memory, the reloaded store, the
 * analytics and the order of these steps.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/ChangeLimitActions.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeChoiceDialog.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Tests/Base/Scenes/Parent/PlayerDetailScene/DetailActionFixture.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::PlayerDetail {
namespace {

using Platform::TaskStatus;

// The list keeps the order of the dialog's elements, so an index here is also the position of the
// choice on screen. The pointers are borrowed from the dialog.
template <class TDialog>
std::vector<TimeButton*> ButtonsOf(TDialog* dialog) {
    std::vector<TimeButton*> list;
    for (const auto& e : *dialog->Buttons()->Elements()) list.push_back(e.Get());
    return list;
}

// What the buttons show: the number, or "unlimited"; a star marks the highlighted one.
template <class TDialog>
std::vector<std::string> Shown(TDialog* dialog) {
    std::vector<std::string> shown;
    for (TimeButton* b : ButtonsOf(dialog)) shown.push_back((b->IsUnlimitedLook() ? std::string("unlimited") : b->NumberText()) + (b->IsSelectedLook() ? "*" : ""));
    return shown;
}

// Works without an account or an action, so the task returned by OpenAsync can be examined
// directly.
class TimeChoiceDialogTest : public ::testing::Test {
protected:
    template <class TDialog>
    TDialog* Open(const std::string& name) {
        return screen.Instantiate("UI/PlayerDetail/" + name)->template GetComponent<TDialog>();
    }
    DialogTest::DialogScreen screen;
};

// All three dialogs are open together, and each must highlight its own row. Value 0 finds the
// unlimited row of the time limit, hence "unlimited*" at the end of that list.
TEST_F(TimeChoiceDialogTest, EachDialogOffersItsTableInOrderWithTheCurrentRowHighlighted) {
    auto* count = Open<PlayCountLimitDialog>("PlayCountLimitDialog");
    auto countTask = count->OpenAsync(PlayCountLimitMasterTable::FindByValue(20));
    auto* rest = Open<RestTimeDialog>("RestTimeDialog");
    auto restTask = rest->OpenAsync(PlayerRestTimeMasterTable::FindByValue(5));
    auto* once = Open<TimeLimitOnceDialog>("TimeLimitOnceDialog");
    auto onceTask = once->OpenAsync(PlayerTimeLimitOnceMasterTable::FindByValue(0));
    screen.Settle();
    EXPECT_EQ(Shown(count), (std::vector<std::string>{"10", "15", "20*", "25", "30", "unlimited"}));
    EXPECT_EQ(Shown(rest), (std::vector<std::string>{"1", "3", "5*", "10"})) << "no unlimited rest";
    EXPECT_EQ(Shown(once), (std::vector<std::string>{"10", "15", "30", "45", "60", "unlimited*"}));
}

// Starts on 15 and taps 45, 10 and unlimited in turn. Tapping only moves the highlight; the task
// stays pending until Change is pressed.
TEST_F(TimeChoiceDialogTest, TheHighlightFollowsTapsAndChangeGivesTheLastOne) {
    auto* dialog = Open<TimeLimitOnceDialog>("TimeLimitOnceDialog");
    auto task = dialog->OpenAsync(PlayerTimeLimitOnceMasterTable::FindByValue(15));
    screen.Settle();
    for (int i : {3, 0, 5}) {
        screen.Tap(ButtonsOf(dialog)[static_cast<size_t>(i)]->GetNode());
        EXPECT_TRUE(ButtonsOf(dialog)[static_cast<size_t>(i)]->IsSelectedLook()) << i;
    }
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"10", "15", "30", "45", "60", "unlimited*"}));
    EXPECT_FALSE(task.IsCompleted());
    screen.Tap(dialog->ChangeButton()->GetNode());
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    // Compares addresses, not values: the result points into the static table, where index 5 is
    // the unlimited row.
    EXPECT_EQ(task.GetResult(), &PlayerTimeLimitOnceMasterTable::All()[5]) << "the table's own row";
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf()) << "the dialog waits for its caller to close it";
}

// The second OpenAsync reuses the same dialog without closing it, so it also shows that the
// earlier highlight on 25 is cleared when no row is given.
TEST_F(TimeChoiceDialogTest, ChangeWithoutATapGivesTheOldRowAndAnUnknownValueHighlightsNothing) {
    auto* dialog = Open<PlayCountLimitDialog>("PlayCountLimitDialog");
    auto kept = dialog->OpenAsync(PlayCountLimitMasterTable::FindByValue(25));
    screen.Settle();
    screen.Tap(dialog->ChangeButton()->GetNode());
    screen.StepUntilDone(kept);
    EXPECT_EQ(kept.GetResult(), PlayCountLimitMasterTable::FindByValue(25));

    // A stored value of no row: nothing is highlighted and Change gives nothing to save.
    auto unknown = dialog->OpenAsync(nullptr);
    screen.Settle();
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"10", "15", "20", "25", "30", "unlimited"}));
    screen.Tap(dialog->ChangeButton()->GetNode());
    screen.StepUntilDone(unknown);
    EXPECT_EQ(unknown.GetResult(), nullptr);
}

// Each way out completes the task successfully with null, the same result as Change with no row
// highlighted. A caller needs just one null check to know that there is nothing to save.
TEST_F(TimeChoiceDialogTest, TheBackdropTheCloseButtonAndBackCloseWithNothing) {
    auto* dialog = Open<RestTimeDialog>("RestTimeDialog");
    struct Case {
        const char* what;
        std::function<void()> dismiss;
    };
    for (const Case& c : {Case{"backdrop", [&] { screen.TapBackdrop(); }}, Case{"close button", [&] { screen.Tap(dialog->Close()->GetNode()); }},
                          Case{"Back key", [&] { screen.PressBack(); }}}) {
        auto task = dialog->OpenAsync(PlayerRestTimeMasterTable::FindByValue(3));
        screen.Settle();
        // Picks 10 minutes first, so a null result proves that the dismissal discards a pending
        // choice.
        screen.Tap(ButtonsOf(dialog)[3]->GetNode());
        c.dismiss();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded) << c.what;
        EXPECT_EQ(task.GetResult(), nullptr) << c.what;
        // A dismissal ends the task but closing is a separate step, done here so that the next
        // case starts from a closed dialog.
        auto close = dialog->CloseAsync();
        screen.StepUntilDone(close);
    }
}

class ChangeLimitActionTest : public Testing::DetailActionFixture {
protected:
    void SetUp() override {
        // The component names in the JSON carry a "PlayerDetail" prefix that the C++ class names
        // passed to Dialog do not. The node names "Count", "Rest" and "Once" must match the list
        // below.
        Build(R"({"type": "ChangePlayCountLimitAction", "m_playCountLimitDialog": {"node": "Count", "component": "PlayerDetailPlayCountLimitDialog"},
                  "m_dialogParent": {"node": "Messages", "component": "DialogParent"}},
                 {"type": "ChangeRestTimeAction", "m_restTimeDialog": {"node": "Rest", "component": "PlayerDetailRestTimeDialog"},
                  "m_dialogParent": {"node": "Messages", "component": "DialogParent"}},
                 {"type": "ChangeTimeLimitOnceAction", "m_timeLimitOnceDialog": {"node": "Once", "component": "PlayerDetailTimeLimitOnceDialog"},
                  "m_dialogParent": {"node": "Messages", "component": "DialogParent"}})",
              {{"Count", "UI/PlayerDetail/PlayCountLimitDialog"}, {"Rest", "UI/PlayerDetail/RestTimeDialog"}, {"Once", "UI/PlayerDetail/TimeLimitOnceDialog"}});
    }
    // Call this after Run. The first settle lets the dialog finish opening before a button is
    // tapped, and the last one lets the save and the closing, or a refusal message, play out.
    template <class TDialog>
    void Choose(TDialog* dialog, int index) {
        screen.Settle();
        screen.Tap(ButtonsOf(dialog)[static_cast<size_t>(index)]->GetNode());
        screen.Tap(dialog->ChangeButton()->GetNode());
        screen.Settle();
    }
};

// Recording the dialog's state inside the callback fixes the order: a single true means the
// refresh ran exactly once, while the dialog was still open. The other two actions use the plain
// counter, so it ends at 2, not 3.
TEST_F(ChangeLimitActionTest, ANewChoiceIsSavedLoggedAndRefreshedBeforeTheDialogCloses) {
    std::vector<bool> openAtRefresh;
    auto* once = Dialog<TimeLimitOnceDialog>("Once");
    Get<ChangeTimeLimitOnceAction>()->Run(child, [&] { openAtRefresh.push_back(once->GetNode()->ActiveSelf()); });
    Choose(once, 5);  // unlimited
    EXPECT_EQ(openAtRefresh, std::vector<bool>{true});
    EXPECT_FALSE(once->GetNode()->ActiveSelf());
    // Unlimited is stored as 0 minutes, so code that reads the limit has to treat 0 as no limit
    // and not as no time.
    EXPECT_EQ(child->TimeLimitOnceMinutes(), 0);
    EXPECT_TRUE(child->IsTimeLimitOnceUnlimited());

    Get<ChangeRestTimeAction>()->Run(child, [&] { ++refreshes; });
    Choose(Dialog<RestTimeDialog>("Rest"), 0);
    Get<ChangePlayCountLimitAction>()->Run(child, [&] { ++refreshes; });
    Choose(Dialog<PlayCountLimitDialog>("Count"), 0);
    EXPECT_EQ(refreshes, 2);

    // The events carry the new value and appear in the order the actions ran.
    EXPECT_EQ(analytics->ids, (std::vector<std::string>{"change_time_limit=0", "change_rest_time=1", "change_play_count_limit=10"}));
    // Reading the store again shows that the values were really written and not just set on the
    // child in memory.
    auto stored = Reloaded();
    EXPECT_EQ(stored->Preference().TimeLimitOnce(), 0);
    EXPECT_EQ(stored->Preference().RestTime(), 1);
    EXPECT_EQ(stored->Preference().PlayCountLimit(), 10);
}

// Covers both ways to end without a save: Change on the row already stored, and Back after tapping
// 10 minutes. Neither may commit, refresh or log.
TEST_F(ChangeLimitActionTest, TheSameChoiceOrADismissSavesNothing) {
    auto* rest = Dialog<RestTimeDialog>("Rest");
    // Taken after SetUp, so that only commits made by the actions below would raise it.
    const int commits = layer.documents->commits;
    Get<ChangeRestTimeAction>()->Run(child, [&] { ++refreshes; });
    screen.Settle();
    screen.Tap(rest->ChangeButton()->GetNode());  // the current 5 minutes
    screen.Settle();
    EXPECT_FALSE(rest->GetNode()->ActiveSelf());

    Get<ChangeRestTimeAction>()->Run(child, [&] { ++refreshes; });
    screen.Settle();
    screen.Tap(ButtonsOf(rest)[3]->GetNode());
    screen.PressBack();
    screen.Settle();
    EXPECT_FALSE(rest->GetNode()->ActiveSelf());

    EXPECT_EQ(layer.documents->commits, commits);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(child->RestTimeMinutes(), 5);
}

// The child starts at 0, unlimited, and index 1 asks for 15. With commits failing, the value stays
// 0 and the dialog remains open until the message over it is closed.
TEST_F(ChangeLimitActionTest, ARefusedSaveIsToldKeepsTheOldValueAndClosesTheDialogAfterTheMessage) {
    layer.documents->failCommits = true;
    auto* count = Dialog<PlayCountLimitDialog>("Count");
    Get<ChangePlayCountLimitAction>()->Run(child, [&] { ++refreshes; });
    Choose(count, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front()->MessageText()->text(), TextIds::PLAYER_DETAIL_FAILURE_CHANGE_PLAY_COUNT_LIMIT().Value());
    EXPECT_TRUE(count->GetNode()->ActiveSelf()) << "the choice stays under the message";
    screen.Tap(Messages().front()->CloseButton()->GetNode());
    screen.Settle();
    EXPECT_FALSE(count->GetNode()->ActiveSelf());
    EXPECT_EQ(child->PlayCountLimit(), 0) << "the page and the menus keep reading the stored value";
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(analytics->events.empty());

    // Once commits work again, the same action and dialog can be reused: the earlier refusal must
    // leave nothing behind that blocks a second run.
    layer.documents->failCommits = false;
    Get<ChangePlayCountLimitAction>()->Run(child, [&] { ++refreshes; });
    Choose(count, 1);
    EXPECT_EQ(Reloaded()->Preference().PlayCountLimit(), 15) << "the parent can try again";
}

}  // namespace
}  // namespace MyProject::PlayerDetail
