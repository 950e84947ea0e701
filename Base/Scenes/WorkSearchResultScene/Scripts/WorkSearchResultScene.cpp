/*
 * Shows the works of one category, filtered by a level tab, and leads on to mission select,
 * another category or the scene behind Back. DoStart copies the entry record, waits for the
 * player, builds the menu once and fades in. After that a tab tap only changes the static level,
 * whose change handler filters the same menu again. Leaving goes through Teardown, which raises
 * m_isLeaving, and then starts one load. What the next scene needs travels as copies in a record
 * or a closure, so a later visit can rebuild this view without this scene.
 */
#include "Base/Scenes/WorkSearchResultScene/Scripts/WorkSearchResultScene.h"
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneLoader.h"
#include "Base/Scenes/WorkSearchScene/Scripts/SceneData/WorkSearchSceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkSearchResultScene, WorkSearchResultScene);

Platform::EngineLocal<Sorvel::Selectable<int>> WorkSearchResultScene::m_selectedWorkLevel{Sorvel::Selectable<int>(0)};
Platform::EngineLocal<WorkSearchResultSaveData> WorkSearchResultScene::m_saveData{WorkSearchResultSaveData()};

Platform::Task<void> WorkSearchResultScene::DoStart(Platform::CancellationToken) {
    Platform::Ref<WorkSearchResultScene> self(this);
    std::shared_ptr<WorkSearchResultSceneData> data = EntryData();
    m_workCategoryId = data->WorkCategoryId;
    m_workId = data->WorkId;
    m_onBack = data->OnBack;
    const bool isReset = data->IsReset;
    const bool isPlayVoice = data->IsPlayVoice;
    if (isReset) m_saveData = WorkSearchResultSaveData();

    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();

    m_workCategoryMaster = WorkCategoryMasterTable::FindByWorkCategoryIdCanBeNull(m_workCategoryId);
    if (!m_workCategoryMaster && !WorkCategoryMasterTable::All().empty()) m_workCategoryMaster = &WorkCategoryMasterTable::All().front();

    // The callbacks hold a Ref and look the scene up when they run, so one that fires after the
    // scene is destroyed does nothing.
    if (auto* title = m_titleTextButton.Get()) title->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->PlayVoice();
    });
    Sorvel::Selectable<int>& level = m_selectedWorkLevel.Mutable();
    // The level is static, so its change slot may still hold a handler from an earlier visit; the
    // silent write does not call it. It must come before the tabs and the grid are set up, since
    // both read the level.
    if (isReset) level.SetValueWithoutCallback(0);

    if (m_workCategoryMaster) {
        auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
        const WorkCategoryColorMaster* color =
            colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *m_workCategoryMaster) : nullptr;
        if (color)
            for (auto& ref : m_workCategoryColorImages)
                if (auto* image = ref.Get()) image->Setup(*color);
        if (auto* title = m_titleText.Get()) title->SetText(m_workCategoryMaster->DisplayName());
    }
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    m_menu = WorkGridScreen::MakeMenu(*m_currentPlayerData);
    const WorkGridScreen::Placement placement = WorkGridScreen::FindPlacement(*m_currentPlayerData, m_menu, m_workId, isReset);
    if (placement.FolderWork)
        if (auto* grid = m_workFileButtonGridView.Get()) grid->SetPlayWorkData(placement.FolderWork);
    auto* mainGrid = m_workFileOrFolderButtonGridView.Get();
    if (mainGrid) {
        mainGrid->SetPlayWorkFileOrFolderData(placement.Mark);
        mainGrid->SetOnClickWorkFileButton([self](const WorkData& work) {
            if (auto* scene = self.Get()) scene->OnClickWorkFileButton(work);
        });
        mainGrid->SetOnClickWorkFolderButton([self](const WorkFolderData& workFolder) {
            if (auto* scene = self.Get()) scene->OnClickWorkFolderButtonAsync(&workFolder, true).Forget();
        });
    }
    // A tap only writes the level; redrawing is left to the change handler assigned below.
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->SetOnClick([](int index) { m_selectedWorkLevel.Mutable().SetValueIfNotEqual(index); });
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });

    SetupTabButtons();
    SetupWorkFileOrFolderButtonGridView();
    // Assigning replaces the handler of an earlier visit, so handlers do not pile up in the static
    // level. This one can outlive the scene in turn, which is why it goes through the Ref.
    level.OnChange() = [self] {
        if (auto* scene = self.Get()) {
            scene->SetupTabButtons();
            scene->SetupWorkFileOrFolderButtonGridView();
        }
    };
    // Searches the filtered list, so it has to follow the grid setup that fills it.
    if (mainGrid) mainGrid->JumpToIndex(m_filteredWorkFileOrFolderDatas, m_workId);

    // A folder opens by itself only on a return: coming back from a work inside a folder has
    // IsReset false and a folder in the placement, while a fresh entry stays on the main grid.
    const bool isOpenFolder = placement.Folder && !isReset;
    if (isOpenFolder) {
        // Registered here, ahead of the dialog, instead of after the fade; the test on
        // isOpenFolder at the end keeps it from being added twice.
        if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
        OnClickWorkFolderButtonAsync(placement.Folder, false).Forget();
        // Restores the scroll position that OnClickWorkFileButton saved when the work was opened.
        if (auto* grid = m_workFileButtonGridView.Get()) m_saveData.Get().LoadWorkFileButtonGridViewScrollPosition(*grid);
    }
    // A marked entry scales in, fresh or not; without a mark a fresh entry fades in and a return
    // plays neither.
    if (mainGrid) {
        if (placement.Mark) mainGrid->PlayScaleIn();
        else if (isReset) mainGrid->PlayFadeIn();
    }

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    // The scene may have been destroyed during the fade; throwing ends the start before the voice,
    // the rest timer and the back key are set going.
    if (!self) throw Platform::OperationCanceledException();

    if (isPlayVoice) PlayVoice();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (!isOpenFolder)
        if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

