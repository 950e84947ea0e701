/*
 * Lists the enabled work categories grouped by colour and opens the results of the one tapped.
 * DoStart waits for the player, turns the master table into padded grid entries, marks the
 * category being returned from, then fades in and, on a fresh entry, speaks the title. The title
 * voice lives in a single handle that StopVoice clears, both before a replay and when leaving.
 * Both ways out call Teardown first and then load a scene, passing the player and the Back action
 * along by value.
 */
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneLoader.h"
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonCell.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkSearchScene, WorkSearchScene);

// Groups follow the first appearance of their colour, and rows keep table order inside a group.
// With 3 cells per row, rows A1 B1 A2 B2 become A1 A2 null, B1 B2 null. The entries point into
// rows, so its storage must outlive them.
std::vector<const WorkCategoryMaster*> WorkSearchScene::GetShownEntries(std::span<const WorkCategoryMaster> rows, int cellsPerRow) {
    // At least 1, since the padding below divides by it.
    const size_t perRow = static_cast<size_t>(std::max(1, cellsPerRow));
    std::vector<std::vector<const WorkCategoryMaster*>> groups;
    std::vector<std::string> groupColorIds;
    for (const WorkCategoryMaster& row : rows) {
        // Skipped before grouping, so a colour with no enabled row gets no group and leaves no
        // gap.
        if (!row.IsEnable() || !row.IsEnableOnRelease()) continue;
        auto at = std::find(groupColorIds.begin(), groupColorIds.end(), row.WorkCategoryColorId());
        if (at == groupColorIds.end()) {
            groupColorIds.push_back(row.WorkCategoryColorId());
            groups.emplace_back();
            // push_back may move the vector's storage and invalidate the iterator, so it is taken
            // afresh.
            at = groupColorIds.end() - 1;
        }
        groups[static_cast<size_t>(at - groupColorIds.begin())].push_back(&row);
    }
    std::vector<const WorkCategoryMaster*> entries;
    // Each pass ends on a full row, so the next group always starts at the first cell of one. The
    // last group is padded too.
    for (auto& group : groups) {
        entries.insert(entries.end(), group.begin(), group.end());
        while (entries.size() % perRow != 0) entries.push_back(nullptr);
    }
    return entries;
}

Platform::Task<void> WorkSearchScene::DoStart(Platform::CancellationToken ct) {
    Platform::Ref<WorkSearchScene> self(this);
    std::shared_ptr<WorkSearchSceneData> data = EntryData();
    const bool isReset = data->IsReset;
    const std::string workCategoryId = data->WorkCategoryId;
    m_onBack = data->OnBack;

    Platform::Task<std::shared_ptr<PlayerData>> start = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(start);
    if (!self) throw Platform::OperationCanceledException();

    const WorkCategoryMaster* selected = workCategoryId.empty() ? nullptr : WorkCategoryMasterTable::FindByWorkCategoryIdCanBeNull(workCategoryId);
    WorkCategoryButtonGridView* grid = m_workCategoryButtonGridView.Get();
    std::vector<const WorkCategoryMaster*> entries = GetShownEntries(WorkCategoryMasterTable::All(), grid ? grid->StartAxisCellCount() : 1);
    // A row that is not listed cannot be marked: no cell would ever take the mark.
    if (std::find(entries.begin(), entries.end(), selected) == entries.end()) selected = nullptr;

    if (grid) {
        // Has to precede Setup: cells look for the mark in the shared context while they are
        // filled.
        grid->SetSelectedWorkCategoryMaster(selected);
        grid->SetOnClick([this](const WorkCategoryMaster& master) { OnClickWorkCategoryButton(master); });
    }
    if (auto* back = m_backButton.Get()) back->SetOnClick([this] { OnClickBackButton(); });
    if (auto* title = m_titleTextButton.Get()) title->SetOnClick([this] { OnClickTitleTextButton(); });
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    if (grid) {
        grid->Setup(entries);
        const auto at = std::find(entries.begin(), entries.end(), selected);
        // The search can hit a padding cell when selected is null, so the index is used only with
        // a real selection; otherwise -1 is passed.
        grid->SafeJumpTo(selected ? static_cast<int>(at - entries.begin()) : -1);
        if (selected) grid->PlayScaleIn();
        else if (isReset) grid->PlayFadeIn();
    }

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    // Loads beside the fade, so the wait lasts as long as the slower of the two. On a return it
    // finishes at once and only the fade counts.
    Platform::Task<void> voice = LoadTitleVoiceIfAsync(isReset);
    Platform::Task<void> both = Platform::AttachExternalCancellation(Platform::WhenAll(std::move(fadeIn), std::move(voice)), ct);
    co_await std::move(both);
    if (!self) throw Platform::OperationCanceledException();

    // Speaks only once the fade and the load are both done; a return stays silent until the title
    // is tapped.
    if (isReset) {
        Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayIfAsync(true, this, std::string(VOICE_FILE_NAME), std::nullopt, true);
        m_stoppableAudioHandle = co_await std::move(play);
        if (!self) throw Platform::OperationCanceledException();
        PulseSpeaker();
    }

    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(back, back);
}

