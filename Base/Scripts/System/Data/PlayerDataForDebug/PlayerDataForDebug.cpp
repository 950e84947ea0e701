/*
 * Each completion blocks taps, asks CanRunAsync, gathers the ids of one of the model's collections
 * and hands them over with an equally long list of progress values. Its bool tells whether the
 * writing was allowed and ran to its end. The callback forms wrap such a task in Finish, which
 * turns true into a call of onCompleted. CompleteAll chains the two parts under one more block and
 * stops at the first that reports false.
 */
#include "Base/Scripts/System/Data/PlayerDataForDebug/PlayerDataForDebug.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"

namespace MyProject {
namespace {

constexpr int32_t kWorkProgress = 10;
constexpr int32_t kThemeWorkProgress = 40;

// Takes the task and the callback by value, so both live in this coroutine while it waits. If the
// run throws, the await passes that on and the callback is skipped, just as for false.
Platform::Task<void> Finish(Platform::Task<bool> run, std::function<void()> onCompleted) {
    const bool completed = co_await std::move(run);
    if (completed && onCompleted) onCompleted();
}

}  // namespace

Platform::Task<bool> PlayerDataForDebug::CanRunAsync() {
    // Only where the writes cannot reach the live server at once.
    if (UserDataManagerWrapper::IsLocal() || DeprecatedDeviceChecker::IsDeprecated()) co_return true;
    // Named before awaiting: the probe suspends (Platform/Tasks/README.md, compiler workarounds).
    Platform::Task<bool> online = InternetChecker::IsOnlineAsync(false);
    const bool isOnline = co_await std::move(online);
    co_return !isOnline;
}

Platform::Task<bool> PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData, const Platform::Component* component) {
    // Taken before the first wait, so taps are already blocked during the online check. The local
    // goes with the coroutine, which lifts this block on a refusal, a normal end and an exception
    // alike.
    const std::shared_ptr<TapBlocker> block = TapBlocker::Block("PlayerDataForDebug");
    Platform::Task<bool> canRun = CanRunAsync();
    if (!co_await std::move(canRun)) co_return false;
    std::vector<std::string> ids;
    for (const WorkData* work : playerData->WorkDatas()) ids.push_back(work->WorkId().Value());
    // Runs parallel to the ids, entry k belonging to id k: three works give 10, 10, 10.
    std::vector<int32_t> progresses(ids.size(), kWorkProgress);
    co_await playerData->CompleteSelectionWorkForDebugAsync(component, std::move(ids), std::move(progresses));
    co_return true;
}

Platform::Task<bool> PlayerDataForDebug::CompleteAllThemeWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData,
                                                                              const Platform::Component* component) {
    const std::shared_ptr<TapBlocker> block = TapBlocker::Block("PlayerDataForDebug");
    Platform::Task<bool> canRun = CanRunAsync();
    if (!co_await std::move(canRun)) co_return false;
    std::vector<std::string> ids;
    // Copies the ids out, so the model's list is not being walked while the write below waits.
    for (const ThemeWorkData* work : playerData->ThemeWorkDatas()) ids.push_back(work->ThemeWorkId());
    std::vector<int32_t> progresses(ids.size(), kThemeWorkProgress);
    co_await playerData->CompleteThemeWorkForDebugAsync(component, std::move(ids), std::move(progresses));
    co_return true;
}

void PlayerDataForDebug::CompleteAllWorkDataForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component,
                                                     std::function<void()> onCompleted) {
    // The task is not given back, so onCompleted is the caller's only sign of the end, and a
    // refused run gives none.
    Finish(CompleteAllWorkDataForDebugAsync(std::move(playerData), component), std::move(onCompleted)).Forget();
}

void PlayerDataForDebug::CompleteAllThemeWorkDataForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component,
                                                          std::function<void()> onCompleted) {
    Finish(CompleteAllThemeWorkDataForDebugAsync(std::move(playerData), component), std::move(onCompleted)).Forget();
}

namespace {

Platform::Task<bool> CompleteAll(std::shared_ptr<PlayerData> playerData, const Platform::Component* component) {
    // The outer block stays while each part takes and releases its own.
    const std::shared_ptr<TapBlocker> block = TapBlocker::Block("PlayerDataForDebug");
    Platform::Task<bool> canRun = PlayerDataForDebug::CanRunAsync();
    if (!co_await std::move(canRun)) co_return false;
    Platform::Task<bool> works = PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(playerData, component);
    // Each part asks CanRunAsync again, so a full run checks three times. If the device comes
    // online after the selection works are written, the theme works are refused: the result is
    // false and onCompleted stays silent, though the first part's writes remain.
    if (!co_await std::move(works)) co_return false;
    Platform::Task<bool> themeWorks = PlayerDataForDebug::CompleteAllThemeWorkDataForDebugAsync(playerData, component);
    const bool completed = co_await std::move(themeWorks);
    co_return completed;
}

}  // namespace

void PlayerDataForDebug::CompleteAllForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component, std::function<void()> onCompleted) {
    Finish(CompleteAll(std::move(playerData), component), std::move(onCompleted)).Forget();
}

}  // namespace MyProject
