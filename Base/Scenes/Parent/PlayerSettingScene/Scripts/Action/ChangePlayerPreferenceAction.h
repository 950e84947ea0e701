#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include "Base/Scripts/System/Validation/PlayerNameValidator.h"

namespace MyProject {

class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;

// Saves a child's name, title and avatar, then leaves; a refused name or a failed save keeps the
// profile open with what was entered.
class ChangePlayerPreferenceAction final : public AccountActionBase {
public:
    // Starts a run and returns at once; nothing while one is under way. Without onBack a saved profile
    // opens the child's detail page.
    void Run(std::shared_ptr<PlayerData> playerData, std::string playerName, const PlayerTitleMaster* playerTitleMaster,
             const PlayerIconMaster* playerIconMaster, std::function<void()> onBack);

private:
    Platform::Task<void> RunAsync(std::shared_ptr<PlayerData> playerData, std::string playerName, const PlayerTitleMaster* playerTitleMaster,
                                  const PlayerIconMaster* playerIconMaster, std::function<void()> onBack);

    PlayerNameValidator m_playerNameValidator;

public:
    PLATFORM_FIELDS_BASE(ChangePlayerPreferenceAction, AccountActionBase, m_playerNameValidator)
};

}  // namespace MyProject
