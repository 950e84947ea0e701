#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/Action/ChangeMailAddressAction.h"
#include <utility>
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ChangeMailAddressAction, ChangeMailAddressAction);

void ChangeMailAddressAction::Run(std::string newMailAddress, std::string password, std::function<void()> onBack) {
    if (!TryBegin()) return;
    RunAsync(std::move(newMailAddress), std::move(password), std::move(onBack)).Forget();
}

Platform::Task<void> ChangeMailAddressAction::RunAsync(std::string newMailAddress, std::string password, std::function<void()> onBack) {
    RunningScope running = Running();
    Platform::Task<void> change =
        ChangeThenLeaveAsync(UserDataManagerWrapper::ChangeMail(this, std::move(password), std::move(newMailAddress)),
                             TextIds::MAIL_ADDRESS_CHANGE_FAILURE_CHANGE_MAIL(), TextIds::MAIL_ADDRESS_CHANGE_SUCCESS_CHANGE_MAIL(), std::move(onBack));
    co_await std::move(change);
}

}  // namespace MyProject
