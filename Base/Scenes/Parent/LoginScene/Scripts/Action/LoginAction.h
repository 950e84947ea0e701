#pragma once
#include <string>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"

namespace MyProject {

// Signs in with mail and password and returns to the title with the signed-in account.
class LoginAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run(std::string mailAddress, std::string password);

private:
    Platform::Task<void> RunAsync(std::string mailAddress, std::string password);
};

}  // namespace MyProject
