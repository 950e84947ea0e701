/*
 * Wraps the stored user and turns its raw players into PlayerData objects. Loading, adding and
 * deleting players go through the logging helpers, while the server time and stroke setting go
 * straight to the user. The adding methods build on each other: the plain add creates and reads
 * back a player, and the other two then save further settings on it. Those coroutines touch this
 * object after suspending, so it must stay alive until they end.
 */
#include "Base/Scripts/System/Data/UserData.h"

#include <algorithm>
#include <random>

#include "Base/Scripts/Generated/UserData/IUserExtensionMethods.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

namespace {

using Ext = IUserExtensionMethods;
using OwnerRef = Platform::Ref<const Platform::Component>;

UserData::PlayerDataList Wrap(const std::vector<std::shared_ptr<IPlayer>>& players) {
    UserData::PlayerDataList list;
    list.reserve(players.size());
    for (const auto& player : players) list.push_back(PlayerData::Create(player));
    return list;
}

// The table must have at least one row: with none, size minus one wraps around to the largest
// size_t and the index is out of range. The engine is seeded once per row type and shared by later
// calls.
template <class Row>
const Row& PickAtRandom(const std::vector<Row>& rows) {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, rows.size() - 1);
    return rows[pick(engine)];
}

// Returns a reference into the given vector, so the rows must outlive its use. A missing row
// throws with the given label as its message.
template <class Row, class Pred>
const Row& FirstRow(const std::vector<Row>& rows, Pred pred, const char* what) {
    auto it = std::find_if(rows.begin(), rows.end(), pred);
    if (it == rows.end()) throw Platform::InvalidOperationException(what);
    return *it;
}

}  // namespace

UserData::UserData(std::shared_ptr<IUser> user) : m_user(std::move(user)) {
    if (!m_user) throw Platform::ArgumentNullException("user");
}

// Maps no user to a null result, whereas calling the constructor directly with null throws.
std::shared_ptr<UserData> UserData::Create(std::shared_ptr<IUser> user) {
    if (!user) return nullptr;
    return std::make_shared<UserData>(std::move(user));
}

const std::string& UserData::UserId() const { return m_user->UserId(); }

Platform::Task<UserData::PlayerDataList> UserData::LoadPlayersAsync(const Platform::Component* owner) {
    co_return Wrap(co_await Ext::LoadPlayersWithLog(m_user, owner));
}

Platform::Task<UserData::PlayerDataList> UserData::GetPlayersAsync(const Platform::Component* owner) {
    co_return Wrap(co_await Ext::GetPlayersWithLog(m_user, owner));
}

Platform::Task<std::shared_ptr<PlayerData>> UserData::AddPlayerAsync(const Platform::Component* owner, std::string playerName,
                                                                     PlayerTitleMaster playerTitleMaster, PlayerIconMaster playerIconMaster) {
    // A raw owner may be gone once the first call has resumed; the handle then reads empty and cancels.
    const OwnerRef ownerRef(owner);
    // The store returns only an id, so the player is fetched in a second call below. An empty id
    // means nothing was added and ends in nullptr.
    const std::string id =
        co_await Ext::AddPlayerWithLog(m_user, owner, std::move(playerName), playerTitleMaster.TitleId(), playerIconMaster.PlayerIconId(), 0);
    if (id.empty()) co_return nullptr;
    co_return PlayerData::Create(co_await Ext::GetPlayerWithLog(m_user, ownerRef.Get(), id));
}

// Title and icon are taken by value because the coroutine still needs them after its first
// suspension, when a caller's temporaries may be gone.
Platform::Task<std::shared_ptr<PlayerData>> UserData::AddPlayerAndSaveAsync(const Platform::Component* owner, std::string playerName,
                                                                            PlayerTitleMaster playerTitleMaster, PlayerIconMaster playerIconMaster) {
    const OwnerRef ownerRef(owner);
    // The name is copied here and moved only in the save below, which is its last use.
    std::shared_ptr<PlayerData> player = co_await AddPlayerAsync(owner, playerName, playerTitleMaster, playerIconMaster);
    if (!player) co_return nullptr;
    const bool saved = co_await player->SaveAsync(ownerRef.Get(), std::move(playerName), playerTitleMaster, playerIconMaster);
    // A null result covers both a failed add and a failed save; after a failed save the player has
    // already been added and is not removed here.
    co_return saved ? player : nullptr;
}

// All rows are chosen before the first co_await, so a missing title, avatar or limit row throws
// before any player is created. The references are used again after suspensions, so the tables
// must keep their rows in place until the last save.
Platform::Task<void> UserData::AddDummyPlayerAsync(const Platform::Component* owner, bool isUnlimited, bool isLeftHanded) {
    const OwnerRef ownerRef(owner);
    const PlayerTitleMaster& title =
        FirstRow(PlayerTitleMasterTable::All(), [](const PlayerTitleMaster& row) { return row.Title() == "さん"; }, "title row");
    const PlayerIconMaster& icon =
        FirstRow(PlayerIconMasterTable::All(), [](const PlayerIconMaster& row) { return row.PlayerIconId() == 7; }, "avatar row");
    // Unlimited play is the row with value 0; otherwise the limit is drawn from the whole table.
    const PlayerTimeLimitOnceMaster& limit =
        isUnlimited
            ? FirstRow(PlayerTimeLimitOnceMasterTable::All(), [](const PlayerTimeLimitOnceMaster& row) { return row.Value() == 0; }, "limit row")
            : PickAtRandom(PlayerTimeLimitOnceMasterTable::All());
    const PlayerRestTimeMaster& rest = PickAtRandom(PlayerRestTimeMasterTable::All());

    std::shared_ptr<PlayerData> player = co_await AddPlayerAsync(owner, "ぺりまろ", title, icon);
    if (!player) throw Platform::NullReferenceException();
    // The saves run one after another, and the owner is read from the handle again for each, since
    // it may have been destroyed during the previous wait.
    co_await player->SaveTimeLimitOnceMinutesAsync(ownerRef.Get(), limit);
    co_await player->SaveRestTimeMinutesAsync(ownerRef.Get(), rest);
    co_await player->SaveIsLeftHandedAsync(ownerRef.Get(), isLeftHanded);
}

// Passes the helper's task on without suspending here, so the raw owner needs no handle.
Platform::Task<bool> UserData::DeletePlayerAsync(const Platform::Component* owner, std::shared_ptr<IPlayer> player) {
    return Ext::DeletePlayerWithLog(m_user, owner, std::move(player));
}

Platform::Task<std::chrono::system_clock::time_point> UserData::GetServerTimeStampAsync() { return m_user->GetServerTimeStampAsync(); }

Platform::Task<bool> UserData::LoadIsSendStrokeDataAsync() { return m_user->LoadIsSendStrokeData(); }

Platform::Task<bool> UserData::SaveIsSendStrokeDataAsync(bool value) { return m_user->SaveIsSendStrokeData(value); }

}  // namespace MyProject
