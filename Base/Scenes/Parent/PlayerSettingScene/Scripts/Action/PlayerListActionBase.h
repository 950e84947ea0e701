#pragma once
#include <memory>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"

namespace Sorvel {
class TextId;
}

namespace MyProject {

class UserData;

// An action that changes which children the account has (adding, deleting): it ends on the hub.
class PlayerListActionBase : public AccountActionBase {
protected:
    // The success message stays through the fade while the children are read again; the hub then opens
    // with them and without a way back of its own.
    Platform::Task<void> ShowSuccessThenOpenHubAsync(Sorvel::TextId success, std::shared_ptr<UserData> userData);
};

}  // namespace MyProject