void WorkSearchResultScene::SetupTabButtons() {
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->Setup(m_selectedWorkLevel.Get().Value());
}

void WorkSearchResultScene::SetupWorkFileOrFolderButtonGridView() {
    const int level = m_selectedWorkLevel.Get().Value();
    // Kept in a member because the jump in DoStart and the public accessor must see the same list
    // as the grid.
    m_filteredWorkFileOrFolderDatas = m_menu.Cells->FindAllByWorkLevel(level, m_workCategoryMaster);
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) grid->Setup(m_filteredWorkFileOrFolderDatas);
    if (auto* text = m_workShowSettingText.Get()) text->GetNode()->SetActive(m_filteredWorkFileOrFolderDatas.empty());
    if (auto* text = m_missingCategoryText.Get()) {
        text->SetText(MyProjectUtils::GetWorkLevelText(level));
        text->GetNode()->SetActive(false);
    }
}

void WorkSearchResultScene::PlayVoice() {
    if (m_isLeaving || !m_workCategoryMaster || !m_workCategoryMaster->HasVoiceFileName()) return;
    m_voice.Play(this, m_workCategoryMaster->VoiceFileName());
}

// Also covers a scene destroyed without Teardown, whose voice would otherwise still be playing
// here.
void WorkSearchResultScene::OnDestroy() {
    m_voice.Stop();
    MenuSceneBase::OnDestroy();
}

// Nothing lowers the flag again, so once a load has been chosen, further taps, reloads and voice
// requests return early and cannot start a second load.
void WorkSearchResultScene::Teardown() {
    m_isLeaving = true;
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    m_voice.Stop();
}

