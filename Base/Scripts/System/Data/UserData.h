#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IPlayer;
class IUser;
class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;

// How screens see the parent account: every child it hands out is the shared child view model, and every
// account call runs counted and tied to the asking component. Caches nothing.
class UserData final {
public:
    using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

    explicit UserData(std::shared_ptr<IUser> user);
    // Nothing for no account; else a new view per call.
    static std::shared_ptr<UserData> Create(std::shared_ptr<IUser> user);

    const std::string& UserId() const;

    // Reads the children afresh from the store, in the account's order.
    Platform::Task<PlayerDataList> LoadPlayersAsync(const Platform::Component* owner);
    // The account's current children.
    Platform::Task<PlayerDataList> GetPlayersAsync(const Platform::Component* owner);
    // Nothing when the account refuses the new child.
    Platform::Task<std::shared_ptr<PlayerData>> AddPlayerAsync(const Platform::Component* owner, std::string playerName,
                                                               PlayerTitleMaster playerTitleMaster, PlayerIconMaster playerIconMaster);
    // Nothing when the add is refused or the save reports false; the child then stays in the account.
    Platform::Task<std::shared_ptr<PlayerData>> AddPlayerAndSaveAsync(const Platform::Component* owner, std::string playerName,
                                                                      PlayerTitleMaster playerTitleMaster, PlayerIconMaster playerIconMaster);
    // Debug: a ready-made child.
    Platform::Task<void> AddDummyPlayerAsync(const Platform::Component* owner, bool isUnlimited, bool isLeftHanded);
    Platform::Task<bool> DeletePlayerAsync(const Platform::Component* owner, std::shared_ptr<IPlayer> player);
    // Not counted and tied to no owner.
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync();
    // The parent's switch for the upload of the children's handwriting; off by default. Not counted either.
    Platform::Task<bool> LoadIsSendStrokeDataAsync();
    Platform::Task<bool> SaveIsSendStrokeDataAsync(bool value);

private:
    std::shared_ptr<IUser> m_user;
};

}  // namespace MyProject
