/*
 * Builds the database paths for accounts and their children and runs the loads, updates and
 * deletes on them. Loads of entities first pick a source through ProbeSource, then turn each
 * document into its entity by the document's map. Updates go through Write or Stage, which turn a
 * database failure into a log line, a signal and false; an operation given a unit is only staged,
 * and CommitUnit stores it later. Failed loads of records and day counts signal and cancel
 * instead, so that a caller can tell failure from absence, while play logs and the record count
 * fall back to an empty result. A database has to be installed before any path is built.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"

#include <set>
#include <string_view>

#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ServerTimeStampEntity.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

using Platform::Task;
using Platform::Cloud::CloudException;
using Platform::Cloud::CollectionRef;
using Platform::Cloud::DocumentRef;
using Platform::Cloud::DocumentSnapshot;
using Platform::Cloud::Map;
using Platform::Cloud::QueryResult;
using Platform::Cloud::ReadSource;
using Platform::Cloud::Transaction;
using Platform::Cloud::Value;

namespace {

// Only announces: control returns to the caller, which picks its own result, unlike with
// SignalAndCancel.
void SendError(const char* message) { Sorvel::MessageBroker::Send(ErrorSignal(message)); }

// The signal of a failed read or write. Only reads can miss the server; the rest of the mapping is shared.
const char* SignalFor(const CloudException& e, bool isRead) {
    // The first match wins, so the order decides the signal when an error fits several tests: a
    // read that cannot reach the server is named as such before the general network test sees it.
    // The same error from a write skips that line and goes on to the tests below.
    if (Platform::Cloud::IsPermissionDenied(e)) return ErrorSignal::MissingOrInsufficientPermissions;
    if (isRead && Platform::Cloud::IsServerUnreachable(e)) return ErrorSignal::FailedToGetDocumentsFromServer;
    if (Platform::Cloud::IsNetworkFailure(e)) return ErrorSignal::NetworkErrorHasOccurred;
    if (Platform::Cloud::IsDiskFull(e)) return ErrorSignal::DiskFull;
    return isRead ? ErrorSignal::FailedToReadDocument : ErrorSignal::FailedToWriteDocument;
}

// Only the kind goes to the log: paths carry account and child ids.
void WarnFailure(const char* what, const CloudException& e) {
    Platform::Log::Warning(std::string(what) + ": " + std::string(Platform::Cloud::ErrorKindName(e.Kind())));
}

// Races the probe write in GetServerTimeStampAsync, which bounds how long that call waits for it.
Task<> OneSecond() { co_await Platform::Delay(1000); }

// Wall-clock time, so it follows whatever the device's clock is set to.
std::chrono::system_clock::time_point DeviceNow() { return std::chrono::system_clock::now(); }

}  // namespace

void CloudStoreManager::SignalAndCancel(const char* message) {
    // The signal has to go first, since the throw ends the function.
    SendError(message);
    throw Platform::OperationCanceledException();
}

namespace {
// Lets the engine hold the store as one of its systems without CloudStoreManager itself deriving
// from EngineSystem.
struct StoreSlot final : Platform::EngineSystem {
    CloudStoreManager store;
};
}  // namespace

// The store is a member of the slot, so the reference is valid only as long as that engine's slot
// exists.
CloudStoreManager& CloudStoreManager::Get() { return Platform::Engine::Current().GetSystem<StoreSlot>().store; }

// Paths and batches start from here, so a call made before SetDatabase stops with an exception
// instead of reading an empty optional.
const Platform::Cloud::DocumentDatabase& CloudStoreManager::Db() const {
    if (!m_db) throw Platform::InvalidOperationException("The cloud store has no database yet.");
    return *m_db;
}

// With userId "u1" the path is preference/v1/users/u1. The documents of the account's children lie
// below it, in "players".
DocumentRef CloudStoreManager::GetPreferenceDocument(const std::string& userId) const { return Db().Collection("preference/v1/users").Document(userId); }
DocumentRef CloudStoreManager::GetStateDocument(const std::string& userId) const { return Db().Collection("state/v1/users").Document(userId); }
DocumentRef CloudStoreManager::GetPlayDocument(const std::string& userId) const { return Db().Collection("play/v1/users").Document(userId); }
DocumentRef CloudStoreManager::GetAchievementDocument(const std::string& userId) const {
    return Db().Collection("achievement/v1/users").Document(userId);
}

// With kind "play", userId "u1" and playerId "c7" the path is play/v1/users/u1/players/c7. A child
// has the same id under each kind, which is how its separate documents are matched up.
DocumentRef CloudStoreManager::PlayerDocument(const char* kind, const std::string& userId, const std::string& playerId) const {
    return Db().Collection(std::string(kind) + "/v1/users").Document(userId).Collection("players").Document(playerId);
}

ReadSource CloudStoreManager::GetSource(bool isOnline) const {
    // Until a checker is installed the device counts as one with a local copy. The checker is
    // asked again on each call, so its answer may change while the program runs.
    const bool deprecated = m_isDeprecated && m_isDeprecated();
    if (!deprecated) return isOnline ? ReadSource::Default : ReadSource::Cache;
    // There is no local copy to fall back on, so the read has to name the server explicitly.
    if (isOnline) return ReadSource::Server;
    // Without a local copy an offline device has nothing to read from.
    SignalAndCancel(ErrorSignal::PersistenceDisable);
}

// The entity and play-log loads await this outside their try blocks, so the cancellation GetSource
// throws on a deprecated offline device reaches their caller, even from the play-log loads that
// otherwise answer a failure with an empty list. GetServerTimeStampAsync catches it instead.
Task<ReadSource> CloudStoreManager::ProbeSource() {
    bool online = true;
    if (m_isOnline) online = co_await m_isOnline();
    co_return GetSource(online);
}

// Takes a function rather than a running task, so a CloudException thrown while the write is being
// started is handled like one thrown while it is awaited. Exceptions of other types pass through
// to the caller.
Task<bool> CloudStoreManager::Write(std::function<Task<void>()> write) {
    try {
        co_await write();
        co_return true;
    } catch (const CloudException& e) {
        WarnFailure("Cloud write failed", e);
        SendError(SignalFor(e, false));
    }
    co_return false;
}

// With a unit, true means staged and not yet stored: whether the data arrives is known only from
// CommitUnit. The unit is borrowed, so it must stay alive until the returned task is done.
Task<bool> CloudStoreManager::Stage(Platform::Cloud::WriteBatch* unit, std::function<void(Platform::Cloud::WriteBatch&)> add, const char* what) {
    try {
        if (unit) {
            add(*unit);
            co_return true;
        }
        // Without a unit the same add function fills a batch of its own, so an operation describes
        // its writes once for both cases.
        Platform::Cloud::WriteBatch alone = Db().Batch();
        add(alone);
        co_await alone.CommitAsync();
        co_return true;
    } catch (const CloudException& e) {
        WarnFailure(what, e);
        SendError(SignalFor(e, false));
    }
    co_return false;
}

Task<bool> CloudStoreManager::CommitUnit(Platform::Cloud::WriteBatch unit) {
    // A unit can end up empty, for example when its only part was a progress update without
    // values. That counts as success and the database is not asked.
    if (unit.Size() == 0) return Platform::Tasks::FromResult(true);
    // std::function needs a copyable callable, so the batch moves into a shared pointer that
    // copies of the lambda share. Write keeps the function in its frame, and with it the batch,
    // until the commit has been awaited.
    return Write([unit = std::make_shared<Platform::Cloud::WriteBatch>(std::move(unit))] { return unit->CommitAsync(); });
}

// --- children -------------------------------------------------------------------------------------------

Task<bool> CloudStoreManager::AddPlayer(std::string userId, std::string playerId, PlayerPreferenceEntity preference, PlayerStateEntity state,
                                        PlayerPlayEntity play) {
    const DocumentRef prefDoc = PlayerDocument("preference", userId, playerId);
    const DocumentRef stateDoc = PlayerDocument("state", userId, playerId);
    const DocumentRef playDoc = PlayerDocument("play", userId, playerId);
    // The transaction body captures these maps and the references above by reference. They live in
    // this coroutine's frame, which lasts until the transaction has been awaited.
    const Map prefData = preference.ToMap(), stateData = state.ToMap(), playData = play.ToMap();
    // The three documents make the child together or not at all.
    co_await Db().RunTransactionAsync([&](Transaction& t) -> Task<void> {
        t.Set(prefDoc, prefData).Set(stateDoc, stateData).Set(playDoc, playData);
        co_return;
    });
    // There is no catch here: a failed transaction reaches the caller as its exception, so the
    // task gives true or throws, and never false.
    co_return true;
}

Task<bool> CloudStoreManager::AddPlayerState(std::string userId, std::string playerId, PlayerStateEntity state) {
    const DocumentRef doc = PlayerDocument("state", userId, playerId);
    const Map data = state.ToMap();
    co_await Db().RunTransactionAsync([&](Transaction&) -> Task<void> { co_await doc.SetAsync(data); });
    co_return true;
}

// Removes the three documents AddPlayer makes. The achievement document and the collections below
// the play document are not named here; DeletePlayerWithData takes those as well.
Task<bool> CloudStoreManager::DeletePlayer(std::string userId, std::string playerId) {
    const DocumentRef prefDoc = PlayerDocument("preference", userId, playerId);
    const DocumentRef stateDoc = PlayerDocument("state", userId, playerId);
    const DocumentRef playDoc = PlayerDocument("play", userId, playerId);
    // One commit: three separate deletes could leave half a child behind.
    co_await Db().RunTransactionAsync([&](Transaction& t) -> Task<void> {
        t.Delete(prefDoc).Delete(stateDoc).Delete(playDoc);
        co_return;
    });
    co_return true;
}

namespace {

// Both full deletes walk this list, so a new kind of child document has to be added here to be
// deleted with the child.
constexpr const char* kPlayerKinds[] = {"preference", "state", "play", "achievement"};
// CollectPlayerDocuments reads these collections by name, so one that is missing from the list
// would keep its documents when the child is deleted.
constexpr const char* kPlayCollections[] = {"selectionWorkRecords", "themeWorkRecords", "selectionWorkPlayLogs", "themeWorkPlayLogs",
                                            "workPlayCounts"};

}  // namespace

// Read from the server: a cached listing could miss documents written on another device.
Task<void> CloudStoreManager::CollectPlayerDocuments(const std::string& userId, const std::string& playerId, std::vector<DocumentRef>& docs) {
    // The child's own documents are added without asking whether they exist, since their paths are
    // known; the documents in the collections have to be listed to learn their ids. The parameters
    // are references, so a caller must keep them alive until this task is done, as both callers do
    // by awaiting it at once.
    for (const char* kind : kPlayerKinds) docs.push_back(PlayerDocument(kind, userId, playerId));
    const DocumentRef play = PlayerDocument("play", userId, playerId);
    for (const char* name : kPlayCollections) {
        const QueryResult result = co_await play.Collection(name).GetAsync(ReadSource::Server);
        // Appends and never clears, so DeleteUserData can gather several children in one vector.
        for (const DocumentSnapshot& doc : result) docs.push_back(Db().Document(doc.Path()));
    }
}

// Gathers everything first and deletes last: the child ids, then the documents of each child, then
// the account's own, all in one transaction. An account with two children and three documents in
// their play collections comes to 2 * 4 + 3 + 2 = 13 deletes.
Task<bool> CloudStoreManager::DeleteUserData(std::string userId, std::vector<std::string>* deletedPlayerIds) {
    std::vector<DocumentRef> docs;
    std::set<std::string> deleted;
    try {
        // A child counts here when any of its four documents is left, so no part of it outlives the account.
        std::set<std::string> playerIds;
        for (const char* kind : kPlayerKinds) {
            const QueryResult result = co_await Db().Collection(std::string(kind) + "/v1/users").Document(userId).Collection("players").GetAsync(ReadSource::Server);
            // The set drops repeats: a child found under all four kinds is still gathered once.
            for (const DocumentSnapshot& doc : result) playerIds.insert(doc.Id());
        }
        for (const std::string& playerId : playerIds) co_await CollectPlayerDocuments(userId, playerId, docs);
        // The account's own two documents: the one GetServerTimeStampAsync writes, and the one
        // that holds isSendStrokeData.
        docs.push_back(Db().Collection("timestamp/v1/users").Document(userId));
        docs.push_back(GetPreferenceDocument(userId));
        const std::function<Task<void>(Transaction&)> body = [&docs](Transaction& t) -> Task<void> {
            for (const DocumentRef& doc : docs) t.Delete(doc);
            co_return;
        };
        co_await Db().RunTransactionAsync(body);
        deleted = std::move(playerIds);
    } catch (const CloudException& e) {
        WarnFailure("Cloud account data delete failed", e);
        // The whole operation is signalled as a write, also when one of the listings was what
        // failed.
        SendError(SignalFor(e, false));
        co_return false;
    }
    // Reached only after the transaction went through. After a failure the caller's vector keeps
    // what it held; on success its content is replaced by the ids in sorted order.
    if (deletedPlayerIds) deletedPlayerIds->assign(deleted.begin(), deleted.end());
    co_return true;
}

Task<bool> CloudStoreManager::DeletePlayerWithData(std::string userId, std::string playerId) {
    std::vector<DocumentRef> docs;
    try {
        // The listings come before the transaction, so a listing that fails ends the call with
        // nothing deleted.
        co_await CollectPlayerDocuments(userId, playerId, docs);
        co_await Db().RunTransactionAsync([&](Transaction& t) -> Task<void> {
            for (const DocumentRef& doc : docs) t.Delete(doc);
            co_return;
        });
    } catch (const CloudException& e) {
        WarnFailure("Cloud child delete failed", e);
        SendError(SignalFor(e, false));
        co_return false;
    }
    co_return true;
}

std::shared_ptr<IUser> CloudStoreManager::InitializeUser(const std::string& userId) {
    // The factory is handed over when the user is made, so it has to be installed before the first
    // call.
    if (!m_makePlayer) throw Platform::InvalidOperationException("The cloud store has no player factory yet.");
    return std::make_shared<CloudStoreUser>(userId, *this, m_makePlayer);
}

Task<bool> CloudStoreManager::UpdatePlayerPreference(std::string userId, std::string playerId, PlayerPreferenceEntity preference) {
    // This function is no coroutine, so its parameters are gone once it has returned the task. The
    // lambda therefore owns copies of the ids and the finished update map; it holds the store only
    // by pointer, so the store must outlive the task. The other updates in this class follow the
    // same pattern.
    return Write([this, userId, playerId, values = preference.MakeUpdateDictionary()] {
        return PlayerDocument("preference", userId, playerId).UpdateAsync(values);
    });
}

namespace {

// Shared by the load and the update, so both name the same field.
constexpr const char* kIsSendStrokeData = "isSendStrokeData";

// Holds the one account setting read here, with the static FromMap that LoadSingle needs from its
// type.
struct AccountPreference {
    bool isSendStrokeData = false;
    static AccountPreference FromMap(const Map& map) {
        AccountPreference p;
        EntityFieldCodec::Read(map, kIsSendStrokeData, p.isSendStrokeData);
        return p;
    }
};

}  // namespace

Task<bool> CloudStoreManager::LoadIsSendStrokeData(std::string userId) {
    // Named before the wait: a lambda made inside the awaited expression was destroyed twice.
    std::function<DocumentRef()> document = [this, userId] { return GetPreferenceDocument(userId); };
    const std::optional<AccountPreference> preference = co_await LoadSingle<AccountPreference>(std::move(document));
    // A missing document gives false. A failed read does not get this far, because LoadSingle
    // signals and throws.
    co_return preference && preference->isSendStrokeData;
}

Task<bool> CloudStoreManager::UpdateIsSendStrokeData(std::string userId, bool value) {
    // Merged, so the document keeps carrying the children's collections and any later account field.
    return Write([this, userId, value] {
        return GetPreferenceDocument(userId).SetAsync(Map{{kIsSendStrokeData, Value(value)}}, Platform::Cloud::SetOptions::Merge);
    });
}

Task<bool> CloudStoreManager::UpdatePlayerState(std::string userId, std::string playerId, PlayerStateEntity state) {
    return Write([this, userId, playerId, values = state.MakeUpdateDictionary()] {
        return PlayerDocument("state", userId, playerId).UpdateAsync(values);
    });
}

Task<bool> CloudStoreManager::AddPlayerAchievement(std::string userId, std::string playerId, PlayerAchievementEntity achievement) {
    const DocumentRef doc = PlayerDocument("achievement", userId, playerId);
    const Map data = achievement.ToMap();
    co_await Db().RunTransactionAsync([&](Transaction&) -> Task<void> { co_await doc.SetAsync(data); });
    co_return true;
}

// The map goes to the database as the caller built it, whereas the preference and state updates
// make theirs with MakeUpdateDictionary.
Task<bool> CloudStoreManager::UpdatePlayerAchievement(std::string userId, std::string playerId, Map values) {
    return Write([this, userId, playerId, values = std::move(values)] {
        return PlayerDocument("achievement", userId, playerId).UpdateAsync(values);
    });
}

// --- per-account loads ----------------------------------------------------------------------------------

template <class T>
Task<CloudStoreManager::EntityMap<T>> CloudStoreManager::LoadPerAccount(const char* kind, std::string userId, bool permissionDeniedText) {
    const CollectionRef players = Db().Collection(std::string(kind) + "/v1/users").Document(userId).Collection("players");
    const ReadSource source = co_await ProbeSource();
    // Declared outside the try block so that the result can be used after it; the catch always
    // leaves by throwing, so past it the optional is filled.
    std::optional<QueryResult> result;
    try {
        result.emplace(co_await players.GetAsync(source));
    } catch (const CloudException& e) {
        // A string_view makes the comparisons below go by text, where two plain character pointers
        // would be compared by address. It views a whole constant, so data() still gives a
        // terminated string.
        std::string_view signal = SignalFor(e, true);
        // Callers that pass true apply a second test for denial. An error that the shared mapping
        // did not class as denied is then signalled as such instead of being rethrown.
        if (permissionDeniedText && Platform::Cloud::HasPermissionDeniedCode(e)) signal = ErrorSignal::MissingOrInsufficientPermissions;
        // Only these two are signalled; any other failure of these loads fails the task as the database gave it.
        if (signal != ErrorSignal::MissingOrInsufficientPermissions && signal != ErrorSignal::FailedToGetDocumentsFromServer) throw;
        SignalAndCancel(signal.data());
    }
    EntityMap<T> map;
    // The document id is the playerId, so the maps loaded for the different kinds can be joined by
    // key.
    for (const DocumentSnapshot& doc : *result) map.emplace(doc.Id(), T::FromMap(doc.Data()));
    co_return map;
}

Task<CloudStoreManager::EntityMap<PlayerPreferenceEntity>> CloudStoreManager::LoadPlayerPreferenceEntities(std::string userId) {
    return LoadPerAccount<PlayerPreferenceEntity>("preference", std::move(userId), false);
}
Task<CloudStoreManager::EntityMap<PlayerStateEntity>> CloudStoreManager::LoadPlayerStateEntities(std::string userId) {
    return LoadPerAccount<PlayerStateEntity>("state", std::move(userId), true);
}
Task<CloudStoreManager::EntityMap<PlayerAchievementEntity>> CloudStoreManager::LoadPlayerAchievementEntities(std::string userId) {
    return LoadPerAccount<PlayerAchievementEntity>("achievement", std::move(userId), true);
}
Task<CloudStoreManager::EntityMap<PlayerPlayEntity>> CloudStoreManager::LoadPlayerPlayEntities(std::string userId) {
    return LoadPerAccount<PlayerPlayEntity>("play", std::move(userId), false);
}

// --- play logs ------------------------------------------------------------------------------------------

Task<std::optional<DocumentRef>> CloudStoreManager::AddPlayLog(std::function<DocumentRef()> document, Map data, Platform::Cloud::WriteBatch* unit) {
    // Set by the lambda, so the reference handed back is the very one that was put into the batch.
    std::optional<DocumentRef> doc;
    // Named before the wait: a lambda made inside the awaited expression was destroyed twice.
    std::function<void(Platform::Cloud::WriteBatch&)> add = [&](Platform::Cloud::WriteBatch& batch) {
        // Made inside Stage's try block, so a CloudException from building the reference is
        // signalled like a failed write.
        doc.emplace(document());
        // The data is moved out, so this function may run only once; Stage calls it once with a
        // unit and once without.
        batch.Set(*doc, std::move(data));
    };
    const bool written = co_await Stage(unit, std::move(add), "Cloud play-log write failed");
    // Stage can still fail after the lambda has set the reference. It is dropped then, so that no
    // caller goes on to update a log that was not written.
    if (!written) doc.reset();
    co_return doc;
}

Task<std::optional<DocumentRef>> CloudStoreManager::AddSelectionWorkPlayLog(std::string userId, std::string playerId, SelectionWorkPlayLogEntity log,
                                                                          Platform::Cloud::WriteBatch* unit) {
    return AddPlayLog([this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("selectionWorkPlayLogs").Document(); },
                      log.ToMap(), unit);
}

Task<std::optional<DocumentRef>> CloudStoreManager::AddThemeWorkPlayLog(std::string userId, std::string playerId, ThemeWorkPlayLogEntity log,
                                                                      Platform::Cloud::WriteBatch* unit) {
    return AddPlayLog([this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("themeWorkPlayLogs").Document(); },
                      log.ToMap(), unit);
}

Task<bool> CloudStoreManager::UpdateSelectionWorkPlayLog(std::optional<DocumentRef> log, int32_t sealId) {
    // A missing reference is what the add gives after a failed write. That failure was signalled
    // at the time, so it is not reported again here.
    if (!log) return Platform::Tasks::FromResult(true);
    return Write([log = *log, sealId] { return log.UpdateAsync("d", Value(sealId)); });
}

Task<bool> CloudStoreManager::UpdateThemeWorkPlayLog(std::optional<DocumentRef> log, int32_t sealId) {
    if (!log) return Platform::Tasks::FromResult(true);
    // The sealId goes to "f" here but to "d" in a selection log, so the two updates must not be
    // swapped.
    return Write([log = *log, sealId] { return log.UpdateAsync("f", Value(sealId)); });
}

template <class T>
Task<std::vector<T>> CloudStoreManager::LoadPlayLogs(std::function<CollectionRef()> collection, const char* orderField) {
    // The descending order has to go with the limit, as it decides which logs are kept: of 130
    // logs, the 100 with the highest orderField come back and the 30 lowest are left out.
    const Platform::Cloud::Query query = collection().OrderBy(orderField, Platform::Cloud::Direction::Descending).Limit(PlayLogReadLimit);
    const ReadSource source = co_await ProbeSource();
    std::vector<T> logs;
    try {
        QueryResult result = co_await query.GetAsync(source);
        logs.reserve(result.Size());
        for (const DocumentSnapshot& doc : result) logs.push_back(T::FromMap(doc.Data()));
    } catch (const CloudException& e) {
        // Only shown, never written back: an empty history is safe.
        WarnFailure("Cloud play-log read failed", e);
        // Drops the logs converted before the failure, so the caller gets the full result or an
        // empty list, never a part.
        logs.clear();
    }
    co_return logs;
}

Task<std::vector<SelectionWorkPlayLogEntity>> CloudStoreManager::LoadSelectionWorkPlayLog(std::string userId, std::string playerId) {
    return LoadPlayLogs<SelectionWorkPlayLogEntity>(
        [this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("selectionWorkPlayLogs"); }, "e");
}

Task<std::vector<ThemeWorkPlayLogEntity>> CloudStoreManager::LoadThemeWorkPlayLog(std::string userId, std::string playerId) {
    return LoadPlayLogs<ThemeWorkPlayLogEntity>(
        [this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("themeWorkPlayLogs"); }, "g");
}

// --- records, progress and day counts -------------------------------------------------------------------

template <class T>
Task<std::optional<T>> CloudStoreManager::LoadSingle(std::function<DocumentRef()> document) {
    // The path is built before the network probe, so a store without a database fails here without
    // waiting for it.
    const DocumentRef doc = document();
    const ReadSource source = co_await ProbeSource();
    std::optional<DocumentSnapshot> snapshot;
    try {
        snapshot.emplace(co_await doc.GetAsync(source));
    } catch (const CloudException& e) {
        // "Nothing" would tell the caller to start a fresh record and write it over the stored one.
        WarnFailure("Cloud read failed", e);
        SignalAndCancel(SignalFor(e, true));
    }
    // Nothing therefore means that the read itself worked and found no document; a failed read has
    // already thrown above.
    if (!snapshot->Exists()) co_return std::nullopt;
    co_return T::FromMap(snapshot->Data());
}

// Convert allows the map to hold something other than the stored entity: day counts are read as
// WorkPlayCountEntity but handed out as IWorkPlayCount pointers. In contrast to LoadPerAccount,
// which signals two kinds of failure and rethrows the rest, every CloudException from the read is
// signalled here.
template <class T, class Convert>
Task<CloudStoreManager::EntityMap<T>> CloudStoreManager::LoadList(std::function<CollectionRef()> collection, Convert convert) {
    const CollectionRef docs = collection();
    const ReadSource source = co_await ProbeSource();
    std::optional<QueryResult> result;
    try {
        result.emplace(co_await docs.GetAsync(source));
    } catch (const CloudException& e) {
        // An empty map would read as "no records yet" and the next save would start them over.
        WarnFailure("Cloud list read failed", e);
        SignalAndCancel(SignalFor(e, true));
    }
    EntityMap<T> map;
    // The key is the document id: the workId for selection records, the dateKey for day counts.
    for (const DocumentSnapshot& doc : *result) map.emplace(doc.Id(), convert(doc.Data()));
    co_return map;
}

Task<std::optional<SelectionWorkRecordEntity>> CloudStoreManager::LoadSelectionWorkRecordEntity(std::string userId, std::string playerId,
                                                                                                std::string workId) {
    return LoadSingle<SelectionWorkRecordEntity>([this, userId, playerId, workId] {
        return PlayerDocument("play", userId, playerId).Collection("selectionWorkRecords").Document(workId);
    });
}

Task<std::optional<ThemeWorkRecordEntity>> CloudStoreManager::LoadThemeWorkRecordEntity(std::string userId, std::string playerId,
                                                                                        std::string themeId) {
    return LoadSingle<ThemeWorkRecordEntity>([this, userId, playerId, themeId] {
        return PlayerDocument("play", userId, playerId).Collection("themeWorkRecords").Document(themeId);
    });
}

Task<std::optional<WorkPlayCountEntity>> CloudStoreManager::LoadWorkPlayCountEntity(std::string userId, std::string playerId, std::string dateKey) {
    return LoadSingle<WorkPlayCountEntity>([this, userId, playerId, dateKey] {
        return PlayerDocument("play", userId, playerId).Collection("workPlayCounts").Document(dateKey);
    });
}

Task<bool> CloudStoreManager::UpdateSelectionWorkRecord(std::string userId, std::string playerId, std::string workId,
                                                        SelectionWorkRecordEntity& record, Platform::Cloud::WriteBatch* unit) {
    // Has to come before ToMap below, which copies the record into the lambda; the other way round
    // the old time would be stored. The caller's record keeps the new stamp even when the write
    // fails, and it is not used after this function returns.
    record.UpdateTimestamp();
    return Stage(
        unit,
        [this, userId, playerId, workId, data = record.ToMap()](Platform::Cloud::WriteBatch& batch) {
            batch.Set(PlayerDocument("play", userId, playerId).Collection("selectionWorkRecords").Document(workId), data);
        },
        "Cloud write failed");
}

Task<bool> CloudStoreManager::UpdateThemeWorkRecord(std::string userId, std::string playerId, std::string themeId, ThemeWorkRecordEntity& record,
                                                    Platform::Cloud::WriteBatch* unit) {
    // As with selection records, the stamp must be set before ToMap copies the record.
    record.UpdateTimestamp();
    return Stage(
        unit,
        [this, userId, playerId, themeId, data = record.ToMap()](Platform::Cloud::WriteBatch& batch) {
            batch.Set(PlayerDocument("play", userId, playerId).Collection("themeWorkRecords").Document(themeId), data);
        },
        "Cloud write failed");
}

Task<bool> CloudStoreManager::UpdateProgress(std::string userId, std::string playerId, const char* mapName, Map values,
                                             Platform::Cloud::WriteBatch* unit) {
    // Succeeds without staging anything, so a unit given here stays as it was.
    if (values.empty()) return Platform::Tasks::FromResult(true);
    Map fieldPaths;
    // With mapName "themeWorkProgress" and key "t3" the field path is "themeWorkProgress.t3". It
    // names a single entry of the map, so the entries that are not in values stay as stored. The
    // dot separates the levels, so a key must not contain one.
    for (auto& [key, value] : values) fieldPaths.emplace(std::string(mapName) + "." + key, std::move(value));
    return Stage(
        unit,
        [this, userId, playerId, fieldPaths = std::move(fieldPaths)](Platform::Cloud::WriteBatch& batch) {
            batch.Update(PlayerDocument("play", userId, playerId), fieldPaths);
        },
        "Cloud write failed");
}

Task<bool> CloudStoreManager::UpdateSelectionWorkProgress(std::string userId, std::string playerId, std::string, Map values,
                                                          Platform::Cloud::WriteBatch* unit) {
    return UpdateProgress(std::move(userId), std::move(playerId), "selectionWorkProgress", std::move(values), unit);
}

Task<bool> CloudStoreManager::UpdateThemeWorkProgress(std::string userId, std::string playerId, std::string, Map values,
                                                      Platform::Cloud::WriteBatch* unit) {
    return UpdateProgress(std::move(userId), std::move(playerId), "themeWorkProgress", std::move(values), unit);
}

Task<bool> CloudStoreManager::UpdateComprehensionTestCorrectAnswerCount(std::string userId, std::string playerId, Map values) {
    // Takes no unit, so this update is committed on its own.
    return UpdateProgress(std::move(userId), std::move(playerId), "comprehensionTestCorrectAnswerCount", std::move(values), nullptr);
}

// Replaces the day's whole document, so count has to carry the complete tally and not just what
// was added.
Task<bool> CloudStoreManager::UpdateWorkPlayCount(std::string userId, std::string playerId, std::string dateKey, WorkPlayCountEntity count,
                                                  Platform::Cloud::WriteBatch* unit) {
    return Stage(
        unit,
        [this, userId, playerId, dateKey, data = count.ToMap()](Platform::Cloud::WriteBatch& batch) {
            batch.Set(PlayerDocument("play", userId, playerId).Collection("workPlayCounts").Document(dateKey), data);
        },
        "Cloud write failed");
}

Task<CloudStoreManager::EntityMap<std::shared_ptr<IWorkPlayCount>>> CloudStoreManager::LoadWorkPlayCountEntities(std::string userId,
                                                                                                                   std::string playerId) {
    return LoadList<std::shared_ptr<IWorkPlayCount>>(
        [this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("workPlayCounts"); },
        [](const Map& data) -> std::shared_ptr<IWorkPlayCount> { return std::make_shared<WorkPlayCountEntity>(WorkPlayCountEntity::FromMap(data)); });
}

Task<CloudStoreManager::EntityMap<SelectionWorkRecordEntity>> CloudStoreManager::LoadSelectionWorkRecordEntities(std::string userId,
                                                                                                                 std::string playerId) {
    return LoadList<SelectionWorkRecordEntity>(
        [this, userId, playerId] { return PlayerDocument("play", userId, playerId).Collection("selectionWorkRecords"); },
        [](const Map& data) { return SelectionWorkRecordEntity::FromMap(data); });
}

Task<int64_t> CloudStoreManager::LoadSelectionWorkRecordCount(std::string userId, std::string playerId) {
    const CollectionRef records = PlayerDocument("play", userId, playerId).Collection("selectionWorkRecords");
    int64_t count = 0;
    try {
        count = co_await records.CountAsync();
    } catch (const CloudException& e) {
        WarnFailure("Cloud record count failed", e);
        // 0 can mean no records or a failed count, and no signal is sent, so the result alone does
        // not tell a caller which it was.
        count = 0;
    }
    co_return count;
}

// --- server time ----------------------------------------------------------------------------------------

Task<std::chrono::system_clock::time_point> CloudStoreManager::GetServerTimeStampAsync(std::string userId) {
    // Gets the time by a round trip: writes the account's timestamp document, waits for the write
    // to finish, then reads the stored time back. Each call overwrites the same document.
    const DocumentRef probe = Db().Collection("timestamp/v1/users").Document(userId);

    bool confirmed = false;
    Task<> write = probe.SetAsync(ServerTimeStampEntity().ToMap());
    try {
        if (write.IsCompleted()) {
            // Lets the failure of an already finished write surface, so that the catch below
            // treats it like one met while waiting.
            write.GetResult();
            confirmed = true;
        } else {
            // The result is the position of the task that finished first: 0 is the write, 1 the
            // timer. If the timer wins, the write counts as unconfirmed and the caller gets the
            // device time.
            confirmed = co_await Platform::WhenAny(std::move(write), OneSecond()) == 0;
        }
    } catch (const std::exception&) {
        confirmed = false;
    }
    // Without a finished write the document could still hold the stamp of an earlier call, so it
    // is not read.
    if (!confirmed) co_return DeviceNow();

    std::optional<std::chrono::system_clock::time_point> server;
    // The handlers below only note the reason, so that the report and the fallback are written
    // once, after them.
    std::string failure;
    try {
        const ReadSource source = co_await ProbeSource();
        const DocumentSnapshot snapshot = co_await probe.GetAsync(source);
        // Leaves server empty when the document carries no usable stamp. That is not counted as a
        // failure: nothing is reported and the last line falls back to the device time.
        if (auto stamp = ServerTimeStampEntity::FromMap(snapshot.Data()).time_stamp.Stamp()) server = stamp->ToTimePoint();
    } catch (const CloudException& e) {
        // The kind only: a cloud message may name the document path.
        failure = std::string(Platform::Cloud::ErrorKindName(e.Kind()));
    } catch (const Platform::OperationCanceledException&) {
        // ProbeSource cancels on a deprecated device that is offline. The cancellation stops here,
        // because this call answers with a time rather than ending its caller's task; the signal
        // has been sent by then.
        failure = "canceled";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        // Recorded for diagnosis only; the caller still gets a time and is not told that it came
        // from the device.
        Platform::CrashReporter::Get().RecordException("Server time read failed: " + failure);
        Platform::Log::Warning("Server time read failed; using the device time.");
        co_return DeviceNow();
    }
    co_return server.value_or(DeviceNow());
}

}  // namespace MyProject
