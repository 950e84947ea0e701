/*
 * Checks the records behind the filter rows and then plays FilterDialog and EasySettingDialog
 * through simulated taps. A row's click changes the list it was built on, the dialog redraws from
 * that list, and Change ends the OpenAsync task with a copy of the choice. Dismissing ends the
 * same task successfully with a null result, so callers tell the two apart by the pointer and not
 * by the status. Both fixtures own a dialog screen that drives the frames, and they step it until
 * a task is done before reading its result.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/EasySettingDialog.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/FilterDialog.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButtonData.h"
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButtonData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RectTransform.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::WorkShowSetting {
namespace {

using Platform::TaskStatus;
using Levels = std::vector<int>;
using Types = std::vector<WorkType>;
using Shows = std::vector<ShowType>;

// The builders take the list by reference, so a click on a record edits the caller's list and
// fires its OnChange. The list keeps the order of the taps and not that of the levels: {4, 2}
// loses 2, gets it back at the end, then gains 1, which gives {4, 2, 1}.
TEST(WorkFilterRecords, EachBuilderGivesOneRecordPerValueBoundToItsList) {
    Sorvel::SelectableList<int> levels(Levels{4, 2});
    int changes = 0;
    levels.OnChange() = [&] { ++changes; };
    auto levelRecords = FilterWorkLevelButtonData::Create(levels, true);
    ASSERT_EQ(levelRecords.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(levelRecords[i].WorkLevel, static_cast<int>(i) + 1);
        // Level n sits at index n - 1, so the selected levels 2 and 4 are the records at 1 and 3,
        // whatever order the list holds them in.
        EXPECT_EQ(levelRecords[i].IsSelected, i == 1 || i == 3) << i;
        EXPECT_TRUE(levelRecords[i].IsFirst);
    }
    levelRecords[1].OnClick();  // 2 out
    levelRecords[1].OnClick();  // and back, at the end
    levelRecords[0].OnClick();
    EXPECT_EQ(levels.ToList(), (Levels{4, 2, 1}));
    EXPECT_EQ(changes, 3) << "one change per tap";

    Sorvel::SelectableList<WorkType> types(Types{WorkType::CHIE});
    auto typeRecords = FilterWorkTypeButtonData::CreateWorkType(types, false);
    ASSERT_EQ(typeRecords.size(), 3u);
    EXPECT_EQ(typeRecords[0].Name, "もじ");
    EXPECT_EQ(typeRecords[2].Index, 2);
    EXPECT_TRUE(typeRecords[2].IsSelected);
    EXPECT_FALSE(typeRecords[0].IsSelected);

    // The theme records start with そうごう, so CHIE is at index 3 here although it is at index 2
    // among the work types.
    Sorvel::SelectableList<ThemeWorkType> themes(std::vector<ThemeWorkType>{});
    auto themeRecords = FilterWorkTypeButtonData::CreateThemeWorkType(themes);
    ASSERT_EQ(themeRecords.size(), 4u);
    EXPECT_EQ(themeRecords[0].Name, "そうごう");
    EXPECT_EQ(themeRecords[3].Index, 3);
    for (const auto& r : themeRecords) EXPECT_FALSE(r.IsFirst);
    themeRecords[3].OnClick();
    EXPECT_EQ(themes.ToList(), std::vector<ThemeWorkType>{ThemeWorkType::CHIE});

    // The records run SHOW, then HIDE. Only HIDE is in the list, so only the second one starts
    // selected.
    Sorvel::SelectableList<ShowType> shows(Shows{ShowType::HIDE});
    auto showRecords = FilterShowTypeButtonData::Create(shows);
    ASSERT_EQ(showRecords.size(), 2u);
    EXPECT_EQ(showRecords[0].ShowType, ShowType::SHOW);
    EXPECT_FALSE(showRecords[0].IsSelected);
    EXPECT_TRUE(showRecords[1].IsSelected);
}

TEST(WorkFilterRecords, OnlyShownAndHiddenHaveALabel) {
    DialogTest::DialogScreen screen;  // the text table
    EXPECT_EQ(ShowTypeExtensionMethods::GetText(ShowType::SHOW), "表示する");
    EXPECT_EQ(ShowTypeExtensionMethods::GetText(ShowType::HIDE), "表示しない");
    // NONE is a declared value and 7 is not, yet both must throw instead of giving an empty label
    // that would show up as a blank row.
    EXPECT_THROW(ShowTypeExtensionMethods::GetText(ShowType::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ShowTypeExtensionMethods::GetText(static_cast<ShowType>(7)), Platform::ArgumentOutOfRangeException);
}

// TRow appears only in the return type, so callers have to name it, while TArray is deduced from
// the argument. The pointers are borrowed from the array, which is why the tests fetch the rows
// again instead of keeping them across redraws.
template <class TRow, class TArray>
std::vector<TRow*> RowsOf(TArray* array) {
    std::vector<TRow*> rows;
    for (const auto& e : *array->Elements()) rows.push_back(e.Get());
    return rows;
}

class FilterDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog = screen.Instantiate("UI/WorkShowSetting/FilterDialog")->GetComponent<FilterDialog>(); }
    std::vector<FilterWorkLevelButton*> LevelRows() { return RowsOf<FilterWorkLevelButton>(dialog->Levels()); }
    std::vector<FilterWorkTypeButton*> TypeRows() { return RowsOf<FilterWorkTypeButton>(dialog->Types()); }
    std::vector<FilterShowTypeButton*> ShowRows() { return RowsOf<FilterShowTypeButton>(dialog->ShowTypes()); }
    template <class TRow>
    void Tap(TRow* row) { screen.Tap(row->Button()->GetNode()); }
    // Taps Change and runs frames until the dialog's task ends. The status check is an EXPECT
    // because the ASSERT macros of GoogleTest can only be used in functions returning void.
    std::shared_ptr<const FilterDialogResultData> Change(Platform::Task<std::shared_ptr<const FilterDialogResultData>>& task) {
        screen.Tap(dialog->ChangeButton()->GetNode());
        screen.StepUntilDone(task);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        return task.GetResult();
    }
    // True needs the select button on and the unselect button off at the same time, so a state
    // with both active reads as false.
    bool AllSelectShown() const { return dialog->AllSelectButton()->GetNode()->ActiveSelf() && !dialog->AllUnselectButton()->GetNode()->ActiveSelf(); }

    DialogTest::DialogScreen screen;
    FilterDialog* dialog = nullptr;
};

TEST_F(FilterDialogTest, TheRowsShowTheGivenListsAndARecheckedRowMovesToTheEnd) {
    // Traced through the taps below: levels {1, 3} become {3} and then {3, 1}, types {KAZU} become
    // {KAZU, CHIE}, and show types {SHOW, HIDE} become {HIDE}.
    auto task = dialog->OpenAsync({1, 3}, {WorkType::KAZU}, {ShowType::SHOW, ShowType::HIDE});
    screen.Settle();
    ASSERT_EQ(LevelRows().size(), 5u);
    ASSERT_EQ(TypeRows().size(), 3u);
    ASSERT_EQ(ShowRows().size(), 2u);
    EXPECT_TRUE(LevelRows()[0]->IsChecked());
    EXPECT_FALSE(LevelRows()[1]->IsChecked());
    EXPECT_TRUE(TypeRows()[1]->IsChecked());
    EXPECT_FALSE(AllSelectShown());
    Tap(LevelRows()[0]);
    EXPECT_FALSE(LevelRows()[0]->IsChecked()) << "redrawn at once";
    Tap(LevelRows()[0]);
    Tap(ShowRows()[0]);
    Tap(TypeRows()[2]);
    // The result follows the order of tapping, so a caller that needs ascending levels has to sort
    // them. EasySettingDialog differs here and returns its levels ascending.
    auto result = Change(task);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (Levels{3, 1}));
    EXPECT_EQ(result->WorkTypes, (Types{WorkType::KAZU, WorkType::CHIE}));
    EXPECT_EQ(result->ShowTypes, Shows{ShowType::HIDE});
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf()) << "the caller closes it";
}

TEST_F(FilterDialogTest, UnselectAllEmptiesEveryListAndSelectAllRefillsThem) {
    auto task = dialog->OpenAsync({2}, {}, {ShowType::SHOW});
    screen.Settle();
    // The dialog opens with the unselect button even though just one level, no type and one show
    // type are chosen, so this first tap clears a partly filled state.
    screen.Tap(dialog->AllUnselectButton()->GetNode());
    EXPECT_TRUE(AllSelectShown());
    for (auto* row : LevelRows()) EXPECT_FALSE(row->IsChecked());
    screen.Tap(dialog->AllSelectButton()->GetNode());
    EXPECT_FALSE(AllSelectShown());
    for (auto* row : LevelRows()) EXPECT_TRUE(row->IsChecked());
    for (auto* row : ShowRows()) EXPECT_TRUE(row->IsChecked());
    // Clears once more so that Change is pressed with all three lists empty. An empty result is
    // still a non-null pointer, unlike a dismissal.
    screen.Tap(dialog->AllUnselectButton()->GetNode());
    auto result = Change(task);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->WorkLevels.empty());
    EXPECT_TRUE(result->WorkTypes.empty());
    EXPECT_TRUE(result->ShowTypes.empty()) << "Change is never disabled";
}

TEST_F(FilterDialogTest, TheAllButtonDoesNotFollowTapsOnSingleRows) {
    auto task = dialog->OpenAsync({1}, {WorkType::MOJI}, {ShowType::HIDE});
    screen.Settle();
    // Each list was opened with one entry, and these three taps remove exactly those: level 1,
    // MOJI and HIDE, the last being the second show row.
    Tap(LevelRows()[0]);
    Tap(TypeRows()[0]);
    Tap(ShowRows()[1]);
    EXPECT_FALSE(AllSelectShown()) << "every row unchecked by hand: still the unselect button";
    // With the lists already empty, the tap has nothing left to remove but must still swap the two
    // buttons.
    screen.Tap(dialog->AllUnselectButton()->GetNode());
    EXPECT_TRUE(AllSelectShown());
    auto result = Change(task);
    EXPECT_TRUE(result->WorkLevels.empty() && result->WorkTypes.empty() && result->ShowTypes.empty());
}

TEST_F(FilterDialogTest, DismissingGivesNothing) {
    struct Case {
        const char* what;
        std::function<void()> dismiss;
    };
    for (const Case& c : {Case{"backdrop", [&] { screen.TapBackdrop(); }}, Case{"close button", [&] { screen.Tap(dialog->Close()->GetNode()); }},
                          Case{"Back key", [&] { screen.PressBack(); }}}) {
        // The same dialog object is opened again for each way out, so a state left over from the
        // previous round would show up here.
        auto task = dialog->OpenAsync({1, 2, 3, 4, 5}, WorkTypeExtensionMethods::All(), ShowTypeExtensionMethods::All());
        screen.Settle();
        // Makes an edit before leaving, so the null result below also shows that a pending change
        // is dropped.
        Tap(LevelRows()[2]);
        c.dismiss();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded) << c.what;
        EXPECT_EQ(task.GetResult(), nullptr) << c.what;
        // Ending the task does not hide the dialog; the caller closes it. This has to finish
        // before the next round opens it again.
        auto close = dialog->CloseAsync();
        screen.StepUntilDone(close);
        EXPECT_FALSE(dialog->GetNode()->ActiveSelf()) << c.what;
    }
}

class EasySettingDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog = screen.Instantiate("UI/WorkShowSetting/EasySettingDialog")->GetComponent<EasySettingDialog>(); }
    std::vector<FilterWorkLevelToggle*> LevelRows() { return RowsOf<FilterWorkLevelToggle>(dialog->Levels()); }
    std::vector<FilterWorkTypeToggle*> TypeRows() { return RowsOf<FilterWorkTypeToggle>(dialog->Types()); }
    template <class TRow>
    void Tap(TRow* row) { screen.Tap(row->Button()->GetNode()); }
    // Reads the position of the toggle's first child, the moving handle. It stands at a positive x
    // when on and at the same distance on the negative side when off.
    static float HandleX(SlideToggle* toggle) {
        return toggle->GetNode()->GetChild(0)->GetComponent<Platform::RectTransform>()->anchoredPosition().x;
    }

    DialogTest::DialogScreen screen;
    EasySettingDialog* dialog = nullptr;
};

TEST_F(EasySettingDialogTest, ItStartsFullAndChangeNeedsALevelAndAType) {
    auto task = dialog->OpenAsync();
    screen.Settle();
    ASSERT_EQ(LevelRows().size(), 5u);
    ASSERT_EQ(TypeRows().size(), 3u);
    for (auto* row : LevelRows()) EXPECT_TRUE(row->Toggle()->Value());
    for (auto* row : LevelRows()) Tap(row);
    // Click reports whether the button accepted the press, so false here means Change is disabled.
    EXPECT_FALSE(dialog->ChangeButton()->Click()) << "no level left: greyed out";
    // Level 5 is switched on before level 2 on purpose: the result must still be {2, 5}. The types
    // are tapped in reverse for the same reason, CHIE before MOJI.
    Tap(LevelRows()[4]);
    Tap(LevelRows()[1]);
    for (auto* row : TypeRows()) Tap(row);
    EXPECT_FALSE(dialog->ChangeButton()->Click()) << "no type left";
    Tap(TypeRows()[2]);
    Tap(TypeRows()[0]);
    screen.Tap(dialog->ChangeButton()->GetNode());
    screen.StepUntilDone(task);
    auto result = task.GetResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (Levels{2, 5})) << "ascending";
    EXPECT_EQ(result->WorkTypes, (Types{WorkType::MOJI, WorkType::CHIE}));
}

TEST_F(EasySettingDialogTest, TheFirstDrawingSetsTheSwitchesAtOnceAndLaterOnesAnimate) {
    auto task = dialog->OpenAsync();
    SlideToggle* first = LevelRows()[0]->Toggle();
    // Read before any frame has been stepped, so a positive value can only come from a direct
    // placement and not from an animation.
    const float on = HandleX(first);
    EXPECT_GT(on, 0.0f) << "on at once, before a frame has run";
    screen.Settle();
    Tap(LevelRows()[0]);
    // The switch already counts as off, but the handle has not reached the mirrored position. With
    // on at 20, for example, it must still be to the right of -20 here and exactly there after
    // Settle.
    EXPECT_GT(HandleX(first), -on) << "still on its way";
    screen.Settle();
    EXPECT_FLOAT_EQ(HandleX(first), -on);
    EXPECT_FALSE(first->Value());
    // Dismisses the dialog so that the open task ends before the fixture is torn down.
    screen.TapBackdrop();
    screen.StepUntilDone(task);
    EXPECT_EQ(task.GetResult(), nullptr);
}

}  // namespace
}  // namespace MyProject::WorkShowSetting
