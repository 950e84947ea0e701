/*
 * Runs the work select screen from entry to exit. DoStart reads the entry record, waits for the
 * player data, builds the menu, wires the buttons and fills the grid, then waits until the scene
 * is shown before it starts animations and the fade. Later a level change or a new column count
 * refills the grid from the same menu. The button exits share m_isLeaving, so the first tap wins.
 * The selected level and the scroll positions are static, which is how they outlast a visit.
 */
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/WorkSearchScene/Scripts/SceneData/WorkSearchSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneLoader.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/LayoutRule/TallWindowLayout.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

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
    const bool isBackFromComprehensionTest = data->IsBackFromComprehensionTest;
    // Cleared before anything reads it, so a reset entry finds no stored scroll position further
    // down.
    if (isReset) m_saveData = WorkSelectSaveData();

    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    // The scene may be destroyed while the task waits, and its members must not be touched after
    // that, so the start ends as cancelled. The check is repeated after the later waits.
    if (!self) throw Platform::OperationCanceledException();
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    m_menu = WorkGridScreen::MakeMenu(*m_currentPlayerData);
    const WorkGridScreen::Placement placement = WorkGridScreen::FindPlacement(*m_currentPlayerData, m_menu, m_workId, isReset);
    const WorkFolderData* folder = placement.Folder;
    const WorkFileOrFolderData* mark = placement.Mark;
    if (placement.FolderWork)
        if (auto* grid = m_workFileButtonGridView.Get()) grid->SetPlayWorkData(placement.FolderWork);
    auto* mainGrid = m_workFileOrFolderButtonGridView.Get();
    if (mainGrid) mainGrid->SetPlayWorkFileOrFolderData(mark);

    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->SetOnClick([](int index) { m_selectedWorkLevel.Mutable().SetValueIfNotEqual(index); });
    if (mainGrid) {
        // The handlers hold a Ref and not this, so a tap that arrives after the scene is gone does
        // nothing.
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
    if (auto* tests = m_comprehensionTestButton.Get()) tests->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickComprehensionTestButton();
    });
    if (!m_comprehensionTestVoiceFileName.empty()) {
        // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
        // parameters in its own frame, while captures would die with the temporary lambda at the
        // end of this statement. The load is not awaited, so a slow file does not hold up the
        // start.
        [](Platform::Ref<WorkSelectScene> scene, std::string fileName) -> Platform::Task<void> {
            Platform::Task<VoicePlayer::ClipPtr> load = VoicePlayer::LoadAsync(scene.Get(), std::move(fileName));
            VoicePlayer::ClipPtr clip = co_await std::move(load);
            if (auto* alive = scene.Get()) alive->m_comprehensionTestVoice = std::move(clip);
        }(self, m_comprehensionTestVoiceFileName).Forget();
    }

    Sorvel::Selectable<int>& level = m_selectedWorkLevel.Mutable();
    // A level in the record wins, a reset without one goes to 0, and otherwise the level of the
    // last visit stays. No callback is fired, because the tabs and grid are filled directly below.
    if (workLevel != 0) level.SetValueWithoutCallback(workLevel);
    else if (isReset) level.SetValueWithoutCallback(0);

    SetupTabButtons();
    SetupWorkFileOrFolderButtonGridView();
    // The selectable outlives the scene, so this assignment replaces any handler an earlier visit
    // left there.
    level.OnChange() = [self] {
        if (auto* scene = self.Get()) scene->OnChangeSelectedWorkLevel();
    };
    if (auto* tall = mainGrid ? mainGrid->GetNode()->GetComponentInParent<TallWindowLayout>() : nullptr)
        tall->SetOnReflowed([self] {
            if (auto* scene = self.Get()) scene->OnChangeGridColumns();
        });

    // Needs the filtered list, so it comes after the fill. The stored position is applied next and
    // has the last word when the child returns from the search or the tests.
    if (mainGrid) mainGrid->JumpToIndex(m_filteredWorkFileOrFolderDatas, m_workId);
    if (mainGrid && (isBackFromWorkSearchScene || isBackFromComprehensionTest) && !isReset) m_saveData.Get().LoadBeforeLeaving(*mainGrid);

    // Built under the cover; what the child sees move begins as the screen is shown, as it did when the
    // scene was built after the cover had come.
    while (Platform::InHiddenScene(GetNode())) co_await Platform::NextFrame(GetNode()->DestroyToken());
    if (!self) throw Platform::OperationCanceledException();
    const bool isOpenFolder = folder && !isReset;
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
    if (isBackFromComprehensionTest)
        if (auto* player = m_comprehensionTestButtonTweenScaleInPlayer.Get()) player->Play();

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

