/*
 * Runs the card album from entry to exit. DoStart takes the player data, fills the context shared
 * with the cells, hands the table rows to the grid, fades in and then plays the pending unlock
 * effects. Taps come back through that context: a card opens its detail dialog, an empty panel its
 * condition dialog, which may lead on to another scene. Taps and paging share
 * m_selectedAchievementMaster, a pointer into the master table. Ids of opened cards gather in
 * memory until TeardownAsync stores them, so the back button and the move to a destination both
 * await it before loading.
 */
#include "Base/Scenes/AchievementScene/Scripts/AchievementScene.h"
#include <optional>
#include <string>
#include <utility>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementCell.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneLoader.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementScene, AchievementScene);

namespace {
// Matches by address, not by id, so the row must point into AchievementMasterTable::All(); null or
// a copy of a row gives -1.
int IndexOf(const AchievementMaster* row) {
    const auto& all = AchievementMasterTable::All();
    for (size_t i = 0; i < all.size(); ++i)
        if (&all[i] == row) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::vector<std::string> AchievementScene::GetUnlockEffectIds(const PlayerData& playerData) {
    std::vector<std::string> ids;
    for (const AchievementMaster& row : AchievementMasterTable::All()) {
        // Both tests are needed. With A completed and announced, B completed but not announced,
        // and C incomplete, the result holds just B.
        if (row.IsCompleted(playerData) && playerData.IsUnlockEffectNotViewedAchievement(row.AchievementId())) ids.push_back(row.AchievementId());
    }
    return ids;
}

int AchievementScene::WrapIndex(int index, int offset, int count) {
    // Also keeps an empty table from becoming a division by zero below.
    if (index < 0 || count <= 0) return -1;
    // In C++ the result of % takes the sign of the dividend, so count is added before the second
    // modulo. With 5 rows, offset -1 from index 0 gives -1, then 4; offset 1 from index 4 gives 0;
    // offset -7 from index 0 gives -2, then 3.
    return ((index + offset) % count + count) % count;
}

Platform::Task<void> AchievementScene::DoStart(Platform::CancellationToken ct) {
    // The scene may be destroyed while the coroutine waits, so self is tested after each await
    // here, and a lost scene ends the start with OperationCanceledException.
    Platform::Ref<AchievementScene> self(this);
    std::shared_ptr<AchievementSceneData> data = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> start = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(start);
    if (!self) throw Platform::OperationCanceledException();
    // Loaded with the album and held until it ends.
    Platform::Task<std::shared_ptr<Platform::Sprite>> dummy = ILoadableSpriteExtensionMethods::LoadSpriteAsync(std::string(DUMMY_SPRITE_PATH), this);
    m_dummySprite = co_await std::move(dummy);
    if (!self) throw Platform::OperationCanceledException();
    m_onBack = data->OnBack;
    const bool isReset = data->IsReset;
    // An empty id means no focus. An id that finds no row also leaves null here, and the album
    // then opens as if none had been given.
    const AchievementMaster* focused = data->AchievementId.empty() ? nullptr : AchievementMasterTable::FindByAchievementIdCanBeNull(data->AchievementId);
    m_unlockEffectIds = GetUnlockEffectIds(*m_currentPlayerData);

    if (auto* back = m_backButton.Get()) back->SetOnClick([this] { OnClickBackButton(); });
    AchievementGridView* grid = m_achievementGridView.Get();
    if (grid) {
        // The context has to be filled before Setup() below: a cell bound without PlayerData
        // returns early, and the focused row must be known when its cell is bound, or no scale-in
        // is prepared.
        AchievementGridViewContext& context = grid->Context();
        context.PlayerData = m_currentPlayerData;
        context.AchievementMaster = focused;
        context.AchievementShinyTween = m_achievementShinyTween.Get();
        // Passed by address, so an id added by OnClickCardPanel is seen by the cells at the next
        // Refresh without being handed over again.
        context.NewlyCollectionViewedAchievementIds = &m_newlyCollectionViewedAchievementIds;
        context.OnClickEmptyPanel = [this](const AchievementMaster& row) { OnClickEmptyPanel(row); };
        context.OnClickCardPanel = [this](const AchievementMaster& row) { OnClickCardPanel(row); };
    }
    int completed = 0;
    for (const AchievementMaster& row : AchievementMasterTable::All()) completed += row.IsCompleted(*m_currentPlayerData) ? 1 : 0;
    if (auto* text = m_cardCountText.Get()) text->SetText(std::to_string(completed));
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    Setup();
    SetupDebugPanel();
    if (grid) {
        // Comes after Setup(), as the grid needs its rows first. Without a focus IndexOf gives -1.
        // A focus wins over isReset: with both, only PlayScaleIn is called; with neither, no entry
        // animation is started.
        grid->SafeJumpTo(IndexOf(focused));
        if (focused) grid->PlayScaleIn();
        else if (isReset) grid->PlayFadeIn();
    }

    Platform::Task<void> fadeIn = Platform::AttachExternalCancellation(Fade::FadeInAsync(), ct);
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // Awaited before the rest-time checker is started and the back key registered, so this start
    // brings in neither while the effect is playing.
    if (auto* effect = m_achievementUnlockEffectPlayer.Get()) {
        Platform::Task<void> unlock = effect->SendAndPlayAsync(m_currentPlayerData, m_unlockEffectIds);
        co_await std::move(unlock);
        if (!self) throw Platform::OperationCanceledException();
    }

    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

void AchievementScene::Setup() {
    auto* grid = m_achievementGridView.Get();
    if (!grid) return;
    // Pointers to the table's own rows, not copies: IndexOf and the cells' focus test compare
    // addresses.
    std::vector<const AchievementMaster*> rows;
    for (const AchievementMaster& row : AchievementMasterTable::All()) rows.push_back(&row);
    grid->Setup(rows);
}

void AchievementScene::SetupDebugPanel() {
    Sorvel::DebugPanel* panel = m_debugPanel.Get();
    if (!panel) return;
    // Nothing while taps are blocked (the entry's effect, a dialog's move), as the album's own buttons.
    auto unblocked = [](std::function<void()> action) {
        // The block is tested at the moment of the press, not when the panel is set up.
        return [action = std::move(action)] {
            if (!TapBlocker::IsBlock()) action();
        };
    };
    panel->Setup({Sorvel::DebugPanelData(m_debugPanelTexts.reload, unblocked([this] { Reload(); })),
                  Sorvel::DebugPanelData(m_debugPanelTexts.unlockEffect, unblocked([this] {
                                             // Gathered at the press from the completed rows,
                                             // announced or not, unlike GetUnlockEffectIds.
                                             std::vector<const AchievementMaster*> rows;
                                             for (const AchievementMaster& row : AchievementMasterTable::All())
                                                 if (m_currentPlayerData && row.IsCompleted(*m_currentPlayerData)) rows.push_back(&row);
                                             PlayAchievementUnlockEffect(std::move(rows));
                                         }))});
}

// Reuses the entry record as it stands, so an album entered with a focus comes back with the same
// focus.
void AchievementScene::Reload() { SceneBaseLoader::LoadWithFade(EntryData()); }

void AchievementScene::PlayAchievementUnlockEffect(std::vector<const AchievementMaster*> rows) {
    if (auto* panel = m_debugPanel.Get()) panel->Close();
    if (auto* effect = m_achievementUnlockEffectPlayer.Get()) effect->Play(std::move(rows));
}

void AchievementScene::OnClickCardPanel(const AchievementMaster& achievementMaster) {
    AnalyticsHelperWrapper::LogEventWithLog("click_achievement_card_panel", achievementMaster.AchievementId());
    // Added before the Refresh below, because the card panel looks in this set to hide its new
    // mark. Being a set, it keeps one entry for a card opened several times.
    m_newlyCollectionViewedAchievementIds.insert(achievementMaster.AchievementId());
    // Paging starts from this row, so it is set before the dialog opens.
    m_selectedAchievementMaster = &achievementMaster;
    if (auto* dialog = m_achievementDetailDialog.Get()) dialog->Open(m_currentPlayerData, achievementMaster);
    if (auto* grid = m_achievementGridView.Get()) grid->Refresh();
}

void AchievementScene::OnClickEmptyPanel(const AchievementMaster& achievementMaster) { OnClickEmptyPanelAsync(&achievementMaster).Forget(); }

Platform::Task<void> AchievementScene::OnClickEmptyPanelAsync(const AchievementMaster* achievementMaster) {
    Platform::Ref<AchievementScene> self(this);
    AnalyticsHelperWrapper::LogEventWithLog("click_achievement_empty_panel", achievementMaster->AchievementId());
    m_selectedAchievementMaster = achievementMaster;
    AchievementConditionDialog* dialog = m_achievementConditionDialog.Get();
    if (!dialog) co_return;
    Platform::Task<bool> open = dialog->OpenAsync(m_currentPlayerData, *achievementMaster);
    const bool isCollect = co_await std::move(open);
    if (!self) co_return;
    // A refusal closes the dialog and stays in the album. On acceptance the dialog is left open
    // while the scene is torn down and the destination loads. The dialog is fetched again because
    // it may have gone during the wait.
    if (!isCollect) {
        if (auto* d = m_achievementConditionDialog.Get()) {
            Platform::Task<void> close = d->CloseAsync();
            co_await std::move(close);
        }
        co_return;
    }
    // The row the dialog shows now: the child may have moved it to another achievement.
    const AchievementMaster* row = m_selectedAchievementMaster ? m_selectedAchievementMaster : achievementMaster;
    // Stops the rest-time checker and stores the opened ids before the move; the destination then
    // gets the same PlayerData object.
    Platform::Task<void> teardown = TeardownAsync();
    co_await std::move(teardown);
    if (!self) co_return;
    Platform::Task<void> move = MoveToDestinationAsync(row);
    co_await std::move(move);
}

Platform::Task<void> AchievementScene::MoveToDestinationAsync(const AchievementMaster* achievementMaster) {
    // Copied into locals so that onBack can capture them instead of this. The album's own back
    // action goes along, so the reopened album still knows where its Back leads.
    std::shared_ptr<PlayerData> child = m_currentPlayerData;
    const std::string id = achievementMaster->AchievementId();
    std::function<void()> sceneOnBack = m_onBack;
    // Back from the destination reopens the album at this achievement; it outlives this scene.
    std::function<void()> onBack = [child, id, sceneOnBack] {
        SceneBaseLoader::LoadWithFade(std::make_shared<AchievementSceneData>(child, false, id, sceneOnBack));
    };
    // Chooses the destination by the condition's number: 1 to 4 work select, 5 the missions of one
    // work, 6 the search result of a category, 7 to 10 theme work select. A value outside that
    // range, such as 0 or 11, reaches the default and throws.
    switch (static_cast<int>(achievementMaster->AchievementConditionType())) {
        case 1:
        case 2:
        case 3:
        case 4: {
            // Only the level-seal condition carries its level to the screen; the other types of
            // this group pass 0.
            const int level = achievementMaster->AchievementConditionType() == AchievementConditionType::SELECTION_WORK_LEVEL_SEAL ? achievementMaster->WorkLevel() : 0;
            Platform::Task<void> load = SceneBaseLoader::LoadWithFadeAsync(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), level, onBack, false));
            co_await std::move(load);
            co_return;
        }
        case 5: {
            const WorkId workId = achievementMaster->WorkId();
            // MissionSelectSceneData takes the finished mission list, so this case waits twice:
            // for the missions, then for the scene load.
            Platform::Task<std::vector<std::shared_ptr<MissionData>>> missions =
                PlayerDataWithFadeExtensionMethods::GetOrLoadMissionDataArrayWithFadeAsync(child, this, workId);
            std::vector<std::shared_ptr<MissionData>> missionDatas = co_await std::move(missions);
            auto record = std::make_shared<MissionSelectSceneData>(child, workId, std::string(), std::move(missionDatas), onBack, false,
                                                                   std::vector<const WorkData*>{});
            Platform::Task<void> load = SceneBaseLoader::LoadWithFadeAsync(std::move(record));
            co_await std::move(load);
            co_return;
        }
        case 6: {
            Platform::Task<void> load = WorkSearchResultSceneLoader::LoadWithFadeAsync(
                std::make_shared<WorkSearchResultSceneData>(child, true, achievementMaster->WorkCategoryId(), WorkId(), true, onBack));
            co_await std::move(load);
            co_return;
        }
        case 7:
        case 8:
        case 9:
        case 10: {
            std::string selectedThemeWorkId;
            // Only the folder condition preselects a theme work, the first one of its folder: for
            // a folder listing x and y that is x. The other types of this group pass an empty id.
            if (achievementMaster->AchievementConditionType() == AchievementConditionType::THEME_WORK_FOLDER_ID_COMPLETE) {
                const ThemeWorkFolderMaster* folder = ThemeWorkFolderMasterTable::FindByThemeWorkFolderIdCanBeNull(achievementMaster->ThemeWorkFolderId());
                // Calling front() on an empty vector is undefined behaviour, so a folder without
                // works ends in the same exception as a folder that is not found.
                if (!folder || folder->ThemeWorkIds().empty())
                    throw Platform::KeyNotFoundException("No theme work in the folder '" + achievementMaster->ThemeWorkFolderId() + "'.");
                selectedThemeWorkId = folder->ThemeWorkIds().front();
            }
            Platform::Task<void> load = ThemeWorkSelectSceneLoader::LoadWithFadeAsync(
                std::make_shared<ThemeWorkSelectSceneData>(child, true, std::move(selectedThemeWorkId), onBack, std::vector<std::string>{}));
            co_await std::move(load);
            co_return;
        }
        default:
            throw Platform::ArgumentOutOfRangeException("achievementConditionType");
    }
}

void AchievementScene::OnClickBackButton() {
    // Drops further taps while the teardown is still waiting, which would otherwise load the next
    // scene twice. The flag stays set, as the scene is on its way out.
    if (m_isLeaving) return;
    m_isLeaving = true;
    Platform::Ref<AchievementScene> self(this);
    // Copied so that the coroutine below need not read the scene after its wait.
    std::function<void()> onBack = m_onBack;
    // The lambda captures nothing and takes the task and the action as parameters, because
    // parameters are kept in the coroutine frame. Captures would live in the temporary closure,
    // which is gone at the end of this statement while the teardown may still be waiting. The next
    // scene is loaded only after the teardown has ended.
    [](Platform::Task<void> teardown, std::function<void()> back) -> Platform::Task<void> {
        co_await std::move(teardown);
        if (back) {
            back();
            co_return;
        }
        SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>());
    }(TeardownAsync(), std::move(onBack))
        .Forget();
}

