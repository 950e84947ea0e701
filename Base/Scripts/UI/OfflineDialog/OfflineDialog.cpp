#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Net/Reachability.h"

namespace MyProject {

Platform::EngineLocal<std::function<Platform::Task<bool>()>> OfflineDialog::OnIsOfflineAsync = &OfflineDialog::DefaultIsOfflineAsync;

Platform::Task<bool> OfflineDialog::DefaultIsOfflineAsync() {
    auto block = TapBlocker::Block("InternetChecker.IsOfflineAsync");
    const bool reachable = co_await Platform::Net::ReachabilityProbe::Get().ProbeAsync();
    co_return !reachable;
}

Platform::Task<bool> OfflineDialog::OpenIfOfflineAsync(Platform::Component* dialogParent) {
    Platform::Task<bool> check = OnIsOfflineAsync ? OnIsOfflineAsync() : DefaultIsOfflineAsync();
    const bool isOffline = co_await check;
    if (!isOffline) co_return false;
    co_await TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::ERROR_OFFLINE_DIALOG_MESSAGE(), dialogParent);
    co_return true;
}

}  // namespace MyProject
