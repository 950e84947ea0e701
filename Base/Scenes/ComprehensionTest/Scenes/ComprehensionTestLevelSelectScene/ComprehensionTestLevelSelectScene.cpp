/*
 * Shows the levels of one folder with a preview of the selected one, and starts a test or goes
 * back. The selection drives the screen: a tap on a cell only changes
 * m_selectedComprehensionTestData, whose change handler refreshes the list and the preview.
 * DoStart must set the selection before it builds either of them, since both read it. Start and
 * Back share m_isLeaving and Teardown, so only one of them can leave the scene. The ways back are
 * functions that carry ids and not pointers, as they run after the scene is gone.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectScene.h"
#include <algorithm>
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/TallWindowLayout.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ComprehensionTestLevelSelectScene, ComprehensionTestLevelSelectScene);

Platform::Task<void> ComprehensionTestLevelSelectScene::DoStart(Platform::CancellationToken ct) {
    // Tells after each co_await whether the scene still exists; the handlers below hold it for the
    // same reason.
    Platform::Ref<ComprehensionTestLevelSelectScene> self(this);
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    m_currentPlayerData = co_await UserDataManagerWrapper::GetCurrentPlayer(this, false);
    if (!self) throw Platform::OperationCanceledException();
    if (!m_currentPlayerData) throw Platform::InvalidOperationException("ComprehensionTestLevelSelectScene: no child");

    const std::shared_ptr<ComprehensionTestLevelSelectSceneData> data = EntryData();
    m_onBack = data->OnBack;
    m_comprehensionTestFolderData =
        ComprehensionTestFolderDataExtensionMethods::FindByComprehensionTestFolderId(m_currentPlayerData->ComprehensionTestFolderDatas(), data->ComprehensionTestFolderId);
    // A folder id that the child's data does not know ends the start here, before anything is
    // shown.
    if (!m_comprehensionTestFolderData) throw Platform::InvalidOperationException("ComprehensionTestLevelSelectScene: no folder " + data->ComprehensionTestFolderId);
    m_comprehensionTestFolderId = m_comprehensionTestFolderData->ComprehensionTestFolderId();
    // With this switch on, disabled levels are listed too.
    const bool showDisabled = VisibleDisabledWork::Value();
    for (const ComprehensionTestData* level : ComprehensionTestDataExtensionMethods::FindAllByComprehensionTestIds(
             m_currentPlayerData->ComprehensionTestDatas(), m_comprehensionTestFolderData->ComprehensionTestIds()))
        if (level && (showDisabled || level->IsEnable())) m_comprehensionTestDatas.push_back(level);
    // An empty list would leave front() below without an element, so the start ends here.
    if (m_comprehensionTestDatas.empty()) throw Platform::InvalidOperationException("ComprehensionTestLevelSelectScene: no level in " + m_comprehensionTestFolderId);

    // Searched among the shown levels only, so a disabled level that was left out is not found and
    // the first level is selected instead.
    const ComprehensionTestData* named = nullptr;
    for (const ComprehensionTestData* level : m_comprehensionTestDatas)
        if (level->ComprehensionTestId() == data->ComprehensionTestId) named = level;
    // No callback, as the list has no data yet; the preview and the list are set up by direct
    // calls further down.
    m_selectedComprehensionTestData.SetValueWithoutCallback(named ? named : m_comprehensionTestDatas.front());

    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton(scene->m_onBack);
    });
    if (auto* start = m_startButton.Get()) start->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickStartButton();
    });
    // The refresh makes each cell ask for the selection again, which moves the cursor; the scroll
    // position is not set here.
    m_selectedComprehensionTestData.OnChange() = [self] {
        auto* scene = self.Get();
        if (!scene) return;
        if (auto* list = scene->ScrollRect()) list->Refresh();
        scene->SetupPreviewPanel();
    };
    ComprehensionTestLevelCellScrollRect* list = m_comprehensionTestLevelCellScrollRect.Get();
    if (list) {
        list->SetComprehensionTestDatas(m_comprehensionTestDatas);
        // Passes the named level and not the selected one: when the first level is merely the
        // default, this is null and no cell scales in.
        list->SetScaleComprehensionTestData(named);
        // Gives null once the scene is gone, which a cell treats as not selected.
        list->SetSelectedComprehensionTestData([self]() -> const ComprehensionTestData* {
            auto* scene = self.Get();
            return scene ? scene->SelectedComprehensionTestData() : nullptr;
        });
        list->SetOnClick([self](const ComprehensionTestData& level) {
            if (auto* scene = self.Get()) scene->OnClickComprehensionTestLevelCell(level);
        });
    }

    const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    if (const WorkCategoryColorMaster* color =
            colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *m_comprehensionTestFolderData) : nullptr)
        for (const auto& image : m_workCategoryColorImages)
            if (image) image->Setup(*color);
    if (auto* level = m_levelIcon.Get()) level->Setup(*m_comprehensionTestFolderData);
    if (auto* title = m_titleText.Get()) title->SetText(m_comprehensionTestFolderData->FolderNameWithoutNewLine());
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);
    // During an aging test, Back is pressed automatically only when this folder has nothing left
    // to test.
    if (auto* aging = m_backButtonAging.Get()) aging->SetEnabled(WorkAgingTest::IsEnable() && !WorkAgingTest::CanAging(*m_comprehensionTestFolderData));

    SetupPreviewPanel();
    if (list) {
        list->Setup(m_comprehensionTestDatas);
        if (named) {
            const auto it = std::find(m_comprehensionTestDatas.begin(), m_comprehensionTestDatas.end(), named);
            // No check for end() is needed, as named was taken from this same list. If it is the
            // third level, the index is 2.
            list->SafeJumpTo(static_cast<int>(it - m_comprehensionTestDatas.begin()));
            list->PlayScaleIn();
        } else {
            list->ResetPosition();
            // Coming back without a named level starts at the top with no effect.
            if (data->IsReset) list->PlayFadeIn();
        }
        // A list of another height shows as many cells as it now holds.
        if (auto* tall = list->GetNode()->GetComponentInParent<TallWindowLayout>())
            tall->SetOnReflowed([self] {
                // The levels stay the same, so a new layout is enough and the list is not set up
                // again.
                if (auto* scene = self.Get())
                    if (auto* levels = scene->ScrollRect()) levels->Relayout();
            });
    }

    Platform::Task<> fadeIn = Platform::AttachExternalCancellation(Fade::FadeInAsync(), ct);
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
    // Until this is set, PlayFolderVoice returns at once, so no voice starts during the fade-in.
    m_isVoiceReady = true;
    if (!data->IsSkipVoice) PlayFolderVoice();
    // A tap on the title plays the voice even when the entry asked to skip it.
    if (auto* title = m_titleTextButton.Get()) title->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->PlayFolderVoice();
    });
}

// Called once from DoStart and then at each change of the selection.
void ComprehensionTestLevelSelectScene::SetupPreviewPanel() {
    const ComprehensionTestData* selected = SelectedComprehensionTestData();
    if (!selected) return;
    if (auto* preview = m_previewPanel.Get()) preview->Setup(*m_currentPlayerData, *selected, m_comprehensionTestDatas);
    // Only a level not yet played is started automatically, so the aging test moves on instead of
    // repeating one.
    if (auto* aging = m_startButtonAging.Get()) aging->SetEnabled(selected->IsNotPlayed() && WorkAgingTest::CanAging(*selected));
}

void ComprehensionTestLevelSelectScene::OnClickComprehensionTestLevelCell(const ComprehensionTestData& level) {
    // Stores the address, so the level must be an object of the child's data and not a temporary
    // copy. A tap on the selected level changes nothing.
    m_selectedComprehensionTestData.SetValueIfNotEqual(&level);
}

void ComprehensionTestLevelSelectScene::PlayFolderVoice() {
    // Also called from the title's click, so the check of m_isLeaving keeps a late tap from
    // starting a voice that Teardown has just stopped.
    if (!m_isVoiceReady || m_isLeaving || !m_comprehensionTestFolderData || !m_comprehensionTestFolderData->CanPlayVoice()) return;
    m_voice.Play(this, m_comprehensionTestFolderData->VoiceFileName());
}

void ComprehensionTestLevelSelectScene::StopVoice() { m_voice.Stop(); }

// Runs before each way out, so neither the voice nor the rest time check goes on into the next
// scene.
void ComprehensionTestLevelSelectScene::Teardown() {
    StopVoice();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
}

void ComprehensionTestLevelSelectScene::OnClickStartButton() {
    const ComprehensionTestData* level = SelectedComprehensionTestData();
    // Checked before the flag is set: without a selected level the scene stays usable.
    if (m_isLeaving || !level) return;
    m_isLeaving = true;
    Teardown();
    // Takes the ids by value, because the level pointer may no longer be valid when the test ends.
    auto backHere = [folderId = level->ComprehensionTestFolderId(), id = level->ComprehensionTestId()] {
        // Comes back to the same level, which then scales in, without the folder's voice. With no
        // way back given, Back from there takes the default path to the folders.
        SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestLevelSelectSceneData>(false, folderId, id, true, nullptr));
    };
    if (auto* action = m_moveToComprehensionTestWorkSceneAction.Get())
        action->Run(*m_currentPlayerData, *level, level->TaskNumbers(), false, {}, std::move(backHere));
}

void ComprehensionTestLevelSelectScene::OnClickBackButton(const std::function<void()>& onBack) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    Teardown();
    // A way back given at entry goes first, and the default below is used only without one.
    if (onBack) {
        onBack();
        return;
    }
    // False keeps the level tab, and the id brings this folder into view. The null leaves the
    // folder screen to use the way back that it has kept.
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestFolderSelectSceneData>(false, m_comprehensionTestFolderId, nullptr));
}

void ComprehensionTestLevelSelectScene::Update() {
    if (!WorkAgingTest::IsEnable() || !IsInitialized()) return;
    ComprehensionTestLevelCellScrollRect* list = m_comprehensionTestLevelCellScrollRect.Get();
    if (!list) return;
    for (size_t i = 0; i < m_comprehensionTestDatas.size(); ++i) {
        // Jumps to the first level that can still be tested, so that its cell is on screen. The
        // entries are never null, as DoStart left those out.
        if (WorkAgingTest::CanAging(*m_comprehensionTestDatas[i])) {
            list->JumpTo(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace MyProject
