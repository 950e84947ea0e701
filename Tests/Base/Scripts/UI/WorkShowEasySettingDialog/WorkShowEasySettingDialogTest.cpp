/*
 * Drives the dialog that chooses work levels and types, and checks its toggles, its result and its
 * handling of the Back key. The fixture plays the opener: it instantiates the template, counts
 * close requests and stores the data handed over by the change button. Tests call Open with a
 * starting selection, step 30 frames, then click toggles and buttons directly. The dialog reports
 * a close request but leaves the closing to its opener, so a test that wants it closed calls
 * CloseAsync. One test also opens the themes' dialog to check the layout of the labels in both.
 */
#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog.h"
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/ThemeWorkShowEasySettingDialog.h"
#include "Platform/Text/TextBase.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

class WorkShowEasySettingDialogTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        // The type icons are pictures the build renders.
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node* node = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog"), canvas);
        dialog = node->GetComponent<WorkShowEasySettingDialog>();
        // Both callbacks write to the fixture. The close callback only counts and does not close
        // the dialog.
        dialog->OnClickCloseButton = [this] { ++closes; };
        // Copies the data, so it can be read after the callback returns. The optional stays empty
        // until a change click is accepted, which the tests use to tell a refused click from an
        // accepted one.
        dialog->OnClickChangeButton = [this](const WorkShowEasySettingDialogResultData& r) { result.emplace(r); };
        root = node;
    }
    // Collects the toggles from the array component at the path, in array order. Position 0 is
    // level 1 in Levels() and type value 0 in Types().
    template <class TRow, class TArray>
    std::vector<TRow*> Rows(const char* path) {
        std::vector<TRow*> rows;
        for (const auto& e : *root->Find(path)->GetComponent<TArray>()->Elements()) rows.push_back(e.Get());
        return rows;
    }
    std::vector<FilterWorkLevelButton*> Levels() { return Rows<FilterWorkLevelButton, FilterWorkLevelButtonArray>("Window/Levels"); }
    std::vector<FilterWorkTypeButton*> Types() { return Rows<FilterWorkTypeButton, FilterWorkTypeButtonArray>("Window/Types"); }
    // Returns whether the button accepted the click. An accepted click flips the toggle, so
    // tapping a checked one clears it.
    template <class TRow>
    static bool Tap(TRow* toggle) { return toggle->Button()->Click(); }
    bool TapChange() { return root->Find("Window/ChangeButton")->GetComponent<ButtonEvent>()->Click(); }
    template <class TRow>
    static int Checked(const std::vector<TRow*>& toggles) {
        int n = 0;
        for (auto* t : toggles) n += t->IsChecked();
        return n;
    }

    Platform::Node* root = nullptr;
    WorkShowEasySettingDialog* dialog = nullptr;
    int closes = 0;
    std::optional<WorkShowEasySettingDialogResultData> result;
};

// Every level and type label of the works' and the themes' dialogs stands on one line inside its chip,
// clear of its icon:
// a word is never broken (らいお / ん, そうご / う); a long one is drawn smaller.
TEST_F(WorkShowEasySettingDialogTest, EveryChipLabelStaysOnOneLineInsideItsChip) {
    Platform::Node* themes = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/PlayerDetail/ThemeWorkShowEasySettingDialog"), canvas);
    dialog->Open({}, {});
    themes->GetComponent<PlayerDetail::ThemeWorkShowEasySettingDialog>()->Open({}, {});
    engine->Step(30);
    int labels = 0;
    for (Platform::Node* shown : {root, themes}) {
        SCOPED_TRACE(shown->Name());
        std::vector<Platform::Node*> chips;
        // Only active chips are gathered, so hidden children of a row are neither measured nor
        // counted.
        for (const char* row : {"Window/Levels", "Window/Types"})
            for (int i = 0; i < shown->Find(row)->ChildCount(); ++i)
                if (Platform::Node* chip = shown->Find(row)->GetChild(i); chip->ActiveInHierarchy()) chips.push_back(chip);
        for (Platform::Node* chip : chips) {
            Platform::Node* label = chip->Find("Label");
            ASSERT_NE(label, nullptr) << chip->Name();
            auto* text = label->GetComponent<Platform::TextBase>();
            // Brings the text layout up to date before the line count and the glyph box are read
            // from it.
            text->ForceMeshUpdate();
            if (text->text().empty()) continue;
            const TestSupport::ScreenBox box = TestSupport::GlyphBox(label);
            EXPECT_EQ(text->textInfo().lineCount, 1) << text->text();
            EXPECT_TRUE(TestSupport::BoxOf(chip).Holds(box)) << text->text() << " " << box << " leaves its chip " << TestSupport::BoxOf(chip);
            // The label's box is grown by 2 before the test, so a label that nearly touches its
            // icon fails too.
            EXPECT_FALSE(TestSupport::BoxOf(chip->Find("Icon")).Overlaps(box.Grown(2))) << text->text() << " " << box << " touches its icon";
            ++labels;
        }
    }
    // At least 17 labels must have been measured. Without this, the test would pass even if the
    // rows were empty or their labels blank.
    EXPECT_GE(labels, 5 + 3 + 5 + 4);
}