void AchievementScene::OnBack(const std::string& achievementId) {
    // With isReset false and an id given, DoStart of the new scene jumps to that achievement and
    // calls PlayScaleIn. Passing m_onBack on keeps the album's own way back.
    SceneBaseLoader::LoadWithFade(std::make_shared<AchievementSceneData>(m_currentPlayerData, false, achievementId, m_onBack));
}

Platform::Task<void> AchievementScene::TeardownAsync() {
    // Kept in a local until the coroutine ends, so the block also spans the wait for the store.
    auto block = TapBlocker::Block("AchievementScene.TeardownAsync");
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    // With no card opened, or no player data yet, there is nothing to store and no request is
    // made.
    if (m_newlyCollectionViewedAchievementIds.empty() || !m_currentPlayerData) co_return;
    // The request gets its own list, in the sorted order of the set rather than the order of the
    // taps.
    std::vector<std::string> ids(m_newlyCollectionViewedAchievementIds.begin(), m_newlyCollectionViewedAchievementIds.end());
    Platform::Task<bool> store = m_currentPlayerData->AddCollectionViewedAchievementIdsAsync(this, std::move(ids));
    co_await std::move(store);
}

const AchievementMaster* AchievementScene::MoveSelection(int offset) {
    if (!m_selectedAchievementMaster) return nullptr;
    const auto& all = AchievementMasterTable::All();
    // Steps over table rows, completed or not, and wraps: with 30 rows, offset 1 from index 29
    // leads to 0. A selected row that is not in the table gives -1, and the selection stays as it
    // was.
    const int index = WrapIndex(IndexOf(m_selectedAchievementMaster), offset, static_cast<int>(all.size()));
    if (index < 0) return nullptr;
    // OnClickEmptyPanelAsync reads this again once its dialog is answered, so paging also changes
    // the destination it moves to.
    m_selectedAchievementMaster = &all[static_cast<size_t>(index)];
    if (auto* grid = m_achievementGridView.Get()) grid->JumpTo(index);
    return m_selectedAchievementMaster;
}

void AchievementScene::ChangeAchievementDetailDialog(int offset) {
    // Null means that nothing is selected or the row was not found; the dialog then keeps what it
    // shows.
    const AchievementMaster* row = MoveSelection(offset);
    if (!row) return;
    if (auto* dialog = m_achievementDetailDialog.Get()) dialog->Setup(m_currentPlayerData, *row);
}

void AchievementScene::ChangeAchievementConditionDialog(int offset) {
    const AchievementMaster* row = MoveSelection(offset);
    if (!row) return;
    // Refills the dialog in place. No second OpenAsync is started, so the answer still belongs to
    // the wait in OnClickEmptyPanelAsync.
    if (auto* dialog = m_achievementConditionDialog.Get()) dialog->Setup(m_currentPlayerData, *row);
}

}  // namespace MyProject
