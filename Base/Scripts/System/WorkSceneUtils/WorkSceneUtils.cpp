/*
 * Takes a finished work from its clear to the next scene, and also picks the music, the
 * crash-report keys and the grade. ClearAsyncImpl gets the play log written, by the given function
 * or by OnAddPlayLogAsync, and the return then runs through MoveToMissionSelectScene. With a clear
 * effect, the waiting and the return are handed to a detached task; without one, they happen in
 * place. The class keeps no mutable state, so what the return needs travels in arguments and
 * captures.
 */
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include <exception>
#include <memory>
#include <utility>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

namespace {

// An exception_ptr can't be asked for its type, so it is rethrown and caught. It must not be null,
// which the caller checks first.
bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The play log and the effect together; the return follows both. A failed log does not keep the child
// in the work: a store failure has already been signalled (and cancels the log), anything else goes to
// the error handler here. A gone host returns nowhere.
Platform::Task<> PlayLogAndEffectThenReturn(Platform::Ref<Platform::Component> host, Platform::Task<> playLog, Platform::Task<> effect,
                                            std::function<void()> onReturn) {
    // The failure is kept rather than thrown, so that the effect is still awaited to its end
    // before anything is decided.
    std::exception_ptr logFailure;
    try {
        co_await playLog;
    } catch (...) {
        logFailure = std::current_exception();
    }
    co_await effect;
    // The host is tested only after both waits, since it may go away during either. Throwing here
    // keeps onReturn, which holds the raw component pointer, from running.
    if (!host) {
        if (logFailure) std::rethrow_exception(logFailure);
        throw Platform::OperationCanceledException();
    }
    if (logFailure && !IsCancellation(logFailure)) Platform::TaskFailures::Report(logFailure);
    onReturn();
}

}  // namespace

// The array access is unchecked, so the index must stay within 0 to 2 for the three entries.
void WorkSceneUtils::PlayBgm() {
    const int index = Sorvel::EngineRandom::Range(0, static_cast<int>(BGM_TYPES.size()));
    BgmTypeExtensionMethods::Play(BGM_TYPES[static_cast<size_t>(index)]);
}

void WorkSceneUtils::SetCrashReportCustomKey(const IHasWorkStatus& workStatus) {
    SetCrashReportCustomKey(workStatus.WorkId().Value(), std::to_string(workStatus.MissionNumber().Value()),
                            std::to_string(workStatus.CurrentTaskNumber()));
}

// Called without arguments, it overwrites all three keys with empty text, so no value from an
// earlier work remains.
void WorkSceneUtils::SetCrashReportCustomKey(const std::string& workId, const std::string& missionNumber, const std::string& currentTaskNumber) {
    CrashReportWithLog::SetCustomKey("work_id", workId);
    CrashReportWithLog::SetCustomKey("mission_number", missionNumber);
    CrashReportWithLog::SetCustomKey("task_number", currentTaskNumber);
}

// 3 misses still give FewMistakes and 4 give ManyMistakes; a negative count also ends in
// ManyMistakes.
WorkResult WorkSceneUtils::GetWorkResult(int missCount) {
    if (missCount == 0) return WorkResult::AllCorrect;
    if (missCount >= 1 && missCount <= 3) return WorkResult::FewMistakes;
    return WorkResult::ManyMistakes;
}

