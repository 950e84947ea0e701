/*
 * Drives the dialogs that pick which ordinary works and which theme works a child may play, from
 * opening through to a saved, refused or dismissed choice. The fixture builds the dialogs and a
 * signed-in child; a test runs an action, taps rows and presses Change. Results are then read from
 * the child in memory, from a fresh reload of the store and from the recorded analytics events.
 * The screen has to settle before these are read, because an action goes on after the call to Run
 * returns.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/WorkShowEasySettingActions.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Tests/Base/Scenes/Parent/PlayerDetailScene/DetailActionFixture.h"

namespace MyProject::PlayerDetail {
namespace {

using IntList = std::vector<int32_t>;

class EasyShowSettingTest : public Testing::DetailActionFixture {
protected:
    void SetUp() override {
        // The actions refer to their dialogs by node name, so "Works" and "Themes" in the JSON
        // must match the names in the list after it. "Messages" is not in that list because Build
        // adds that node itself.
        Build(R"({"type": "WorkShowEasySettingAction", "m_workShowEasySettingDialog": {"node": "Works", "component": "WorkShowEasySettingDialog"},
                  "m_dialogParent": {"node": "Messages", "component": "DialogParent"}},
                 {"type": "ThemeWorkShowEasySettingAction", "m_themeWorkShowEasySettingDialog": {"node": "Themes", "component": "ThemeWorkShowEasySettingDialog"},
                  "m_dialogParent": {"node": "Messages", "component": "DialogParent"}})",
              {{"Works", "UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog"}, {"Themes", "UI/PlayerDetail/ThemeWorkShowEasySettingDialog"}});
        // These lookups go through root, which is null until Build has run.
        works = Dialog<WorkShowEasySettingDialog>("Works");
        themes = Dialog<ThemeWorkShowEasySettingDialog>("Themes");
    }
    // The index is a position in the row, not a value: index 3 of "Levels" is level 4, while index
    // 0 of "Types" is type 0.
    template <class TArray>
    void TapRow(const char* dialog, const char* row, int index) {
        auto* array = root->Find(dialog)->Find(std::string("Window/") + row)->GetComponent<TArray>();
        screen.Tap((*array->Elements())[static_cast<size_t>(index)]->Button()->GetNode());
    }
    // Settling here lets the save finish, or a question or refusal appear, before the test looks
    // at the dialog.
    void Change(const char* dialog) {
        screen.Tap(root->Find(dialog)->Find("Window/ChangeButton"));
        screen.Settle();
    }
    bool Open(const char* dialog) const { return root->Find(dialog)->ActiveSelf(); }
    // The callback counts refreshes, so a test can tell a completed save (1) from a refused or
    // declined one (0).
    void RunWorks() {
        Get<WorkShowEasySettingAction>()->Run(child, [this] { ++refreshes; });
        screen.Settle();
    }

    WorkShowEasySettingDialog* works = nullptr;
    ThemeWorkShowEasySettingDialog* themes = nullptr;
};

// An unchanged save still goes all the way through: the callback runs and the dialog closes, and
// only the analytics event is left out.
TEST_F(EasyShowSettingTest, AChildWithNothingStoredStartsWithEverythingAndAnUnchangedSaveLogsNothing) {
    RunWorks();
    EXPECT_EQ(works->SelectedLevels().ToList(), (IntList{1, 2, 3, 4, 5}));
    EXPECT_EQ(works->SelectedTypes().Count(), 3);
    Change("Works");
    EXPECT_FALSE(Open("Works"));
    EXPECT_EQ(refreshes, 1) << "saved and refreshed";
    EXPECT_TRUE(analytics->events.empty()) << "nothing changed";
    EXPECT_EQ(Reloaded()->Preference().CanPlayWorkLevels(), (IntList{1, 2, 3, 4, 5}));
}

// Tapping level 1 off and on moves it behind the others, and index 3 then drops level 4. The
// selection is 2, 3, 5, 1 at that point, so saving has to sort it to 1, 2, 3, 5.
TEST_F(EasyShowSettingTest, TheSavedListsAreAscendingWhateverTheTapOrder) {
    RunWorks();
    TapRow<FilterWorkLevelButtonArray>("Works", "Levels", 0);
    TapRow<FilterWorkLevelButtonArray>("Works", "Levels", 0);  // 1 back, at the end
    TapRow<FilterWorkLevelButtonArray>("Works", "Levels", 3);
    TapRow<FilterWorkTypeButtonArray>("Works", "Types", 0);
    Change("Works");
    EXPECT_EQ(child->GetCanPlayWorkLevels(), (IntList{1, 2, 3, 5}));
    EXPECT_EQ(child->GetCanPlayWorkTypes(), (IntList{1, 2}));
    EXPECT_EQ(analytics->events, std::vector<std::string>{"change_can_play_work_levels_and_work_types"});
    EXPECT_EQ(Reloaded()->Preference().CanPlayWorkTypes(), (IntList{1, 2}));
}

// Storing a hidden work puts the child in the detail setting, which an easy save would replace. No
// leaves both the list and the dialog as they were. Yes removes the list, and that counts as a
// change even though levels and types stay the same.
TEST_F(EasyShowSettingTest, AHiddenWorkListAsksFirstAndYesReplacesItEvenUnchanged) {
    ASSERT_TRUE(UserDataTest::Done(child->SaveHideWorkIdsAsync(root->GetComponent<WorkShowEasySettingAction>(), {"w1"})));
    RunWorks();
    Change("Works");
    ASSERT_EQ(Questions().size(), 1u);
    screen.Tap(Questions().front()->NoButton()->GetNode());
    screen.Settle();
    EXPECT_TRUE(Open("Works")) << "No keeps the dialog";
    EXPECT_TRUE(child->IsWorkShowDetailSetting());
    EXPECT_EQ(refreshes, 0);

    Change("Works");
    ASSERT_EQ(Questions().size(), 1u);
    screen.Tap(Questions().front()->YesButton()->GetNode());
    screen.Settle();
    EXPECT_FALSE(Open("Works"));
    EXPECT_FALSE(child->IsWorkShowDetailSetting());
    // The list must be absent after the reload, not merely empty.
    EXPECT_FALSE(Reloaded()->Preference().HideWorkIds().has_value());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"change_can_play_work_levels_and_work_types"}) << "logged though unchanged";
}

// The message opens over the dialog, and closing the message is what closes the dialog. Level 5
// was tapped off, yet the child still holds all five levels because the commit failed.
TEST_F(EasyShowSettingTest, ARefusedSaveIsToldThenTheDialogCloses) {
    layer.documents->failCommits = true;
    RunWorks();
    TapRow<FilterWorkLevelButtonArray>("Works", "Levels", 4);
    Change("Works");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front()->MessageText()->text(), TextIds::PLAYER_DETAIL_FAILURE_WORK_SHOW_EASE_SETTING().Value());
    EXPECT_TRUE(Open("Works"));
    screen.Tap(Messages().front()->CloseButton()->GetNode());
    screen.Settle();
    EXPECT_FALSE(Open("Works"));
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(child->GetCanPlayWorkLevels(), (IntList{1, 2, 3, 4, 5})) << "the old value, in memory too";
}

// The theme action takes no refresh callback. The first run saves all four types unchanged; the
// second drops type 0, leaving 1, 2, 3. The final check expects exactly one event over both runs.
TEST_F(EasyShowSettingTest, ThemeWorksOfferFourTypesAndLogOnlyAChange) {
    Get<ThemeWorkShowEasySettingAction>()->Run(child);
    screen.Settle();
    EXPECT_EQ(themes->SelectedTypes().Count(), 4);
    Change("Themes");
    EXPECT_FALSE(Open("Themes"));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Reloaded()->Preference().CanPlayThemeWorkTypes(), (IntList{0, 1, 2, 3}));

    Get<ThemeWorkShowEasySettingAction>()->Run(child);
    screen.Settle();
    TapRow<FilterWorkTypeButtonArray>("Themes", "Types", 0);
    Change("Themes");
    EXPECT_EQ(child->GetCanPlayThemeWorkTypes(), (IntList{1, 2, 3}));
    EXPECT_EQ(analytics->events, std::vector<std::string>{"change_can_play_theme_work_levels_and_theme_work_types"});
}

// The commit count is taken after SetUp, so commits made while preparing the child do not matter.
// A level is tapped before Back to show that a pending choice is dropped.
TEST_F(EasyShowSettingTest, CloseAndBackCloseWithoutSaving) {
    const int commits = layer.documents->commits;
    RunWorks();
    TapRow<FilterWorkLevelButtonArray>("Works", "Levels", 2);
    screen.PressBack();
    screen.Settle();
    EXPECT_FALSE(Open("Works"));
    Get<ThemeWorkShowEasySettingAction>()->Run(child);
    screen.Settle();
    screen.TapBackdrop();
    screen.Settle();
    EXPECT_FALSE(Open("Themes"));
    EXPECT_EQ(layer.documents->commits, commits);
}

}  // namespace
}  // namespace MyProject::PlayerDetail
