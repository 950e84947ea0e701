#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/WorkSearchScene/Scripts/SceneData/WorkSearchSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneLoader.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkSelectScene, WorkSelectScene);

Platform::EngineLocal<Sorvel::Selectable<int>> WorkSelectScene::m_selectedWorkLevel{Sorvel::Selectable<int>(0)};
Platform::EngineLocal<WorkSelectSaveData> WorkSelectScene::m_saveData{WorkSelectSaveData()};

Platform::Task<void> WorkSelectScene::DoStart(Platform::CancellationToken) {
    Platform::Ref<WorkSelectScene> self(this);
    std::shared_ptr<WorkSelectSceneData> data = EntryData();
    m_workId = data->WorkId;
    m_onBack = data->OnBack;
    const bool isReset = data->IsReset;
    const int workLevel = data->WorkLevel;
    const bool isBackFromWorkSearchScene = data->IsBackFromWorkSearchScene;
    if (isReset) m_saveData = WorkSelectSaveData();

    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    const WorkDatas& workDatas = m_currentPlayerData->WorkDatas();
    const std::vector<std::string> hideWorkIds = m_currentPlayerData->GetHideWorkIds(workDatas.WorkMasters());
    m_workFolderDatas = std::make_unique<WorkFolderDatas>(workDatas, hideWorkIds);
    m_workFileOrFolderDatas = std::make_unique<WorkFileOrFolderDatas>(workDatas, *m_workFolderDatas, VisibleDisabledWork::Value(), hideWorkIds);

    // Only a folder the menu shows holds the work for this screen: a work with a cell of its own, or listed by a
    // folder row the menu leaves out, is found in the main grid or nowhere.
    const WorkFolderData* folder = m_workFileOrFolderDatas->FindByWorkId(m_workId) ? nullptr : m_workFolderDatas->FindByWorkId(m_workId);
    if (folder && !m_workFileOrFolderDatas->FindByWorkFolderId(folder->WorkFolderId())) folder = nullptr;
    // A hidden work is in no folder for the child, so nothing opens for it.
    if (folder && std::find(folder->WorkDatas().begin(), folder->WorkDatas().end(), workDatas.GetIdData(m_workId)) == folder->WorkDatas().end())
        folder = nullptr;
    const std::string workFolderId = folder ? folder->WorkFolderId() : std::string();
    const bool isInFolder = !workFolderId.empty();

    // A work inside a folder is marked in the folder's own grid on a return, and by its folder on a fresh entry.
    const WorkFileOrFolderData* mark = nullptr;
    if (m_workId.IsValid()) {
        if (!isInFolder) {
            mark = m_workFileOrFolderDatas->FindByWorkId(m_workId);
        } else if (isReset) {
            mark = m_workFileOrFolderDatas->FindByWorkFolderId(workFolderId);
        } else if (auto* grid = m_workFileButtonGridView.Get()) {
            grid->SetPlayWorkData(workDatas.GetIdData(m_workId));
        }
    }
    auto* mainGrid = m_workFileOrFolderButtonGridView.Get();
    if (mainGrid) mainGrid->SetPlayWorkFileOrFolderData(mark);

    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->SetOnClick([](int index) { m_selectedWorkLevel.Mutable().SetValueIfNotEqual(index); });
    if (mainGrid) {
        mainGrid->SetOnClickWorkFileButton([self](const WorkData& work) {
            if (auto* scene = self.Get()) scene->OnClickWorkFileButton(work);
        });
        mainGrid->SetOnClickWorkFolderButton([self](const WorkFolderData& workFolder) {
            if (auto* scene = self.Get()) scene->OnClickWorkFolderButtonAsync(&workFolder, true).Forget();
        });
    }
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    if (auto* search = m_workSearchButton.Get()) search->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickWorkSearchButton();
    });

    Sorvel::Selectable<int>& level = m_selectedWorkLevel.Mutable();
    if (workLevel != 0) level.SetValueWithoutCallback(workLevel);
    else if (isReset) level.SetValueWithoutCallback(0);

    SetupTabButtons();
    SetupWorkFileOrFolderButtonGridView();
    level.OnChange() = [self] {
        if (auto* scene = self.Get()) scene->OnChangeSelectedWorkLevel();
    };

    if (mainGrid) mainGrid->JumpToIndex(m_filteredWorkFileOrFolderDatas, m_workId);

    const bool isOpenFolder = isInFolder && !isReset;
    if (isOpenFolder) {
        if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
        OnClickWorkFolderButtonAsync(folder, false).Forget();
        if (auto* grid = m_workFileButtonGridView.Get()) m_saveData.Get().LoadWorkFileButtonGridViewScrollPosition(*grid);
    }

    if (mainGrid) {
        if (mark) mainGrid->PlayScaleIn();
        else if (isReset) mainGrid->PlayFadeIn();
    }
    if (isBackFromWorkSearchScene)
        if (auto* player = m_workSearchButtonTweenScaleInPlayer.Get()) player->Play();

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();

    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (!isOpenFolder)
        if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