// IsReset is false, so the new visit keeps the level tab and the save data; the work and the Back
// action are passed on unchanged.
void WorkSearchResultScene::Reopen(const std::string& workCategoryId, bool isPlayVoice) const {
    WorkSearchResultSceneLoader::LoadWithFade(
        std::make_shared<WorkSearchResultSceneData>(m_currentPlayerData, false, workCategoryId, m_workId, isPlayVoice, m_onBack));
}

void WorkSearchResultScene::Reload() {
    if (m_isLeaving) return;
    Teardown();
    Reopen(m_workCategoryId, false);
}

// With 4 rows, row 3 and offset 2 give 5 % 4 = 1; row 0 and offset -1 give -1 % 4 = -1, then (-1 +
// 4) % 4 = 3, the last row. The second modulo is needed because % keeps the sign in C++. An empty
// table gives null.
const WorkCategoryMaster* WorkSearchResultScene::GetOffsetWorkCategory(const std::string& workCategoryId, int offset) {
    const auto& rows = WorkCategoryMasterTable::All();
    const int n = static_cast<int>(rows.size());
    if (n == 0) return nullptr;
    int i = -1;
    // The loop does not stop at a match, so the last of several rows with the same id counts.
    for (int k = 0; k < n; ++k)
        if (rows[static_cast<size_t>(k)].WorkCategoryId() == workCategoryId) i = k;
    // Any offset, not only those within one table length, lands on a row.
    const int at = ((offset + i) % n + n) % n;
    return &rows[static_cast<size_t>(at)];
}

void WorkSearchResultScene::ChangeWorkCategory(int offset) {
    if (m_isLeaving) return;
    // Looked up before Teardown, so an empty table leaves the scene running instead of marked as
    // leaving.
    const WorkCategoryMaster* next = GetOffsetWorkCategory(m_workCategoryId, offset);
    if (!next) return;
    Teardown();
    Reopen(next->WorkCategoryId(), true);
}

void WorkSearchResultScene::OnClickWorkFileButton(const WorkData& workData) {
    if (m_isLeaving) return;
    if (auto* grid = m_workFileButtonGridView.Get()) m_saveData.Mutable().Save(*grid);
    Teardown();
    const WorkId workId = workData.WorkId();
    // Runs after this scene is gone, so it holds copies and not the scene. It carries the earlier
    // Back action along, so Back from the reopened results still leads where it did before.
    auto onBack = [playerData = m_currentPlayerData, workCategoryId = m_workCategoryId, workId, onBack = m_onBack] {
        WorkSearchResultSceneLoader::LoadWithFade(std::make_shared<WorkSearchResultSceneData>(playerData, false, workCategoryId, workId, false, onBack));
    };
    const std::string colorId = m_workCategoryMaster ? m_workCategoryMaster->WorkCategoryColorId() : std::string();
    WorkGridScreen::OpenMissionSelectAsync(this, m_currentPlayerData, workId, colorId, std::move(onBack)).Forget();
}

// Not a coroutine itself: it passes on the task of OpenFolderAsync. Works tapped in the dialog
// take the same path as works in the main grid.
Platform::Task<void> WorkSearchResultScene::OnClickWorkFolderButtonAsync(const WorkFolderData* workFolderData, bool isPlayOpenAnimation) {
    Platform::Ref<WorkSearchResultScene> self(this);
    return WorkGridScreen::OpenFolderAsync(m_workFolderDialog.Get(), m_workFileOrFolderButtonGridView.Get(), m_currentPlayerData, workFolderData,
                                           isPlayOpenAnimation, [self](const WorkData& work) {
                                               if (auto* scene = self.Get()) scene->OnClickWorkFileButton(work);
                                           });
}

void WorkSearchResultScene::OnClickBackButton() {
    if (m_isLeaving) return;
    Teardown();
    if (m_onBack) {
        m_onBack();
        return;
    }
    // This default record has no player, category or Back action, and IsReset is false, so the
    // search opens with no mark and no title voice.
    SceneBaseLoader::LoadWithFade(std::make_shared<WorkSearchSceneData>());
}

}  // namespace MyProject
