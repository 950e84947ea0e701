#pragma once
#include <functional>
#include <string>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"

namespace MyProject {

// Replaces the account's mail address after the account service has checked the password.
class ChangeMailAddressAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way. onBack leaves after a success.
    void Run(std::string newMailAddress, std::string password, std::function<void()> onBack);

private:
    Platform::Task<void> RunAsync(std::string newMailAddress, std::string password, std::function<void()> onBack);
};

}  // namespace MyProject
