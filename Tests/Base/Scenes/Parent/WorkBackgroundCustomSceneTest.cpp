// The work background choice played through its scene file over the real account layer.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/UI/WorkBackgroundCell.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/WorkBackgroundCustomScene.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scenes/Parent/CustomSceneSteps.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using UserDataTest::Done;
using WorkBackgroundCustom::WorkBackgroundCell;
using WorkBackgroundCustom::WorkBackgroundCustomScene;

// A signed-in account with one child and the background scene's file.
class WorkBackgroundCustomSceneTest : public ::testing::Test {
protected:
    // The child's id is kept because Stored looks up the preference by it and the detail page test
    // compares against it.
    void SetUp() override {
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        app.UseSceneFile("WorkBackgroundCustomScene");
    }
    // With `withBack` the scene gets an action that counts its calls in `backs`; without it the
    // action is empty and the scene has to choose where Back leads.
    void Open(bool withBack = true) {
        // The lambda is wrapped in std::function explicitly because a bare lambda and nullptr have
        // no common type for the conditional operator.
        WorkBackgroundCustomScene::Load(std::make_shared<WorkBackgroundCustomSceneData>(nullptr, withBack ? std::function<void()>([this] { ++backs; }) : nullptr));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkBackgroundCustomScene") != nullptr; }));
        app.Step(60);
        scene = app.Find("WorkBackgroundCustomScene")->GetComponent<WorkBackgroundCustomScene>();
        ASSERT_NE(scene, nullptr);
    }
    // An empty optional means that no choice was ever saved, which is different from a saved list
    // with no ids in it.
    std::optional<std::vector<int32_t>> Stored() { return app.StoredPreference(childId).workBackgroundIds; }
    WorkBackgroundCell* CellOf(int id) { return CustomSceneTest::BackgroundCellOf(app, id); }
    void TapCell(int id) { CustomSceneTest::TapBackgroundCell(app, id); }
    // The Back button's sound tells whether leaving would save: the tests expect OK for a changed,
    // non-empty choice and CANCEL for an unchanged or empty one.
    ButtonSeType BackSound() { return app.Find("Canvas/BackButton")->GetComponent<BackButton>()->SeType(); }
    // The extra steps give the save, and the action or message that follows it, time to happen
    // before a test checks the outcome.
    void PressBack() {
        app.Tap("Canvas/BackButton");
        app.Step(10);
    }

    App app;
    std::string childId;
    WorkBackgroundCustomScene* scene = nullptr;
    int backs = 0;
};