void WorkSelectScene::SetupTabButtons() {
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->Setup(m_selectedWorkLevel.Get().Value());
}

void WorkSelectScene::SetupWorkFileOrFolderButtonGridView() {
    const int level = m_selectedWorkLevel.Get().Value();
    const WorkDatas& workDatas = m_currentPlayerData->WorkDatas();
    if (auto* text = m_sealCount.Get()) text->SetText(std::to_string(workDatas.TotalSealCount()));
    if (auto* text = m_medalCount.Get()) text->SetText(std::to_string(workDatas.TotalMedalCount()));
    m_filteredWorkFileOrFolderDatas = m_workFileOrFolderDatas->FindAllByWorkLevel(level, nullptr);
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) grid->Setup(m_filteredWorkFileOrFolderDatas);
    if (auto* text = m_workShowSettingText.Get()) text->GetNode()->SetActive(m_filteredWorkFileOrFolderDatas.empty());
    if (auto* text = m_missingCategoryText.Get()) {
        text->SetText(MyProjectUtils::GetWorkLevelText(level));
        text->GetNode()->SetActive(false);
    }
}

void WorkSelectScene::OnChangeSelectedWorkLevel() {
    SetupTabButtons();
    SetupWorkFileOrFolderButtonGridView();
}

void WorkSelectScene::Reload() {
    WorkSelectSceneLoader::LoadWithFade(std::make_shared<WorkSelectSceneData>(m_currentPlayerData, false, m_workId, 0, m_onBack, false));
}

std::function<void()> WorkSelectScene::MakeBackToHere(WorkId workId, bool isBackFromWorkSearchScene) const {
    return [playerData = m_currentPlayerData, workId = std::move(workId), onBack = m_onBack, isBackFromWorkSearchScene] {
        WorkSelectSceneLoader::LoadWithFade(std::make_shared<WorkSelectSceneData>(playerData, false, workId, 0, onBack, isBackFromWorkSearchScene));
    };
}

void WorkSelectScene::OnClickWorkFileButton(const WorkData& workData) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    OnClickWorkFileButtonAsync(workData.WorkId().Value()).Forget();
}

Platform::Task<void> WorkSelectScene::OnClickWorkFileButtonAsync(std::string workId) {
    Platform::Ref<WorkSelectScene> self(this);
    if (auto* grid = m_workFileButtonGridView.Get()) m_saveData.Mutable().Save(*grid);
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> load =
        PlayerDataWithFadeExtensionMethods::GetOrLoadMissionDataArrayWithFadeAsync(m_currentPlayerData, this, WorkId(workId));
    std::vector<std::shared_ptr<MissionData>> missions = co_await std::move(load);
    if (!self) co_return;
    SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(m_currentPlayerData, WorkId(workId), std::string(), std::move(missions),
                                                                   MakeBackToHere(WorkId(workId), false), false, std::vector<const WorkData*>{}));
}

Platform::Task<void> WorkSelectScene::OnClickWorkFolderButtonAsync(const WorkFolderData* workFolderData, bool isPlayOpenAnimation) {
    Platform::Ref<WorkSelectScene> self(this);
    auto* dialog = m_workFolderDialog.Get();
    if (!dialog || !workFolderData || dialog->IsOpen()) co_return;
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) grid->Stop();
    Platform::Task<const WorkData*> open = dialog->OpenAsync(m_currentPlayerData, workFolderData, isPlayOpenAnimation);
    const WorkData* chosen = co_await std::move(open);
    if (!self) co_return;
    if (chosen) {
        OnClickWorkFileButton(*chosen);
        co_return;
    }
    if (auto* d = m_workFolderDialog.Get()) {
        Platform::Task<void> close = d->CloseAsync();
        co_await std::move(close);
    }
}

void WorkSelectScene::OnClickBackButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>(ModeSelectType::WORK, m_currentPlayerData, std::nullopt, nullptr));
}

void WorkSelectScene::OnClickWorkSearchButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    SceneBaseLoader::LoadWithFade(std::make_shared<WorkSearchSceneData>(m_currentPlayerData, true, std::string(), MakeBackToHere(WorkId(), true)));
}

}  // namespace MyProject
