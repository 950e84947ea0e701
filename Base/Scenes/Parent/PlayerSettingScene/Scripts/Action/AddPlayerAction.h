#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/PlayerListActionBase.h"
#include "Base/Scripts/System/Validation/PlayerNameValidator.h"

namespace MyProject {

class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;
class UserData;

// Adds a child to the account and ends on the hub with the children read again; a refusal leaves the
// profile as it was.
class AddPlayerAction final : public PlayerListActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way.
    void Run(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas, std::string playerName,
             const PlayerTitleMaster* playerTitleMaster, const PlayerIconMaster* playerIconMaster);

private:
    Platform::Task<void> RunAsync(std::shared_ptr<UserData> userData, size_t playerCount, std::string playerName,
                                  const PlayerTitleMaster* playerTitleMaster, const PlayerIconMaster* playerIconMaster);

    PlayerNameValidator m_playerNameValidator;

public:
    PLATFORM_FIELDS_BASE(AddPlayerAction, AccountActionBase, m_playerNameValidator)
};

}  // namespace MyProject
