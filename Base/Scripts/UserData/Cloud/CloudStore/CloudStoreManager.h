#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerAchievementEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPlayEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPreferenceEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerStateEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkRecordEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkRecordEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkPlayCountEntity.h"
#include "Base/Scripts/UserData/Interface/IUserDataProvider.h"
#include "Platform/Cloud/DocumentDatabase.h"

namespace MyProject {

class IWorkPlayCount;

// The one place that talks to the document database: builds every path, picks each read's source, and turns
// the database's failures into named error signals. Writes complete in the local copy before the call
// returns and the server takes them later; a write that fails reports false (or nothing) and sends an
// ErrorSignal. A read that fails never reads as "no document": it signals and cancels, so no caller
// writes a fresh record over the stored one. Main thread only.
class CloudStoreManager final : public IUserDataProvider {
public:
    template <class T>
    using EntityMap = std::map<std::string, T, std::less<>>;
    using OnlineChecker = std::function<Platform::Task<bool>()>;
    using DeprecatedDeviceChecker = std::function<bool()>;

    static constexpr int64_t PlayLogReadLimit = 100;

    // The running engine's store; made on first use.
    static CloudStoreManager& Get();

    CloudStoreManager() = default;
    explicit CloudStoreManager(Platform::Cloud::DocumentDatabase db) : m_db(std::move(db)) {}

    // The cloud start-up installs the database once it is open.
    void SetDatabase(Platform::Cloud::DocumentDatabase db) { m_db = std::move(db); }
    bool HasDatabase() const { return m_db.has_value(); }
    // The network probe every read pays first; online until the shell's checker is installed.
    void SetOnlineChecker(OnlineChecker checker) { m_isOnline = std::move(checker); }
    // Devices whose database runs without a local copy.
    void SetDeprecatedDeviceChecker(DeprecatedDeviceChecker checker) { m_isDeprecated = std::move(checker); }

    Platform::Task<bool> AddPlayer(std::string userId, std::string playerId, PlayerPreferenceEntity preference, PlayerStateEntity state,
                                   PlayerPlayEntity play);
    Platform::Task<bool> AddPlayerState(std::string userId, std::string playerId, PlayerStateEntity state);
    Platform::Task<bool> DeletePlayer(std::string userId, std::string playerId);
    // The child's preference, state, play and achievement documents and everything under its play
    // document, in one transaction: all of them go or none. False (with a signal) when it failed.
    Platform::Task<bool> DeletePlayerWithData(std::string userId, std::string playerId);

    // Every child of the account with all its data, and the account's server-time and settings documents,
    // in one transaction. False (with a signal) when it failed; then nothing is deleted. deletedPlayerIds, when
    // given, receives the children that were deleted.
    Platform::Task<bool> DeleteUserData(std::string userId, std::vector<std::string>* deletedPlayerIds = nullptr);

    // How a loaded child is built; installed by the cloud start-up.
    void SetPlayerFactory(CloudPlayerFactory factory) { m_makePlayer = std::move(factory); }
    // A new account object over this store with nothing loaded; throws without a player factory.
    std::shared_ptr<IUser> InitializeUser(const std::string& userId) override;

    Platform::Task<bool> UpdatePlayerPreference(std::string userId, std::string playerId, PlayerPreferenceEntity preference);
    // The account's own settings sit in its preference document, above its children's: false while the
    // document or the field is missing.
    Platform::Task<bool> LoadIsSendStrokeData(std::string userId);
    Platform::Task<bool> UpdateIsSendStrokeData(std::string userId, bool value);
    Platform::Cloud::DocumentRef GetPreferenceDocument(const std::string& userId) const;
    Platform::Cloud::DocumentRef GetPlayDocument(const std::string& userId) const;
    Platform::Task<EntityMap<PlayerPreferenceEntity>> LoadPlayerPreferenceEntities(std::string userId);

    Platform::Task<bool> UpdatePlayerState(std::string userId, std::string playerId, PlayerStateEntity state);
    Platform::Cloud::DocumentRef GetStateDocument(const std::string& userId) const;
    Platform::Task<EntityMap<PlayerStateEntity>> LoadPlayerStateEntities(std::string userId);

    Platform::Task<bool> AddPlayerAchievement(std::string userId, std::string playerId, PlayerAchievementEntity achievement);
    Platform::Task<bool> UpdatePlayerAchievement(std::string userId, std::string playerId, Platform::Cloud::Map values);
    Platform::Cloud::DocumentRef GetAchievementDocument(const std::string& userId) const;
    Platform::Task<EntityMap<PlayerAchievementEntity>> LoadPlayerAchievementEntities(std::string userId);

    Platform::Task<EntityMap<PlayerPlayEntity>> LoadPlayerPlayEntities(std::string userId);

    // Writes that several of the operations below put into one unit instead of committing them alone (the
    // parts of one finished play); CommitUnit then stores all of them or none, false (with a signal) when it failed.
    Platform::Cloud::WriteBatch NewUnit() const { return Db().Batch(); }
    Platform::Task<bool> CommitUnit(Platform::Cloud::WriteBatch unit);

