#pragma once
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/UI/ResetPasswordCheckDialog.h"

namespace MyProject {

// Asks for the address and has the account service send a password-reset mail; a failure keeps the
// dialog open for another try.
class ResetPasswordAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run();

private:
    Platform::Task<void> RunAsync();

    Platform::Ref<ResetPasswordCheckDialog> m_resetPasswordCheckDialog;

public:
    PLATFORM_FIELDS_BASE(ResetPasswordAction, AccountActionBase, m_resetPasswordCheckDialog)
};

}  // namespace MyProject
