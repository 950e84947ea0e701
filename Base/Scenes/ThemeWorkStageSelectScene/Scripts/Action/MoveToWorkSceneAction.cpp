/*
 * Takes a tapped stage through its checks, covers the screen, loads the work scene and later
 * rebuilds the stage map from what the work reports. RunAsync gathers what the return needs in a
 * shared RunState, and CreateWorkSceneData binds that state into the callbacks given to the work
 * host. During the work OnAddPlayLogAsync saves the play and leaves a seal updater in the state;
 * ReturnAsync then reads the state to build the map's record. The updater reaches the map only if
 * the play log has finished saving before the clear callback runs.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Action/MoveToWorkSceneAction.h"

#include <algorithm>
#include <utility>

#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Action/IPlayCountLimitNotice.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransition.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"
#include "Base/Scripts/Achievement/AchievementUtils/AchievementUtils.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataStageListExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/Core/Component.h"
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(MoveToWorkSceneAction, ThemeWorkStageSelectMoveToWorkSceneAction);

// What one start hands to the work host; it lives as long as the host holds the callbacks.
struct MoveToWorkSceneAction::RunState {
    std::shared_ptr<ThemeWorkStageData> themeWorkStageData;
    std::shared_ptr<PlayerData> playerData;
    // Not owned: ReturnAsync reads it after the work has been played, so the theme data must live
    // that long. Null just leaves out the completed achievements.
    const ThemeWorkData* themeWorkData = nullptr;
    Stages themeWorkStageDatas;
    ThemeWorkStageSelectSceneData::OnBackAction onBack;
    std::string themeWorkId;
    int stageNumber = 0;
    // This flag and the seal id below are the stage's values from before the play, so the map can
    // tell a first clear from a repeat.
    bool isAlreadyCleared = false;
    int oldSealId = 0;
    // Empty until OnAddPlayLogAsync has finished both of its writes.
    ThemeWorkStageSelectSceneData::OnUpdatePlayLog onUpdateThemeWorkPlayLog;
};

void MoveToWorkSceneAction::Run(std::shared_ptr<PlayerData> playerData, const ThemeWorkData* themeWorkData,
                                std::shared_ptr<ThemeWorkStageData> themeWorkStageData, Stages themeWorkStageDatas,
                                ThemeWorkStageSelectSceneData::OnBackAction onBack) {
    RunAsync(std::move(playerData), themeWorkData, std::move(themeWorkStageData), std::move(themeWorkStageDatas), std::move(onBack)).Forget();
}

std::string MoveToWorkSceneAction::GetWorkBackgroundTemplatePath(const ThemeWorkStageData& themeWorkStageData) {
    // Stage 23 gives (23 - 1) / 10 = 2, the third id in the list. A theme may list fewer ids than
    // there are pages, hence the range check.
    const int pageIndex = ThemeWorkStageSelectSceneUtils::GetPageIndexByStageNumber(themeWorkStageData.StageNumber());
    const std::vector<std::string>& ids = themeWorkStageData.WorkBackgroundIds();
    if (pageIndex < 0 || pageIndex >= static_cast<int>(ids.size())) return {};
    const ThemeWorkBackgroundMaster* themeBackground = ThemeWorkBackgroundMasterTable::FindByWorkBackgroundId(ids[pageIndex]);
    if (!themeBackground) return {};
    // Two tables are joined here: the page's id finds the theme's row, and the template name in
    // that row finds the row that holds the path.
    const WorkBackgroundMaster* workBackground = WorkBackgroundMasterTable::FindByName(themeBackground->TemplateName());
    // A blank path gives the host its default background.
    return workBackground ? workBackground->TemplatePath() : std::string();
}

Platform::Task<void> MoveToWorkSceneAction::RunAsync(std::shared_ptr<PlayerData> playerData, const ThemeWorkData* themeWorkData,
                                                     std::shared_ptr<ThemeWorkStageData> themeWorkStageData, Stages themeWorkStageDatas,
                                                     ThemeWorkStageSelectSceneData::OnBackAction onBack) {
    if (!themeWorkStageData || !playerData) co_return;
    const bool canSelect = themeWorkStageData->CanSelect();
    // Played ahead of the return, so a stage that can't be selected still answers the tap, with
    // the sound chosen for a refusal.
    SeTypeExtensionMethods::Play(canSelect);
    if (!canSelect) co_return;

    // The count is loaded anew for each start and checked before the Back key is held or the rest
    // time checker stopped, so a start refused here leaves the map as it was.
    const WorkPlayCountData workPlayCountData = co_await playerData->LoadWorkPlayCount(this);
    if (workPlayCountData.IsPlayCountLimit(*playerData)) {
        // A notice set by code goes before the scene component. If the component is missing or
        // doesn't implement the interface, the cast gives null and the start ends without a
        // notice.
        IPlayCountLimitNotice* notice = m_playCountLimitNotice;
        if (!notice) notice = dynamic_cast<IPlayCountLimitNotice*>(m_playCountLimitNoticeComponent.Get());
        if (notice) co_await notice->OpenAsync(playerData);
        co_return;
    }

    ThemeWorkStageButton* button = nullptr;
    // Compares the shared pointers, not stage numbers: the tapped stage must be the same object as
    // in the list. The fourth entry gives index 3 and so the fourth button; a stage not in the
    // list, or one beyond the buttons, leaves the button null.
    const auto place = std::find(themeWorkStageDatas.begin(), themeWorkStageDatas.end(), themeWorkStageData);
    const auto index = static_cast<size_t>(place - themeWorkStageDatas.begin());
    if (place != themeWorkStageDatas.end() && index < m_themeWorkStageButtons.size()) button = m_themeWorkStageButtons[index].Get();

    // The Back key does nothing until the work's load has been asked for (released on every path).
    auto transition = ReferenceCounters::Transition().Refer();
    // Stopped only here, past the last early return, when the start is certain to go on.
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();

    auto state = std::make_shared<RunState>();
    // Copied, not moved, because the stage is still needed below for the card and the scene name.
    state->themeWorkStageData = themeWorkStageData;
    state->playerData = playerData;
    state->themeWorkData = themeWorkData;
    state->themeWorkStageDatas = std::move(themeWorkStageDatas);
    state->onBack = std::move(onBack);
    state->themeWorkId = themeWorkStageData->ThemeWorkId();
    state->stageNumber = themeWorkStageData->StageNumber();
    state->isAlreadyCleared = themeWorkStageData->IsCompleted();
    state->oldSealId = themeWorkStageData->SealId();

    // The screen is covered before the work scene replaces the map: by the stage's card, or a fade without one.
    Platform::Ref<TweenWorkTransition> workTransition(m_tweenWorkTransition.Get());
    if (auto* tween = workTransition.Get()) {
        Platform::Task<> out = tween->PlayOutAsync(button, themeWorkStageData);
        co_await std::move(out);
    } else {
        co_await Fade::FadeOutAsync();
    }
    state->onUpdateThemeWorkPlayLog = nullptr;
    SceneBaseLoader::Load(themeWorkStageData->WorkSceneName(), CreateWorkSceneData(state, workTransition));
    AnalyticsHelper::LogStartThemeWorkStage(state->themeWorkId, state->stageNumber);
}

// The callbacks capture the shared state and call static methods, so they don't need this action
// once the work scene has replaced the map.
std::shared_ptr<WorkSceneData> MoveToWorkSceneAction::CreateWorkSceneData(std::shared_ptr<RunState> state,
                                                                           Platform::Ref<TweenWorkTransition> transition) {
    const ThemeWorkStageData& stage = *state->themeWorkStageData;
    // Back and clear share one way home and differ only in the flag, which decides whether seal
    // and achievements go along.
    WorkSceneData::ComponentAction onBack = [state](Platform::Component* component) { ReturnAsync(state, component, false).Forget(); };
    WorkSceneData::ComponentAction onClear = [state](Platform::Component* component) { ReturnAsync(state, component, true).Forget(); };
    WorkCommon::OnAddPlayLogAsync onAddPlayLog = [state](Platform::Component* component, WorkResult workResult) {
        return OnAddPlayLogAsync(state, component, workResult);
    };
    // The card uncovers the work; without it the host fades in as usual.
    WorkSceneData::FadeInAsync onFadeIn;
    if (transition) onFadeIn = [transition]() -> Platform::Task<> {
        // The card is looked up again at the moment of the fade-in, since it may be gone by then;
        // the plain fade takes its place.
        if (auto* tween = transition.Get()) return tween->PlayInAsync();
        return Fade::FadeInAsync();
    };
    return std::make_shared<WorkSceneData>(stage.WorkId(), MissionNumber(stage.MissionNumber()), state->playerData->IsLeftHanded(), true,
                                           GetWorkBackgroundTemplatePath(stage), std::move(onBack), std::move(onClear), std::move(onAddPlayLog),
                                           std::move(onFadeIn));
}

// The state is taken by value, so the coroutine holds its own share of it across the awaits, even
// if the host drops the callback meanwhile.
Platform::Task<void> MoveToWorkSceneAction::OnAddPlayLogAsync(std::shared_ptr<RunState> state, Platform::Component* component,
                                                              WorkResult workResult) {
    AnalyticsHelper::LogCompleteThemeWorkStage(state->themeWorkId, state->stageNumber);
    // Both writes start together; the play log and today's play count are one write, so no kill leaves
    // one without the other.
    Platform::Task<void> latest = state->playerData->SaveLatestThemeWorkIdAsync(component, state->themeWorkId);
    Platform::Task<AddPlayLogResult> playLog = state->themeWorkStageData->AddThemeWorkPlayLogAndCountAsync(component, workResult);
    co_await latest;
    const AddPlayLogResult result = co_await playLog;
    // Copies out just the setter, so the stored closure doesn't keep the whole result.
    std::function<void(int32_t)> setSeal = result.setSeal;
    // The wrapper is callable even when the result brought no setter; the call then does nothing.
    state->onUpdateThemeWorkPlayLog = [setSeal](int sealId) {
        if (setSeal) setSeal(sealId);
    };
}

Platform::Task<void> MoveToWorkSceneAction::ReturnAsync(std::shared_ptr<RunState> state, Platform::Component* component, bool isCleared) {
    // Loaded again, not taken from the start, so the map shows the stages as they stand after the
    // play.
    Stages stages = co_await PlayerDataExtensionMethods::LoadThemeWorkStageDatas(state->playerData, component, state->themeWorkId);
    std::vector<std::string> completedAchievementIds;
    if (isCleared && state->themeWorkData)
        completedAchievementIds = AchievementUtils::GetCompletedAchievementIds(*state->playerData, *state->themeWorkData);
    // Stays empty after a Back, which the map can tell apart from a seal id of 0.
    std::optional<int> oldSealId;
    ThemeWorkStageSelectSceneData::OnUpdatePlayLog onUpdate;
    if (isCleared) {
        oldSealId = state->oldSealId;
        onUpdate = state->onUpdateThemeWorkPlayLog;
    }
    // The stage number goes along after a Back too. A first clear of stage 7 passes 7, true,
    // false; a repeated clear 7, true, true; a Back from the uncleared stage 7, false, false.
    auto record = std::make_shared<ThemeWorkStageSelectSceneData>(state->playerData, state->themeWorkId, std::move(stages), false, state->onBack,
                                                                  state->stageNumber, isCleared, state->isAlreadyCleared, oldSealId,
                                                                  std::move(onUpdate), std::move(completedAchievementIds));
    co_await SceneBaseLoader::LoadWithFadeAsync(std::move(record));
}

}  // namespace MyProject::ThemeWorkStageSelect