    // The new log's reference; nothing when the write failed. With a unit, the log is stored with it.
    Platform::Task<std::optional<Platform::Cloud::DocumentRef>> AddSelectionWorkPlayLog(std::string userId, std::string playerId,
                                                                                        SelectionWorkPlayLogEntity log,
                                                                                        Platform::Cloud::WriteBatch* unit = nullptr);
    // Sets the seal "d" of a log; without a reference there is nothing to write and it gives true.
    Platform::Task<bool> UpdateSelectionWorkPlayLog(std::optional<Platform::Cloud::DocumentRef> log, int32_t sealId);
    Platform::Task<std::optional<Platform::Cloud::DocumentRef>> AddThemeWorkPlayLog(std::string userId, std::string playerId,
                                                                                    ThemeWorkPlayLogEntity log, Platform::Cloud::WriteBatch* unit = nullptr);
    Platform::Task<bool> UpdateThemeWorkPlayLog(std::optional<Platform::Cloud::DocumentRef> log, int32_t sealId);
    // The newest 100, newest first; empty after a database failure.
    Platform::Task<std::vector<SelectionWorkPlayLogEntity>> LoadSelectionWorkPlayLog(std::string userId, std::string playerId);
    Platform::Task<std::vector<ThemeWorkPlayLogEntity>> LoadThemeWorkPlayLog(std::string userId, std::string playerId);

    // Nothing when the document does not exist.
    Platform::Task<std::optional<SelectionWorkRecordEntity>> LoadSelectionWorkRecordEntity(std::string userId, std::string playerId,
                                                                                           std::string workId);
    // Stamps the record's "updatedAt", then replaces the stored one.
    Platform::Task<bool> UpdateSelectionWorkRecord(std::string userId, std::string playerId, std::string workId, SelectionWorkRecordEntity& record,
                                                   Platform::Cloud::WriteBatch* unit = nullptr);
    // Each key k becomes the field path "selectionWorkProgress.k".
    Platform::Task<bool> UpdateSelectionWorkProgress(std::string userId, std::string playerId, std::string workId, Platform::Cloud::Map values,
                                                     Platform::Cloud::WriteBatch* unit = nullptr);
    Platform::Task<std::optional<ThemeWorkRecordEntity>> LoadThemeWorkRecordEntity(std::string userId, std::string playerId, std::string themeId);
    Platform::Task<bool> UpdateThemeWorkRecord(std::string userId, std::string playerId, std::string themeId, ThemeWorkRecordEntity& record,
                                               Platform::Cloud::WriteBatch* unit = nullptr);
    Platform::Task<bool> UpdateThemeWorkProgress(std::string userId, std::string playerId, std::string themeId, Platform::Cloud::Map values,
                                                 Platform::Cloud::WriteBatch* unit = nullptr);
    // Each key (a test level id) becomes the field path "comprehensionTestCorrectAnswerCount.k".
    Platform::Task<bool> UpdateComprehensionTestCorrectAnswerCount(std::string userId, std::string playerId, Platform::Cloud::Map values);

    Platform::Task<std::optional<WorkPlayCountEntity>> LoadWorkPlayCountEntity(std::string userId, std::string playerId, std::string dateKey);
    Platform::Task<bool> UpdateWorkPlayCount(std::string userId, std::string playerId, std::string dateKey, WorkPlayCountEntity count,
                                             Platform::Cloud::WriteBatch* unit = nullptr);
    Platform::Task<EntityMap<std::shared_ptr<IWorkPlayCount>>> LoadWorkPlayCountEntities(std::string userId, std::string playerId);

    // Counted by the server; 0 when it cannot be asked.
    Platform::Task<int64_t> LoadSelectionWorkRecordCount(std::string userId, std::string playerId);
    Platform::Task<EntityMap<SelectionWorkRecordEntity>> LoadSelectionWorkRecordEntities(std::string userId, std::string playerId);

    // Sends the failure's ErrorSignal and cancels the caller's task: the one way a service failure the
    // user must see leaves the store and the account layer.
    [[noreturn]] static void SignalAndCancel(const char* message);

    // Deprecated and offline: signals PersistenceDisable and throws OperationCanceledException.
    Platform::Cloud::ReadSource GetSource(bool isOnline) const;
    // The server's time, or the device's when the server cannot be asked.
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync(std::string userId);

private:
    const Platform::Cloud::DocumentDatabase& Db() const;
    Platform::Cloud::DocumentRef PlayerDocument(const char* kind, const std::string& userId, const std::string& playerId) const;
    Platform::Task<Platform::Cloud::ReadSource> ProbeSource();
    Platform::Task<void> CollectPlayerDocuments(const std::string& userId, const std::string& playerId,
                                                std::vector<Platform::Cloud::DocumentRef>& docs);
    Platform::Task<bool> Write(std::function<Platform::Task<void>()> write);
    // Puts one operation's writes into the unit, or commits them alone without one.
    Platform::Task<bool> Stage(Platform::Cloud::WriteBatch* unit, std::function<void(Platform::Cloud::WriteBatch&)> add, const char* what);
    template <class T>
    Platform::Task<EntityMap<T>> LoadPerAccount(const char* kind, std::string userId, bool permissionDeniedText);
    template <class T>
    Platform::Task<std::optional<T>> LoadSingle(std::function<Platform::Cloud::DocumentRef()> document);
    template <class T, class Convert>
    Platform::Task<EntityMap<T>> LoadList(std::function<Platform::Cloud::CollectionRef()> collection, Convert convert);
    template <class T>
    Platform::Task<std::vector<T>> LoadPlayLogs(std::function<Platform::Cloud::CollectionRef()> collection, const char* orderField);
    Platform::Task<std::optional<Platform::Cloud::DocumentRef>> AddPlayLog(std::function<Platform::Cloud::DocumentRef()> document,
                                                                           Platform::Cloud::Map data, Platform::Cloud::WriteBatch* unit);
    Platform::Task<bool> UpdateProgress(std::string userId, std::string playerId, const char* mapName, Platform::Cloud::Map values,
                                        Platform::Cloud::WriteBatch* unit);

    std::optional<Platform::Cloud::DocumentDatabase> m_db;
    OnlineChecker m_isOnline;
    DeprecatedDeviceChecker m_isDeprecated;
    CloudPlayerFactory m_makePlayer;
};

}  // namespace MyProject
