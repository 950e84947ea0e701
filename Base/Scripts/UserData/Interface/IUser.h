#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IPlayer;

// Storage side of the parent account and its children.
class IUser {
public:
    using PlayerList = std::vector<std::shared_ptr<IPlayer>>;

    virtual ~IUser() = default;

    virtual const std::string& UserId() const = 0;
    // Reads every child from storage and replaces the cached set; oldest child first.
    virtual Platform::Task<PlayerList> LoadPlayers() = 0;
    // The cached children, loading them first when none are cached.
    virtual Platform::Task<PlayerList> GetPlayers() = 0;
    virtual Platform::Task<std::shared_ptr<IPlayer>> GetPlayer(std::string playerId) = 0;
    // The new child's id; "" when storage refused.
    virtual Platform::Task<std::string> AddPlayer(std::string name, int32_t title, int32_t avatar, int32_t rank) = 0;
    // False when it is the account's only child.
    virtual Platform::Task<bool> DeletePlayer(std::shared_ptr<IPlayer> player) = 0;
    // The storage server's time, or the device's when the server cannot be asked.
    virtual Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync() = 0;
    // Whether a parent allowed the children's handwriting to be uploaded; off until one turns it on.
    // An account without stored settings (a stand-in) never allows it.
    virtual Platform::Task<bool> LoadIsSendStrokeData() { co_return false; }
    // False when it could not be stored.
    virtual Platform::Task<bool> SaveIsSendStrokeData(bool) { co_return false; }
};

}  // namespace MyProject