Platform::Task<> WorkSceneUtils::ClearAsyncImpl(Platform::Component* component, WorkId workId, MissionNumber missionNumber, WorkResult workResult,
                                                std::function<Platform::Task<>()> playClearEffect, std::function<void()> onStopSpeechTitleText,
                                                ComponentAction onClickClearButton, WorkCommon::OnAddPlayLogAsync onAddPlayLogAsync) {
    // Held in the coroutine's frame: with an effect it goes as soon as the detached task has been
    // started, without one it stays until the log is done and the return has begun.
    auto block = TapBlocker::Block("ClearAsyncImpl");
    AndroidBackKey::Remove(component);
    // Captures by value, because in the effect branch this lambda outlives the coroutine. The
    // playLog lambda below may capture by reference, as it is called only while this frame exists.
    auto onReturn = [component, onStopSpeechTitleText = std::move(onStopSpeechTitleText), onClickClearButton = std::move(onClickClearButton),
                     workId, missionNumber] { MoveToMissionSelectScene(component, onStopSpeechTitleText, onClickClearButton, workId, missionNumber); };
    auto playLog = [&]() -> Platform::Task<> {
        if (onAddPlayLogAsync) return onAddPlayLogAsync(component, workResult);
        return OnAddPlayLogAsync(component, workId, missionNumber, workResult);
    };
    if (playClearEffect) {
        // Both tasks are created before either is awaited, so the effect need not wait for the log
        // to finish.
        Platform::Task<> log = playLog();
        Platform::Task<> effect = playClearEffect();
        PlayLogAndEffectThenReturn(Platform::Ref<Platform::Component>(component), std::move(log), std::move(effect), std::move(onReturn)).Forget();
        co_return;
    }
    // A failed log is thrown to the caller here, and onReturn does not run.
    co_await playLog();
    onReturn();
}

void WorkSceneUtils::MoveToMissionSelectScene(Platform::Component* workMixScene, const std::function<void()>& onStopSpeechTitleText,
                                              const ComponentAction& onClickClearButton, const WorkId& workId, MissionNumber missionNumber) {
    // Comes before the choice of route, so the title speech is stopped for the clear callback as
    // well as for the scene change.
    if (onStopSpeechTitleText) onStopSpeechTitleText();
    if (onClickClearButton) {
        // The clear callback alone decides where the child goes.
        onClickClearButton(workMixScene);
        return;
    }
    // The work id is copied because the back action runs later, when the referenced argument may
    // no longer exist.
    auto onBack = [workId] {
        SceneBaseLoader::LoadUnderFadeAsync(std::make_shared<WorkSelectSceneData>(nullptr, false, workId, 0, nullptr, false)).Forget();
    };
    // Built under the cover, so that it is whole when the cover lifts.
    SceneBaseLoader::LoadUnderFadeAsync(std::make_shared<MissionSelectSceneData>(nullptr, workId, "", std::vector<std::shared_ptr<MissionData>>{}, std::move(onBack), true,
                                                                           std::vector<const WorkData*>{}, missionNumber, std::nullopt, std::nullopt, true))
        .Forget();
}

// The id is taken by value, since a reference could dangle once the coroutine has suspended.
Platform::Task<> WorkSceneUtils::OnAddPlayLogAsync(Platform::Component* component, WorkId workId, MissionNumber missionNumber, WorkResult workResult) {
    // A blank id logs nothing and still completes normally, so a clear goes on to its return.
    if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(workId.Value())) co_return;
    // Must come before the current player is asked for, so that a placeholder can already be
    // found.
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(component);
    std::shared_ptr<PlayerData> player = co_await UserDataManagerWrapper::GetCurrentPlayer(component, true);
    if (!player) throw Platform::NullReferenceException();
    const std::vector<std::shared_ptr<MissionData>> missions = co_await player->GetOrLoadMissionDataArrayAsync(component, workId);
    std::shared_ptr<MissionData> mission;
    for (const auto& m : missions)
        if (m->MissionNumber() == missionNumber) {
            mission = m;
            break;
        }
    if (!mission) throw Platform::KeyNotFoundException("mission " + missionNumber.ToString() + " of " + workId.Value());
    // Today's play count and the play log go into one write: a kill between them left half a clear.
    Platform::Task<AddPlayLogResult> playLog = mission->AddSelectionWorkPlayLogAndCount(component, workResult);
    // The result value is dropped; the caller learns of a failure only through an exception.
    co_await std::move(playLog);
}

}  // namespace MyProject
