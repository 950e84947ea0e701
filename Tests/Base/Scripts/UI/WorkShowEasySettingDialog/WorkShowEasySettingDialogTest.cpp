#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog.h"
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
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
        dialog->OnClickCloseButton = [this] { ++closes; };
        dialog->OnClickChangeButton = [this](const WorkShowEasySettingDialogResultData& r) { result.emplace(r); };
        root = node;
    }
    template <class TRow, class TArray>
    std::vector<TRow*> Rows(const char* path) {
        std::vector<TRow*> rows;
        for (const auto& e : *root->Find(path)->GetComponent<TArray>()->Elements()) rows.push_back(e.Get());
        return rows;
    }
    std::vector<FilterWorkLevelButton*> Levels() { return Rows<FilterWorkLevelButton, FilterWorkLevelButtonArray>("Window/Levels"); }
    std::vector<FilterWorkTypeButton*> Types() { return Rows<FilterWorkTypeButton, FilterWorkTypeButtonArray>("Window/Types"); }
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

TEST_F(WorkShowEasySettingDialogTest, AnEmptySelectionOpensWithEveryLevelAndEveryTypeChecked) {
    dialog->Open({}, {});
    engine->Step(30);
    ASSERT_EQ(Levels().size(), 5u);
    ASSERT_EQ(Types().size(), 3u);
    EXPECT_EQ(Checked(Levels()), 5);
    EXPECT_EQ(Checked(Types()), 3);
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorkShowEasySettingDialogTest, TheChangeButtonTakesTapsOnlyWithALevelAndATypeChosen) {
    dialog->Open({2}, {WorkType::KAZU});
    engine->Step(30);
    EXPECT_EQ(Checked(Levels()), 1);
    ASSERT_TRUE(Tap(Levels()[1]));
    EXPECT_EQ(dialog->SelectedLevels().Count(), 0);
    EXPECT_FALSE(TapChange()) << "no level left: greyed out";
    EXPECT_FALSE(result);
    ASSERT_TRUE(Tap(Levels()[3]));
    ASSERT_TRUE(Tap(Types()[1]));
    EXPECT_FALSE(TapChange()) << "no type left";
    ASSERT_TRUE(Tap(Types()[2]));
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{4}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{static_cast<int>(WorkType::CHIE)}));
}

TEST_F(WorkShowEasySettingDialogTest, TheResultIsAscendingWhateverOrderTheTogglesWereTapped) {
    dialog->Open({5, 1}, {WorkType::CHIE, WorkType::MOJI});
    engine->Step(30);
    ASSERT_TRUE(Tap(Levels()[2]));
    ASSERT_TRUE(Tap(Types()[1]));
    ASSERT_TRUE(TapChange());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WorkLevels, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(result->WorkTypes, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorkShowEasySettingDialogTest, TheBackdropAndTheBackKeyAskTheOpenerToCloseAndClosingReleasesTheKey) {
    const int before = AndroidBackKey::Count();
    dialog->Open({}, {});
    engine->Step(30);
    EXPECT_EQ(AndroidBackKey::Count(), before + 1) << "the close button takes the Back key while open";
    root->Find("Fade")->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(root->ActiveSelf()) << "the dialog never closes itself";
    auto closing = dialog->CloseAsync();
    ASSERT_TRUE(engine->RunUntil([&] { return closing.IsCompleted(); }, 120));
    EXPECT_EQ(AndroidBackKey::Count(), before) << "closing gives the Back key back";

    dialog->Open({}, {});
    engine->Step(30);
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    EXPECT_EQ(closes, 2) << "the Back key clicks the close button";
}

}  // namespace
}  // namespace MyProject
