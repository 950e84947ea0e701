#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include <memory>
#include <utility>
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

namespace MyProject {

Platform::Task<void> AccountActionBase::ShowFailureAsync(Sorvel::TextId text) {
    Platform::Ref<AccountActionBase> self(this);
    Platform::Task<bool> offlineCheck = OfflineDialog::OpenIfOfflineAsync(Parent());
    const bool isOffline = co_await std::move(offlineCheck);
    if (isOffline || !self) co_return;
    Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(text, Parent());
    co_await std::move(message);
}

Platform::Task<void> AccountActionBase::ShowSuccessBeforeLeavingAsync(Sorvel::TextId text) {
    std::shared_ptr<CloseDialogHandle> handle = TextIdExtensionMethods::OpenCloseDialog(text, Parent());
    if (!handle) co_return;
    Platform::Task<void> closed = handle->Task();
    co_await std::move(closed);
}

}  // namespace MyProject