// Works from m_menu and m_currentPlayerData, so both must be set first.
void WorkSelectScene::SetupWorkFileOrFolderButtonGridView(bool keepTop) {
    const int level = m_selectedWorkLevel.Get().Value();
    const WorkDatas& workDatas = m_currentPlayerData->WorkDatas();
    if (auto* text = m_sealCount.Get()) text->SetText(std::to_string(workDatas.TotalSealCount()));
    if (auto* text = m_medalCount.Get()) text->SetText(std::to_string(workDatas.TotalMedalCount()));
    m_filteredWorkFileOrFolderDatas = m_menu.Cells->FindAllByWorkLevel(level, nullptr);
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) {
        // Trimmed to the grid's present column count, which is why a change of columns needs a
        // refill and not just a new layout.
        m_filteredWorkFileOrFolderDatas = WithoutEmptyRows(std::move(m_filteredWorkFileOrFolderDatas), grid->StartAxisCellCount());
        if (keepTop) grid->SetupKeepingTop(m_filteredWorkFileOrFolderDatas);
        else grid->Setup(m_filteredWorkFileOrFolderDatas);
    }
    // The trimming drops leading empty cells, so a level that holds padding alone also counts as
    // empty and shows this text.
    if (auto* text = m_workShowSettingText.Get()) text->GetNode()->SetActive(m_filteredWorkFileOrFolderDatas.empty());
    if (auto* text = m_missingCategoryText.Get()) {
        text->SetText(MyProjectUtils::GetWorkLevelText(level));
        text->GetNode()->SetActive(false);
    }
}

// Take five works, three empty cells and one more work. In 3 columns the output holds 5 when the
// run comes, one cell finishes the row, so one of the three is kept and the last work starts a row
// at index 6. In 4 columns all three are kept and it starts at index 8.
WorkFileOrFolderDatas::CellList WorkSelectScene::WithoutEmptyRows(WorkFileOrFolderDatas::CellList cells, int columns) {
    if (columns < 1) return cells;
    WorkFileOrFolderDatas::CellList out;
    out.reserve(cells.size());
    for (size_t i = 0; i < cells.size();) {
        if (cells[i]) {
            out.push_back(cells[i++]);
            continue;
        }
        // The whole run is counted before any of it is kept. The outer remainder below turns a
        // full row's answer from columns into 0, so a group that ends exactly at the row's edge
        // keeps no empty cell.
        size_t run = 0;
        while (i < cells.size() && !cells[i]) ++i, ++run;
        // Only as many empty cells as finish the row: a group padded to four starts its own row.
        const size_t keep = std::min(run, (columns - out.size() % columns) % columns);
        out.insert(out.end(), keep, nullptr);
    }
    return out;
}

void WorkSelectScene::OnChangeGridColumns() {
    if (m_currentPlayerData) SetupWorkFileOrFolderButtonGridView(true);
}

void WorkSelectScene::OnChangeSelectedWorkLevel() {
    SetupTabButtons();
    SetupWorkFileOrFolderButtonGridView();
}

void WorkSelectScene::Reload() {
    // Level 0 without a reset leaves the selected level as it is when DoStart reads this record.
    WorkSelectSceneLoader::LoadWithFade(std::make_shared<WorkSelectSceneData>(m_currentPlayerData, false, m_workId, 0, m_onBack, false));
}

