#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IPlayer;
class IUser;

// Counted, cancellable calls of the account's asynchronous members (see UserDataManagerExtensionMethods).
// The shared pointer keeps the account alive while the call runs.
class IUserExtensionMethods final {
public:
    using PlayerList = std::vector<std::shared_ptr<IPlayer>>;

    IUserExtensionMethods() = delete;

    static Platform::Task<std::string> AddPlayerWithLog(std::shared_ptr<IUser> self, std::string name, int32_t title, int32_t avatar,
                                                        int32_t rank, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::string> AddPlayerWithLog(std::shared_ptr<IUser> self, const Platform::Component* component, std::string name,
                                                        int32_t title, int32_t avatar, int32_t rank);

    static Platform::Task<bool> DeletePlayerWithLog(std::shared_ptr<IUser> self, std::shared_ptr<IPlayer> player,
                                                    Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> DeletePlayerWithLog(std::shared_ptr<IUser> self, const Platform::Component* component,
                                                    std::shared_ptr<IPlayer> player);

    static Platform::Task<std::shared_ptr<IPlayer>> GetPlayerWithLog(std::shared_ptr<IUser> self, std::string playerId,
                                                                     Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::shared_ptr<IPlayer>> GetPlayerWithLog(std::shared_ptr<IUser> self, const Platform::Component* component,
                                                                     std::string playerId);

    static Platform::Task<PlayerList> GetPlayersWithLog(std::shared_ptr<IUser> self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<PlayerList> GetPlayersWithLog(std::shared_ptr<IUser> self, const Platform::Component* component);

    static Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsyncWithLog(
        std::shared_ptr<IUser> self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsyncWithLog(std::shared_ptr<IUser> self,
                                                                                                const Platform::Component* component);

    static Platform::Task<PlayerList> LoadPlayersWithLog(std::shared_ptr<IUser> self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<PlayerList> LoadPlayersWithLog(std::shared_ptr<IUser> self, const Platform::Component* component);
};

}  // namespace MyProject
