#pragma once
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/DeleteAccountCheckDialog.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"

namespace MyProject {

// Asks, takes the password, has the account service delete the account with all its children's data
// and quits the app. A refusal closes the password dialog; a new try starts from the button again.
class DeleteAccountAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run();

private:
    Platform::Task<void> RunAsync();

    Platform::Ref<DeleteAccountCheckDialog> m_deleteAccountCheckDialog;
    Platform::Ref<DialogParent> m_yesNoDialogParent;

public:
    PLATFORM_FIELDS_BASE(DeleteAccountAction, AccountActionBase, m_deleteAccountCheckDialog, m_yesNoDialogParent)
};

}  // namespace MyProject