std::function<void()> WorkSelectScene::MakeBackToHere(WorkId workId, bool isBackFromWorkSearchScene, bool isBackFromComprehensionTest) const {
    // Captures copies and not this, since it runs after this scene has been left. The shared
    // pointer keeps the player data alive until then, and m_onBack travels along, so Back still
    // leads to the same place after a round trip.
    return [playerData = m_currentPlayerData, workId = std::move(workId), onBack = m_onBack, isBackFromWorkSearchScene, isBackFromComprehensionTest] {
        WorkSelectSceneLoader::LoadWithFade(
            std::make_shared<WorkSelectSceneData>(playerData, false, workId, 0, onBack, isBackFromWorkSearchScene, isBackFromComprehensionTest));
    };
}

void WorkSelectScene::OnClickWorkFileButton(const WorkData& workData) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    OnClickWorkFileButtonAsync(workData.WorkId().Value()).Forget();
}

Platform::Task<void> WorkSelectScene::OnClickWorkFileButtonAsync(std::string workId) {
    // Only the folder dialog's scroll is saved here; the main grid finds its place again from the
    // work id in the way back.
    if (auto* grid = m_workFileButtonGridView.Get()) m_saveData.Mutable().Save(*grid);
    return WorkGridScreen::OpenMissionSelectAsync(this, m_currentPlayerData, WorkId(workId), std::string(), MakeBackToHere(WorkId(workId), false));
}

Platform::Task<void> WorkSelectScene::OnClickWorkFolderButtonAsync(const WorkFolderData* workFolderData, bool isPlayOpenAnimation) {
    Platform::Ref<WorkSelectScene> self(this);
    // DoStart also comes through here to reopen a folder, without the opening animation. A tap
    // inside the dialog reaches the same handler as one on the main grid, so m_isLeaving covers
    // both.
    return WorkGridScreen::OpenFolderAsync(m_workFolderDialog.Get(), m_workFileOrFolderButtonGridView.Get(), m_currentPlayerData, workFolderData,
                                           isPlayOpenAnimation, [self](const WorkData& work) {
                                               if (auto* scene = self.Get()) scene->OnClickWorkFileButton(work);
                                           });
}

void WorkSelectScene::OnClickBackButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    // A way back given at entry decides the target; without one the child goes to mode select.
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>(ModeSelectType::WORK, m_currentPlayerData, std::nullopt, nullptr));
}

void WorkSelectScene::OnClickWorkSearchButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) m_saveData.Mutable().SaveBeforeLeaving(*grid);
    SceneBaseLoader::LoadWithFade(std::make_shared<WorkSearchSceneData>(m_currentPlayerData, true, std::string(), MakeBackToHere(WorkId(), true)));
}

// A clip loaded at start plays directly, one not there yet is fetched by name, and without a file
// name the tap is silent. The fetch gets a token that is never cancelled, so leaving the scene
// does not stop it.
void WorkSelectScene::OnClickComprehensionTestButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    // Owned by no scene, so the voice goes on over the folders; a tap before the load ends still speaks.
    if (m_comprehensionTestVoice) VoicePlayer::Play(m_comprehensionTestVoice, std::nullopt, true);
    else if (!m_comprehensionTestVoiceFileName.empty())
        VoicePlayer::PlayAsync(m_comprehensionTestVoiceFileName, Platform::CancellationToken::None(), std::nullopt, true).Forget();
    if (auto* grid = m_workFileOrFolderButtonGridView.Get()) m_saveData.Mutable().SaveBeforeLeaving(*grid);
    // The last two flags mark the return as coming from the tests, so DoStart restores the saved
    // scroll and plays this button's scale-in, not the search button's.
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestFolderSelectSceneData>(true, std::string(), MakeBackToHere(WorkId(), false, true)));
}

}  // namespace MyProject
