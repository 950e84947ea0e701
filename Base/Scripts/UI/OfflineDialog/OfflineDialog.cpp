#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"

namespace MyProject {

Platform::EngineLocal<std::function<Platform::Task<bool>()>> OfflineDialog::OnIsOfflineAsync = &OfflineDialog::DefaultIsOfflineAsync;

Platform::Task<bool> OfflineDialog::DefaultIsOfflineAsync() {
    // The app's own online check: it blocks taps and holds the network counter, so the connecting indicator shows.
    return InternetChecker::IsOfflineAsync(false);
}

Platform::Task<bool> OfflineDialog::OpenIfOfflineAsync(Platform::Component* dialogParent) {
    Platform::Task<bool> check = OnIsOfflineAsync ? OnIsOfflineAsync() : DefaultIsOfflineAsync();
    const bool isOffline = co_await check;
    if (!isOffline) co_return false;
    co_await TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::ERROR_OFFLINE_DIALOG_MESSAGE(), dialogParent);
    co_return true;
}

}  // namespace MyProject
