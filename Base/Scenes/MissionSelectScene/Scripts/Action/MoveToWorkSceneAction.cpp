/*
 * Starts a mission from mission select and later brings the child back. RunAsync first checks the
 * play count, then gathers what the return trip needs into one shared RunState and loads the work
 * scene with a record of callbacks. Those callbacks capture the state and not the action, so they
 * do not depend on this component still existing. Storing the result fills in the seal callback,
 * which a return after a clear then passes on to the new mission select record.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/Action/MoveToWorkSceneAction.h"
#include <optional>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/PlayCountLimitDialog.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Achievement/AchievementUtils/AchievementUtils.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::MissionSelect {

PLATFORM_REGISTER_COMPONENT(MoveToWorkSceneAction, MoveToWorkSceneAction);

namespace {

// What one run keeps for the callbacks the work scene holds.
struct RunState {
    std::shared_ptr<PlayerData> playerData;
    std::string workCategoryColorId;
    // Not owned, and dereferenced again on a clear, so it must be non-null and outlive the whole
    // play.
    const WorkData* workData = nullptr;
    std::shared_ptr<MissionData> missionData;
    std::vector<const WorkData*> workDatas;
    std::function<void()> onBack;
    WorkId workId;
    MissionNumber missionNumber{1};
    // The seal as it was before this play. Mission select counts only values above 0 as already
    // chosen: mission 10 cleared with 0 here is a first clear of the last mission, with 5 it is
    // not.
    int oldSealId = 0;
    // Empty until AddPlayLogAsync has finished; a clear return that runs earlier passes on an
    // empty function.
    MissionSelectSceneData::OnUpdateSeal onUpdateSelectionWorkPlayLog;
};

// The state is taken by value, so the coroutine keeps it alive across its awaits.
Platform::Task<> AddPlayLogAsync(std::shared_ptr<RunState> state, Platform::Component* component, WorkResult workResult) {
    Platform::Task<void> latest = state->playerData->SaveLatestWorkIdAsync(component, state->workId);
    // The play log and today's play count are one write, so no kill leaves one without the other.
    Platform::Task<AddPlayLogResult> playLog = state->missionData->AddSelectionWorkPlayLogAndCount(component, workResult);
    co_await std::move(latest);
    AddPlayLogResult result = co_await std::move(playLog);
    // The task returned to the work scene carries no value, so the seal setter reaches ReturnAsync
    // through the shared state.
    state->onUpdateSelectionWorkPlayLog = std::move(result.setSeal);
}

Platform::Task<void> ReturnAsync(std::shared_ptr<RunState> state, Platform::Component* component, bool isClear) {
    // Lives until the coroutine ends, so taps stay blocked across the load as well.
    ScopeExit block(TapBlocker::Block("MoveToWorkSceneAction.Return"));
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> load = state->playerData->GetOrLoadMissionDataArrayAsync(component, state->workId);
    std::vector<std::shared_ptr<MissionData>> missions = co_await std::move(load);
    std::shared_ptr<MissionSelectSceneData> record;
    if (isClear) {
        std::vector<std::string> completed = AchievementUtils::GetCompletedAchievementIds(*state->playerData, *state->workData);
        // The mission goes in as the cleared number and the back number stays none; the old seal
        // is passed only on this path.
        record = std::make_shared<MissionSelectSceneData>(state->playerData, state->workId, state->workCategoryColorId, std::move(missions),
                                                          state->onBack, true, state->workDatas, state->missionNumber, std::nullopt,
                                                          state->oldSealId, true, state->onUpdateSelectionWorkPlayLog, std::move(completed));
    } else {
        // Leaving without a clear passes the same mission as the back number. With no cleared
        // number, IsClearMission is false and OldSealId reads -1.
        record = std::make_shared<MissionSelectSceneData>(state->playerData, state->workId, state->workCategoryColorId, std::move(missions),
                                                          state->onBack, true, state->workDatas, std::nullopt, state->missionNumber,
                                                          std::nullopt, true);
    }
    SceneBaseLoader::Load(std::move(record));
}

}  // namespace

void MoveToWorkSceneAction::Run(std::shared_ptr<PlayerData> playerData, std::string workCategoryColorId, const WorkData* workData,
                                std::shared_ptr<MissionData> missionData, std::vector<const WorkData*> workDatas, std::function<void()> onBack) {
    // Forget lets the caller go on without waiting for the run.
    RunAsync(std::move(playerData), std::move(workCategoryColorId), workData, std::move(missionData), std::move(workDatas), std::move(onBack)).Forget();
}

Platform::Task<void> MoveToWorkSceneAction::RunAsync(std::shared_ptr<PlayerData> playerData, std::string workCategoryColorId, const WorkData* workData,
                                                     std::shared_ptr<MissionData> missionData, std::vector<const WorkData*> workDatas,
                                                     std::function<void()> onBack) {
    Platform::Task<WorkPlayCountData> playCountTask = playerData->LoadWorkPlayCount(this);
    WorkPlayCountData playCount = co_await std::move(playCountTask);
    // Checked before anything else changes: at the limit the rest time checker keeps running, no
    // start is logged and no scene is loaded.
    if (playCount.IsPlayCountLimit(*playerData)) {
        if (auto* notice = m_playCountLimitDialog.Get()) co_await notice->OpenAsync(*playerData);
        co_return;
    }
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    const std::string backgroundTemplatePath = WorkBackgroundTemplatePathManager::Get(*playerData);

    auto state = std::make_shared<RunState>();
    // Copied, not moved, because playerData is still read below for the hand setting.
    state->playerData = playerData;
    state->workCategoryColorId = std::move(workCategoryColorId);
    state->workData = workData;
    state->missionData = missionData;
    state->workDatas = std::move(workDatas);
    state->onBack = std::move(onBack);
    state->workId = missionData->WorkId();
    state->missionNumber = missionData->MissionNumber();
    state->oldSealId = missionData->SealId();

    // Both return callbacks share ReturnAsync and differ only in the clear flag. The log callback
    // hands its task back instead of forgetting it, so its caller can wait for the store.
    auto record = std::make_shared<WorkSceneData>(
        state->workId, state->missionNumber, playerData->IsLeftHanded(), true, backgroundTemplatePath,
        [state](Platform::Component* component) { ReturnAsync(state, component, false).Forget(); },
        [state](Platform::Component* component) { ReturnAsync(state, component, true).Forget(); },
        [state](Platform::Component* component, WorkResult workResult) { return AddPlayLogAsync(state, component, workResult); }, nullptr);
    AnalyticsHelper::LogStartSelectionWorkMission(state->workId.Value(), state->missionNumber.Value());
    // The work and its first task are built while the screen is covered.
    co_await SceneBaseLoader::LoadUnderFadeAsync(workData->WorkSceneName(), std::move(record));
}

}  // namespace MyProject::MissionSelect