TEST_F(WorkShowEasySettingDialogTest, AnEmptySelectionOpensWithEveryLevelAndEveryTypeChecked) {
    dialog->Open({}, {});
    engine->Step(30);
    ASSERT_EQ(Levels().size(), 5u);
    ASSERT_EQ(Types().size(), 3u);
    EXPECT_EQ(Checked(Levels()), 5);
    EXPECT_EQ(Checked(Types()), 3);
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    // Opening with nothing selected means no restriction, and the result spells that out as the
    // full lists rather than returning empty ones.
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorkShowEasySettingDialogTest, TheChangeButtonTakesTapsOnlyWithALevelAndATypeChosen) {
    dialog->Open({2}, {WorkType::KAZU});
    engine->Step(30);
    EXPECT_EQ(Checked(Levels()), 1);
    // Index 1 is level 2, the one level chosen, so this tap clears it and leaves none.
    ASSERT_TRUE(Tap(Levels()[1]));
    EXPECT_EQ(dialog->SelectedLevels().Count(), 0);
    EXPECT_FALSE(TapChange()) << "no level left: greyed out";
    EXPECT_FALSE(result);
    ASSERT_TRUE(Tap(Levels()[3]));
    // Level 4 is now chosen, but this tap clears KAZU, the one type chosen. A level alone does not
    // enable the button.
    ASSERT_TRUE(Tap(Types()[1]));
    EXPECT_FALSE(TapChange()) << "no type left";
    // Choosing CHIE makes both sets non-empty again, so the result is level 4 with CHIE.
    ASSERT_TRUE(Tap(Types()[2]));
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{4}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{static_cast<int>(WorkType::CHIE)}));
}

TEST_F(WorkShowEasySettingDialogTest, TheResultIsAscendingWhateverOrderTheTogglesWereTapped) {
    dialog->Open({5, 1}, {WorkType::CHIE, WorkType::MOJI});
    engine->Step(30);
    // Adds level 3 to 5 and 1. In the order of choosing, the result would be 5, 1, 3; it must come
    // out as 1, 3, 5. The types are likewise given out of order.
    ASSERT_TRUE(Tap(Levels()[2]));
    ASSERT_TRUE(Tap(Types()[1]));
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorkShowEasySettingDialogTest, TheBackdropAndTheBackKeyAskTheOpenerToCloseAndClosingReleasesTheKey) {
    // Counts are compared with this starting value, so the test does not depend on the number of
    // keys already held.
    const int before = AndroidBackKey::Count();
    dialog->Open({}, {});
    engine->Step(30);
    EXPECT_EQ(AndroidBackKey::Count(), before + 1) << "the close button takes the Back key while open";
    root->Find("Fade")->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(root->ActiveSelf()) << "the dialog never closes itself";
    // The test now does the opener's part. The key is checked after the task completes, as closing
    // takes frames.
    auto closing = dialog->CloseAsync();
    ASSERT_TRUE(engine->RunUntil([&] { return closing.IsCompleted(); }, 120));
    EXPECT_EQ(AndroidBackKey::Count(), before) << "closing gives the Back key back";

    dialog->Open({}, {});
    engine->Step(30);
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    // The count runs on from the backdrop click: 1 before, 2 now.
    EXPECT_EQ(closes, 2) << "the Back key clicks the close button";
}

}  // namespace
}  // namespace MyProject
