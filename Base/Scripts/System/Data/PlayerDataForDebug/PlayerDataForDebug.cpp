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

// The desktop's stores are files on this machine (Platform/Cloud): no live server can race what a
// completion writes, so the online check, which guards such a server, is not asked.
constexpr bool kStoresOnServer = false;

constexpr int32_t kWorkProgress = 10;
constexpr int32_t kThemeWorkProgress = 40;

Platform::Task<void> Finish(Platform::Task<bool> run, std::function<void()> onCompleted) {
    if (co_await std::move(run) && onCompleted) onCompleted();
}

}  // namespace

Platform::Task<bool> PlayerDataForDebug::CanRunAsync() {
    if (UserDataManagerWrapper::IsLocal() || DeprecatedDeviceChecker::IsDeprecated() || !kStoresOnServer) co_return true;
    co_return !co_await InternetChecker::IsOnlineAsync(false);
}

Platform::Task<bool> PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData, const Platform::Component* component) {
    const std::shared_ptr<TapBlocker> block = TapBlocker::Block("PlayerDataForDebug");
    if (!co_await CanRunAsync()) co_return false;
    std::vector<std::string> ids;
    for (const WorkData* work : playerData->WorkDatas()) ids.push_back(work->WorkId().Value());
    std::vector<int32_t> progresses(ids.size(), kWorkProgress);
    co_await playerData->CompleteSelectionWorkForDebugAsync(component, std::move(ids), std::move(progresses));
    co_return true;
}

Platform::Task<bool> PlayerDataForDebug::CompleteAllThemeWorkDataForDebugAsync(std::shared_ptr<PlayerData> playerData,
                                                                              const Platform::Component* component) {
    const std::shared_ptr<TapBlocker> block = TapBlocker::Block("PlayerDataForDebug");
    if (!co_await CanRunAsync()) co_return false;
    std::vector<std::string> ids;
    for (const ThemeWorkData* work : playerData->ThemeWorkDatas()) ids.push_back(work->ThemeWorkId());
    std::vector<int32_t> progresses(ids.size(), kThemeWorkProgress);
    co_await playerData->CompleteThemeWorkForDebugAsync(component, std::move(ids), std::move(progresses));
    co_return true;
}

void PlayerDataForDebug::CompleteAllWorkDataForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component,
                                                     std::function<void()> onCompleted) {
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
    if (!co_await PlayerDataForDebug::CanRunAsync()) co_return false;
    if (!co_await PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(playerData, component)) co_return false;
    co_return co_await PlayerDataForDebug::CompleteAllThemeWorkDataForDebugAsync(playerData, component);
}

}  // namespace

void PlayerDataForDebug::CompleteAllForDebug(std::shared_ptr<PlayerData> playerData, const Platform::Component* component, std::function<void()> onCompleted) {
    Finish(CompleteAll(std::move(playerData), component), std::move(onCompleted)).Forget();
}

}  // namespace MyProject
