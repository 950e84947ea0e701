#include "Base/Scripts/Generated/UserData/IUserExtensionMethods.h"

#include <utility>

#include "Base/Scripts/Generated/UserData/CountedCall.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"

namespace MyProject {

Platform::Task<std::string> IUserExtensionMethods::AddPlayerWithLog(std::shared_ptr<IUser> self, std::string name, int32_t title,
                                                                    int32_t avatar, int32_t rank,
                                                                    Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "AddPlayer", std::move(cancellationToken), &IUser::AddPlayer, std::move(name), title, avatar,
                            rank);
}

Platform::Task<std::string> IUserExtensionMethods::AddPlayerWithLog(std::shared_ptr<IUser> self, const Platform::Component* component,
                                                                    std::string name, int32_t title, int32_t avatar, int32_t rank) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return AddPlayerWithLog(std::move(self), std::move(name), title, avatar, rank, std::move(token));
    });
}

Platform::Task<bool> IUserExtensionMethods::DeletePlayerWithLog(std::shared_ptr<IUser> self, std::shared_ptr<IPlayer> player,
                                                                Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "DeletePlayer", std::move(cancellationToken), &IUser::DeletePlayer, std::move(player));
}

Platform::Task<bool> IUserExtensionMethods::DeletePlayerWithLog(std::shared_ptr<IUser> self, const Platform::Component* component,
                                                                std::shared_ptr<IPlayer> player) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return DeletePlayerWithLog(std::move(self), std::move(player), std::move(token));
    });
}

Platform::Task<std::shared_ptr<IPlayer>> IUserExtensionMethods::GetPlayerWithLog(std::shared_ptr<IUser> self, std::string playerId,
                                                                                 Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "GetPlayer", std::move(cancellationToken), &IUser::GetPlayer, std::move(playerId));
}

Platform::Task<std::shared_ptr<IPlayer>> IUserExtensionMethods::GetPlayerWithLog(std::shared_ptr<IUser> self,
                                                                                 const Platform::Component* component,
                                                                                 std::string playerId) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return GetPlayerWithLog(std::move(self), std::move(playerId), std::move(token));
    });
}

Platform::Task<IUserExtensionMethods::PlayerList> IUserExtensionMethods::GetPlayersWithLog(std::shared_ptr<IUser> self,
                                                                                           Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "GetPlayers", std::move(cancellationToken), &IUser::GetPlayers);
}

Platform::Task<IUserExtensionMethods::PlayerList> IUserExtensionMethods::GetPlayersWithLog(std::shared_ptr<IUser> self,
                                                                                           const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return GetPlayersWithLog(std::move(self), std::move(token)); });
}

Platform::Task<std::chrono::system_clock::time_point> IUserExtensionMethods::GetServerTimeStampAsyncWithLog(
    std::shared_ptr<IUser> self, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "GetServerTimeStampAsync", std::move(cancellationToken), &IUser::GetServerTimeStampAsync);
}

Platform::Task<std::chrono::system_clock::time_point> IUserExtensionMethods::GetServerTimeStampAsyncWithLog(
    std::shared_ptr<IUser> self, const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return GetServerTimeStampAsyncWithLog(std::move(self), std::move(token)); });
}

Platform::Task<IUserExtensionMethods::PlayerList> IUserExtensionMethods::LoadPlayersWithLog(std::shared_ptr<IUser> self,
                                                                                            Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadPlayers", std::move(cancellationToken), &IUser::LoadPlayers);
}

Platform::Task<IUserExtensionMethods::PlayerList> IUserExtensionMethods::LoadPlayersWithLog(std::shared_ptr<IUser> self,
                                                                                            const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return LoadPlayersWithLog(std::move(self), std::move(token)); });
}

}  // namespace MyProject
