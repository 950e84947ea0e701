#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

class CloudStoreManager;
class PlayerAchievementEntity;
class PlayerPlayEntity;
class PlayerPreferenceEntity;
class PlayerStateEntity;

// A child's documents did not fit together while the account was loaded.
class LoadPlayersException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

// Builds the in-memory child from its four documents.
using CloudPlayerFactory = std::function<std::shared_ptr<IPlayer>(const std::string& userId, const std::string& playerId, const PlayerPlayEntity&,
                                                                  const PlayerPreferenceEntity&, const PlayerStateEntity&,
                                                                  const PlayerAchievementEntity&)>;

// The parent account on the document database. A child exists when it has both a play and a preference
// document; missing state and achievement documents are repaired on load. Main thread only.
class CloudStoreUser final : public IUser {
public:
    CloudStoreUser(std::string userId, CloudStoreManager& store, CloudPlayerFactory makePlayer);

    // 32 lower-case hexadecimal digits of a new random id.
    static std::string CreatePlayerId();

    const std::string& UserId() const override { return m_userId; }
    bool HasPlayers() const { return !m_players.empty(); }

    Platform::Task<PlayerList> LoadPlayers() override;
    Platform::Task<PlayerList> GetPlayers() override;
    Platform::Task<std::shared_ptr<IPlayer>> GetPlayer(std::string playerId) override;
    // "" when the account already has the most children allowed or the store refused.
    Platform::Task<std::string> AddPlayer(std::string name, int32_t title, int32_t avatar, int32_t rank) override;
    // Removes every document of the child at once; never the account's last child.
    Platform::Task<bool> DeletePlayer(std::shared_ptr<IPlayer> player) override;
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync() override;
    Platform::Task<bool> LoadIsSendStrokeData() override;
    Platform::Task<bool> SaveIsSendStrokeData(bool value) override;

private:
    using PlayerMap = std::map<std::string, std::shared_ptr<IPlayer>, std::less<>>;
    static PlayerList Ordered(const PlayerMap& players);

    std::string m_userId;
    CloudStoreManager& m_store;
    CloudPlayerFactory m_makePlayer;
    PlayerMap m_players;
};

}  // namespace MyProject
