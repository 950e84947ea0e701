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

Platform::Task<void> AccountActionBase::ChangeThenLeaveAsync(Platform::Task<bool> change, Sorvel::TextId failure, Sorvel::TextId success,
                                                           std::function<void()> onSuccess) {
    Platform::Ref<AccountActionBase> self(this);
    const bool isChanged = co_await std::move(change);
    if (!self) co_return;
    if (!isChanged) {
        Platform::Task<void> refusal = ShowFailureAsync(std::move(failure));
        co_await std::move(refusal);
        co_return;
    }
    Platform::Task<void> message = ShowSuccessBeforeLeavingAsync(std::move(success));
    co_await std::move(message);
    if (self && onSuccess) onSuccess();
}

}  // namespace MyProject
