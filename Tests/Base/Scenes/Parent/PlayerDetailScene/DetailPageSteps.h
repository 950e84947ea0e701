#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/PlayCountLimitDialog.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingScene.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderDatas.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject::PlayerDetail::Testing {

constexpr const char* kTop = "Canvas/TopItem/";
constexpr const char* kPage = "Canvas/Page/";

class Asker final : public Platform::Component {};
// A node of the scene on screen that asks the data layer: it goes with the next scene change.
inline Platform::Component* NewAsker() { return Platform::Node::Create("Asker")->AddComponent<Asker>(); }

class WorkMixStandIn final : public AppSceneTest::RecordingScene<WorkSceneData> {};
class WorkSelectStandIn final : public AppSceneTest::RecordingScene<WorkSelectSceneData> {};
// The works and the work menu as recorders of what mission select and its Back would open.
struct WorkStandIns {
    explicit WorkStandIns(AppSceneTest::App& app) {
        app.StandIn<WorkMixStandIn>("WorkMixScene", works);
        app.StandIn<WorkSelectStandIn>("WorkSelectScene", workSelects);
    }
    std::vector<std::shared_ptr<WorkSceneData>> works;
    std::vector<std::shared_ptr<WorkSelectSceneData>> workSelects;
};

// On the detail page: in the open limit dialog of that name, taps the choice at index, then Change.
template <class TDialog>
void ChooseLimit(AppSceneTest::App& app, const char* dialogName, int index) {
    app.Step(30);
    auto* dialog = app.Find(std::string("Canvas/") + dialogName)->GetComponent<TDialog>();
    Platform::UITestInput::Tap((*dialog->Buttons()->Elements())[static_cast<size_t>(index)]->GetNode());
    app.Step(2);
    Platform::UITestInput::Tap(dialog->ChangeButton()->GetNode());
    app.Step(40);
}

// In the work show setting on screen: taps the toggles of the first `count` listed works other than
// `keep`; the ids in the order tapped.
inline std::vector<std::string> HideWorks(AppSceneTest::App& app, const std::string& keep, size_t count) {
    std::vector<std::string> hidden;
    for (WorkShowSetting::WorkCell* cell : app.Find("Canvas/List")->GetComponentsInChildren<WorkShowSetting::WorkCell>(false)) {
        if (!cell->Work() || cell->Work()->WorkIdText() == keep || hidden.size() == count) continue;
        hidden.push_back(cell->Work()->WorkIdText());
        Platform::UITestInput::Tap(cell->Toggle()->GetNode());
        app.Step(2);
    }
    return hidden;
}

// The child's work menu leaves the hidden works out (as cells and inside folders) and keeps `kept`.
inline void ExpectLeftOutOfTheMenu(const PlayerData& child, const std::vector<std::string>& hidden, const std::string& kept) {
    EXPECT_TRUE(child.IsWorkShowDetailSetting());
    const WorkGridScreen::Menu menu = WorkGridScreen::MakeMenu(child);
    for (const std::string& id : hidden) {
        const WorkFileOrFolderData* cell = menu.Cells->FindByWorkId(WorkId(id));
        EXPECT_TRUE(!cell || cell->IsHide()) << id;
        if (const WorkFolderData* folder = menu.Folders->FindByWorkId(WorkId(id))) {
            for (const WorkData* data : folder->WorkDatas()) EXPECT_NE(data->WorkIdText(), id);
        }
    }
    EXPECT_TRUE(menu.Cells->FindByWorkId(WorkId(kept)) || menu.Folders->FindByWorkId(WorkId(kept))) << "the others stay";
}

// For a child whose play count of the day is reached and whose play clock runs: mission select of the
// work refuses the first mission with its limit dialog (no work record arrives), and once the clock is
// past `onceMinutes` the rest dialog opens.
inline void ExpectMissionSelectRefusesThenRest(AppSceneTest::App& app, const std::shared_ptr<PlayerData>& child, const std::string& workId,
                                               const std::vector<std::shared_ptr<WorkSceneData>>& workRecords, int onceMinutes) {
    SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(child, WorkId(workId), "", std::vector<std::shared_ptr<MissionData>>{}, nullptr, true,
                                                                   std::vector<const WorkData*>{}));
    ASSERT_TRUE(app.StepUntil([&] {
        Platform::Node* node = app.Find("MissionSelectScene");
        return node && node->GetComponent<MissionSelectScene>()->IsStarted();
    }));
    auto* missions = app.Find("MissionSelectScene")->GetComponent<MissionSelectScene>();
    Platform::UITestInput::Tap(missions->ButtonArray()->Buttons()[0]->Button()->GetNode());
    app.Step(120);
    EXPECT_TRUE(workRecords.empty()) << "no work starts";
    EXPECT_TRUE(app.Find("Canvas/Dialogs/PlayCountLimitDialog")->GetComponent<MyProject::PlayCountLimitDialog>()->IsOpen());

    RestStartDialog* rest = nullptr;
    for (Platform::Node* root : app.engine->Scenes().GetActiveScene()->GetRootNodes())
        if (auto* found = root->GetComponentInChildren<RestStartDialog>(true)) rest = found;
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(rest->GetNode()->ActiveInHierarchy());
    app.layer->playTime.Advance(std::chrono::minutes(onceMinutes + 1));
    ASSERT_TRUE(app.StepUntil([&] { return rest->GetNode()->ActiveInHierarchy(); }));
    EXPECT_TRUE(child->IsRestTime());
}

}  // namespace MyProject::PlayerDetail::Testing