TEST_F(WorkBackgroundCustomSceneTest, WithNothingStoredEveryWorkBackgroundIsChosenAndBackSavesNothing) {
    Open();
    const std::vector<int>& defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundIds();
    ASSERT_FALSE(defaults.empty());
    // Compared as lists, so the order must match the master table's as well as the ids.
    EXPECT_EQ(scene->SelectedWorkBackgroundIds(), defaults);
    // The next test cuts its expected list straight out of the defaults, and that list is
    // ascending only if this holds.
    ASSERT_TRUE(std::is_sorted(defaults.begin(), defaults.end())) << "the shipped defaults are ascending";
    for (int id : defaults) {
        ASSERT_NE(CellOf(id), nullptr) << id;
        EXPECT_TRUE(CellOf(id)->IsSelectedLook()) << id;
    }
    PressBack();
    EXPECT_EQ(backs, 1);
    // Neither an event nor a stored list may appear, so a child who keeps the defaults stays
    // without a preference of their own.
    EXPECT_EQ(app.analytics->Count("change_work_background_ids"), 0);
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(WorkBackgroundCustomSceneTest, AChangedChoiceIsStoredAscendingAndTheNextWorkDrawsFromIt) {
    Open();
    const std::vector<int> defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundIds();
    // The taps below use index 2, so at least three defaults are needed.
    ASSERT_GE(defaults.size(), 3u);
    // Taken off in reverse and one put back: the working list is out of order.
    TapCell(defaults[2]);
    TapCell(defaults[0]);
    TapCell(defaults[2]);
    EXPECT_FALSE(CellOf(defaults[0])->IsSelectedLook());
    EXPECT_TRUE(CellOf(defaults[2])->IsSelectedLook());
    EXPECT_EQ(BackSound(), ButtonSeType::OK);
    // With defaults 1, 2, 3, 4 the taps remove 3, remove 1 and add 3 again, leaving the working
    // list 2, 4, 3. The stored list has to be 2, 3, 4, which is the defaults without their first
    // id.
    std::vector<int> expected(defaults.begin() + 1, defaults.end());
    ASSERT_EQ(scene->SelectedWorkBackgroundIds().back(), defaults[2]);
    // One draw before the save fills the bag from the old choice. The check that follows proves
    // there is something in it, or finding it empty after the save would mean nothing.
    WorkBackgroundTemplatePathManager::Get(*Done(UserDataManagerWrapper::GetFirstPlayer(scene)));
    ASSERT_FALSE(WorkBackgroundTemplatePathManager::Remaining().empty());
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(app.analytics->Count("change_work_background_ids"), 1);
    EXPECT_EQ(Stored(), std::vector<int32_t>(expected.begin(), expected.end()));
    EXPECT_TRUE(WorkBackgroundTemplatePathManager::Remaining().empty()) << "the bag filled before is emptied";
    // This draw comes after the save, so the bag has to be filled again from the new choice, which
    // lacks the removed background.
    const std::string next = WorkBackgroundTemplatePathManager::Get(*Done(UserDataManagerWrapper::GetFirstPlayer(scene)));
    // Get returns a template path and not an id, so the removed id's row is looked up to have a
    // path to compare with.
    const auto removed = std::find_if(WorkBackgroundMasterTable::All().begin(), WorkBackgroundMasterTable::All().end(),
                                       [&](const WorkBackgroundMaster& row) { return row.WorkBackgroundId() == defaults[0]; });
    EXPECT_NE(next, removed->TemplatePath());
}

TEST_F(WorkBackgroundCustomSceneTest, RemovedAndAddedAgainIsNoChange) {
    Open();
    const int id = WorkBackgroundMasterTable::DefaultWorkBackgroundIds().front();
    TapCell(id);
    TapCell(id);
    // The id moves from the front to the end, as 1, 2, 3 becomes 2, 3, 1. The scene must still see
    // no change, so its comparison cannot depend on order.
    EXPECT_EQ(scene->SelectedWorkBackgroundIds().back(), id) << "added at the end";
    EXPECT_EQ(BackSound(), ButtonSeType::CANCEL);
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(WorkBackgroundCustomSceneTest, NothingChosenGreysTheChangeButtonAndBackWarnsAndStays) {
    Open();
    // Loops over the master table's defaults and not the scene's own list, which shrinks with each
    // tap.
    for (int id : WorkBackgroundMasterTable::DefaultWorkBackgroundIds()) TapCell(id);
    ASSERT_TRUE(scene->SelectedWorkBackgroundIds().empty());
    auto* change = app.Find("Canvas/ChangeButton")->GetComponent<Platform::UI::Image>();
    // An image that is no raycast target receives no taps, so the change button is out of use as
    // well as grey.
    EXPECT_FALSE(change->raycastTarget());
    EXPECT_EQ(BackSound(), ButtonSeType::CANCEL);
    PressBack();
    EXPECT_EQ(app.LastMessage(), TextIds::WORK_BACKGROUND_CUSTOM_WARNING_CHANGE_WORK_BACKGROUND_IDS().Value());
    // An empty choice blocks leaving altogether: the warning is shown, the back action does not
    // run and nothing is stored.
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(WorkBackgroundCustomSceneTest, AFailedSaveKeepsTheSceneTheChoiceAndTheStoredValue) {
    Open();
    const int id = WorkBackgroundMasterTable::DefaultWorkBackgroundIds().front();
    TapCell(id);
    // A copy taken before the save, so the list can be compared with what the scene holds after
    // the failure.
    const std::vector<int> working = scene->SelectedWorkBackgroundIds();
    // From here commits fail, which makes the changed choice reach the save and be refused there.
    app.layer->documents->failCommits = true;
    PressBack();
    EXPECT_EQ(app.LastMessage(), TextIds::WORK_BACKGROUND_CUSTOM_FAILURE_CHANGE_WORK_BACKGROUND_IDS().Value());
    EXPECT_EQ(backs, 0);
    EXPECT_NE(app.Find("WorkBackgroundCustomScene"), nullptr);
    // The edited choice survives the failure, so the user does not have to pick again.
    EXPECT_EQ(scene->SelectedWorkBackgroundIds(), working);
    // The event is counted for a completed save only, not for an attempt.
    EXPECT_EQ(app.analytics->Count("change_work_background_ids"), 0);
    app.layer->documents->failCommits = false;
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(WorkBackgroundCustomSceneTest, WithoutABackItOpensTheChildsDetailPage) {
    // Opened without a back action, and nothing is changed, so Back goes straight to the page it
    // falls back on.
    Open(false);
    PressBack();
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    // Asserted before the next line reads the id through this pointer.
    ASSERT_NE(app.playerDetailRecords.back()->PlayerData, nullptr);
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData->PlayerId(), childId);
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the picture.
TEST_F(WorkBackgroundCustomSceneTest, Screenshot) {
    Open();
    // One background is taken off so that the picture shows both the chosen and the unchosen look.
    TapCell(WorkBackgroundMasterTable::DefaultWorkBackgroundIds().front());
    app.Step(30);
    Platform::Image image = app.window->Device().ReadBackBuffer();
    EXPECT_EQ(image.width, 1920);
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "work-background-custom-scene.png").string());
}

}  // namespace
}  // namespace MyProject