Platform::Task<void> WorkSearchScene::LoadTitleVoiceIfAsync(bool isLoad) {
    if (!isLoad) co_return;
    Platform::Task<VoicePlayer::ClipPtr> load = VoicePlayer::LoadAsync(this, std::string(VOICE_FILE_NAME));
    co_await std::move(load);
}

void WorkSearchScene::PulseSpeaker() {
    auto* speaker = m_tweenSpeaker.Get();
    if (speaker && m_stoppableAudioHandle) speaker->Play(*m_stoppableAudioHandle);
}

// Clearing the handle makes a repeated call do nothing, which PlayTitleVoiceAsync and Teardown
// rely on.
void WorkSearchScene::StopVoice() {
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle.reset();
}

void WorkSearchScene::OnClickTitleTextButton() { PlayTitleVoiceAsync().Forget(); }

// Stops twice on purpose: first what is playing now, then whatever another tap stored during the
// wait. With two quick taps, the first stores its handle and the second disposes it before storing
// its own, so one voice remains.
Platform::Task<void> WorkSearchScene::PlayTitleVoiceAsync() {
    Platform::Ref<WorkSearchScene> self(this);
    StopVoice();
    Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayAsync(this, std::string(VOICE_FILE_NAME));
    VoicePlayer::HandlePtr handle = co_await std::move(play);
    // With the scene gone nobody would own the new handle, so it is disposed here.
    if (!self) {
        if (handle) handle->Dispose();
        co_return;
    }
    StopVoice();
    m_stoppableAudioHandle = std::move(handle);
    PulseSpeaker();
}

void WorkSearchScene::Teardown() {
    StopVoice();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
}

void WorkSearchScene::OnClickWorkCategoryButton(const WorkCategoryMaster& workCategoryMaster) {
    Teardown();
    const std::string workCategoryId = workCategoryMaster.WorkCategoryId();
    AnalyticsHelperWrapper::LogEventWithLog("click_work_search_button", workCategoryId);
    // Outlives this scene, so it captures copies. The category id lets the reopened search mark
    // the button that was tapped, and IsReset false keeps it from speaking the title again.
    auto onBack = [playerData = m_currentPlayerData, workCategoryId, onBack = m_onBack] {
        SceneBaseLoader::LoadWithFade(std::make_shared<WorkSearchSceneData>(playerData, false, workCategoryId, onBack));
    };
    // A fresh entry: IsReset clears the level and save data of the results, the empty WorkId names
    // no work to return to, and the category's name is spoken.
    WorkSearchResultSceneLoader::LoadWithFade(
        std::make_shared<WorkSearchResultSceneData>(m_currentPlayerData, true, workCategoryId, WorkId(), true, std::move(onBack)));
}

void WorkSearchScene::OnClickBackButton() {
    Teardown();
    if (m_onBack) {
        m_onBack();
        return;
    }
    // Without a Back action the scene falls back to work select, still with the current player.
    SceneBaseLoader::LoadWithFade(std::make_shared<WorkSelectSceneData>(m_currentPlayerData, false, WorkId(), 0, nullptr, true));
}

}  // namespace MyProject
