#pragma once
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"

namespace MyProject {

// Asks, signs the account out on this device and quits the app. Its messages open under the base's
// dialog parent, the question under its own one below the other dialogs.
class LogOutAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run();

private:
    Platform::Task<void> RunAsync();

    Platform::Ref<DialogParent> m_yesNoDialogParent;

public:
    PLATFORM_FIELDS_BASE(LogOutAction, AccountActionBase, m_yesNoDialogParent)
};

}  // namespace MyProject
