#pragma once
#include <memory>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/PlayerListActionBase.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/UI/DeletePlayerCheckDialog.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"

namespace MyProject {

class PlayerData;
class UserData;

// Asks twice, the second time for the child's name, deletes the child and ends on the hub with the
// children read again. Deleting the current child leaves no child current.
class DeletePlayerAction final : public PlayerListActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run(std::shared_ptr<UserData> userData, std::shared_ptr<PlayerData> playerData);

private:
    Platform::Task<void> RunAsync(std::shared_ptr<UserData> userData, std::shared_ptr<PlayerData> playerData);

    Platform::Ref<DeletePlayerCheckDialog> m_deletePlayerCheckDialog;
    Platform::Ref<DialogParent> m_yesNoDialogParent;

public:
    PLATFORM_FIELDS_BASE(DeletePlayerAction, AccountActionBase, m_deletePlayerCheckDialog, m_yesNoDialogParent)
};

}  // namespace MyProject
