/*
 * Loads the children of one account, keeps them in a map by id and adds or deletes them through
 * the store. LoadPlayers joins four sets of documents by child id and replaces the whole map; the
 * other methods either use that map or reload it. Adding and deleting load first, to count the
 * current children, and load again after a successful write. A reload builds new child objects, so
 * pointers handed out earlier remain usable but are no longer the ones held here.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"

#include <algorithm>
#include <array>
#include <random>

#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StopwatchScope.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

using Platform::Task;

namespace {

// The caller keeps the returned handle in a local variable, so in a coroutine it lives until the
// body ends, waits included.
std::shared_ptr<Sorvel::StopwatchScope> Stopwatch(const char* operation) {
    return Sorvel::StopwatchScope::StartNew(std::string("CloudStoreUser.") + operation);
}

}  // namespace

CloudStoreUser::CloudStoreUser(std::string userId, CloudStoreManager& store, CloudPlayerFactory makePlayer)
    : m_userId(std::move(userId)), m_store(store), m_makePlayer(std::move(makePlayer)) {
    // An empty factory is refused here, at construction, and not at the first child built during a
    // load.
    if (!m_makePlayer) throw Platform::ArgumentNullException("makePlayer");
}

std::string CloudStoreUser::CreatePlayerId() {
    // Seeded once per thread from eight random draws, then reused by later calls on that thread.
    static thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = engine();
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    // Keeps the low four bits and sets the high ones to 4, so 0xAB becomes 0x4B and the thirteenth
    // digit of the id is 4. The next line turns 0xFF into 0xBF in the same way.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    for (uint8_t b : bytes) {
        id.push_back(kHex[b >> 4]);
        id.push_back(kHex[b & 0x0F]);
    }
    return id;
}

CloudStoreUser::PlayerList CloudStoreUser::Ordered(const PlayerMap& players) {
    PlayerList list;
    list.reserve(players.size());
    for (const auto& [id, player] : players) list.push_back(player);
    // Unknown creation times first; equal keys keep the load order.
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<IPlayer>& a, const std::shared_ptr<IPlayer>& b) {
        return a->CreatedAt() < b->CreatedAt();
    });
    return list;
}

Task<CloudStoreUser::PlayerList> CloudStoreUser::LoadPlayers() {
    auto stopwatch = Stopwatch("LoadPlayers");
    // Children are gathered in a local map, so a load that throws leaves m_players as it was.
    PlayerMap players;
    try {
        auto plays = co_await m_store.LoadPlayerPlayEntities(m_userId);
        auto preferences = co_await m_store.LoadPlayerPreferenceEntities(m_userId);
        auto states = co_await m_store.LoadPlayerStateEntities(m_userId);
        auto achievements = co_await m_store.LoadPlayerAchievementEntities(m_userId);
        for (const auto& [id, play] : plays) {
            auto preference = preferences.find(id);
            // A play document without a preference document is skipped, not repaired.
            if (preference == preferences.end()) continue;
            auto state = states.find(id);
            if (state == states.end()) {
                // The empty state also goes into the local map, which lets the child be built in
                // this same pass. Achievements are handled the same way below.
                state = states.emplace(id, PlayerStateEntity("", "")).first;
                co_await m_store.AddPlayerState(m_userId, id, state->second);
            }
            auto achievement = achievements.find(id);
            if (achievement == achievements.end()) {
                achievement = achievements.emplace(id, PlayerAchievementEntity()).first;
                co_await m_store.AddPlayerAchievement(m_userId, id, achievement->second);
            }
            players.emplace(id, m_makePlayer(m_userId, id, play, preference->second, state->second, achievement->second));
        }
    } catch (const std::out_of_range& e) {
        throw LoadPlayersException(e.what());
    }
    m_players = std::move(players);
    co_return Ordered(m_players);
}

Task<CloudStoreUser::PlayerList> CloudStoreUser::GetPlayers() {
    auto stopwatch = Stopwatch("GetPlayers");
    // An account with no children looks the same as one not yet loaded, so each call then asks the
    // store again.
    if (!HasPlayers()) co_await LoadPlayers();
    co_return Ordered(m_players);
}

Task<std::shared_ptr<IPlayer>> CloudStoreUser::GetPlayer(std::string playerId) {
    auto stopwatch = Stopwatch("GetPlayer");
    if (!HasPlayers()) co_await LoadPlayers();
    auto it = m_players.find(playerId);
    co_return it == m_players.end() ? nullptr : it->second;
}

Task<std::string> CloudStoreUser::AddPlayer(std::string name, int32_t title, int32_t avatar, int32_t rank) {
    auto stopwatch = Stopwatch("AddPlayer");
    // Counted fresh from the store: another device may have added children since the last load.
    const PlayerList current = co_await LoadPlayers();
    // At the limit nothing is written and the empty id tells the caller so.
    if (current.size() >= static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT)) co_return std::string();

    const std::string id = CreatePlayerId();
    PlayerPreferenceEntity preference(std::move(name), title, avatar, rank, 15, 5, false, 0, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0);
    if (!co_await m_store.AddPlayer(m_userId, id, std::move(preference), PlayerStateEntity("", ""), PlayerPlayEntity()))
        co_return std::string();
    co_await LoadPlayers();
    co_return id;
}

Task<bool> CloudStoreUser::DeletePlayer(std::shared_ptr<IPlayer> player) {
    auto stopwatch = Stopwatch("DeletePlayer");
    if (!player) throw Platform::ArgumentNullException("player");
    const PlayerList current = co_await LoadPlayers();
    // Uses the count just loaded, so a child deleted elsewhere in the meantime is taken into
    // account.
    if (current.size() <= 1) co_return false;
    if (!co_await m_store.DeletePlayerWithData(m_userId, player->PlayerId())) co_return false;
    co_await LoadPlayers();
    co_return true;
}

Task<std::chrono::system_clock::time_point> CloudStoreUser::GetServerTimeStampAsync() { return m_store.GetServerTimeStampAsync(m_userId); }

Task<bool> CloudStoreUser::LoadIsSendStrokeData() { return m_store.LoadIsSendStrokeData(m_userId); }

Task<bool> CloudStoreUser::SaveIsSendStrokeData(bool value) { return m_store.UpdateIsSendStrokeData(m_userId, value); }

}  // namespace MyProject
