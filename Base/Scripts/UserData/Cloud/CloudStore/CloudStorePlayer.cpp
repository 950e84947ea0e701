/*
 * Holds one player's play data in memory and passes changes to the database through
 * CloudStoreManager. Progress, preference, state and achievements are copied in from loaded
 * entities and read from memory, while records, logs and day counts are loaded on request. A play
 * is handled as a chain: the record is taken from the caller or loaded, the log is staged, then
 * record, progress and day count are changed in memory and staged in the same batch, and one
 * commit sends them all. WriteUnit ties the two sides together by collecting the batch along with
 * the steps that put memory back. Seals, preferences, state, achievements and test results go to
 * the store directly, without a unit.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"

#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreSelectionWorkRecord.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreThemeWorkRecord.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/KeyCache.h"
#include "Platform/Cloud/DocumentRef.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

using Platform::Task;
using Platform::Cloud::Map;
using Platform::Cloud::Value;

namespace {

// A time value without a stamp gives an empty optional, so the player's created and updated times
// can both be absent.
std::optional<std::chrono::system_clock::time_point> TimeOf(const TimeValue& value) {
    if (auto stamp = value.Stamp()) return stamp->ToTimePoint();
    return std::nullopt;
}

// The store has already signalled the failure; the caller's task ends here rather than carry on as if the
// play had been stored.
void RequireWritten(bool written) {
    // Thrown inside a coroutine, this unwinds its frame, and the destructor of a WriteUnit living
    // there puts memory back. That is why the play methods need no cleanup code between their
    // steps.
    if (!written) throw Platform::OperationCanceledException("The play could not be stored.");
}

// Turns an interface pointer from the caller into the concrete type whose internals this player
// needs. The result shares ownership with the given pointer, so later changes show in the caller's
// object too. A null pointer would fail the cast and throw as well, so callers deal with null
// first.
template <class Concrete, class Interface>
std::shared_ptr<Concrete> Own(const std::shared_ptr<Interface>& given, const char* what) {
    auto own = std::dynamic_pointer_cast<Concrete>(given);
    if (!own) throw Platform::InvalidCastException(std::string("The ") + what + " was not made by the cloud player.");
    return own;
}

// Database integers come back 64-bit, ours are 32-bit: both read as 32-bit; a missing entry is 0.
int32_t ReadProgress(const Map& progress, const std::string& id) {
    // The map is keyed by the derived progress key and not by the bare id, because the same map
    // also holds seal entries for the same id.
    const Value* v = EntityFieldCodec::Find(progress, KeyCache::GetProgressKey(id));
    return v ? v->AsInt32() : 0;
}

Value ToArray(const IPlayerAchievement::IdSet& ids) { return EntityFieldCodec::FromStrings(std::vector<std::string>(ids.begin(), ids.end())); }

}  // namespace

// The writes of one change of the child, committed as one: every part is stored or none is. What the
// parts changed in memory is put back unless the commit succeeded (a failed commit, a part that could not
// be staged, a throw), so memory follows the store.
class CloudStorePlayer::WriteUnit {
public:
    // Keeps a reference to the store, which must outlive the unit, and starts with an empty batch
    // from it.
    explicit WriteUnit(CloudStoreManager& store) : m_store(store), m_batch(store.NewUnit()) {}
    // Two copies would each hold the undo steps and run them, for instance lowering a day count
    // twice, so copying is ruled out.
    WriteUnit(const WriteUnit&) = delete;
    WriteUnit& operator=(const WriteUnit&) = delete;
    // Covers the ways out that never reach the end of Commit: an early return after a failed
    // stage, or an exception. After a finished Commit the list is already empty and nothing
    // happens here.
    ~WriteUnit() { Undo(); }

    // Points at the member itself, so it is valid only as long as the unit. Parts must be staged
    // before Commit, which takes the collected writes away and leaves a fresh batch in their
    // place.
    Platform::Cloud::WriteBatch* Batch() { return &m_batch; }
    // Whatever an undo step refers to must still exist when the unit is destroyed: the steps in
    // use either share ownership of their object or refer to a map of the player.
    void OnFailure(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }
    // False when the store refused (it has signalled).
    Task<bool> Commit() {
        // Named before the wait: a temporary made inside an awaited expression was destroyed twice.
        Platform::Cloud::WriteBatch writes = std::exchange(m_batch, m_store.NewUnit());
        const bool written = co_await m_store.CommitUnit(std::move(writes));
        // Dropping the steps first turns the Undo below into a no-op on success. On failure the
        // list is still full and the same call restores everything.
        if (written) m_undo.clear();
        Undo();
        co_return written;
    }

private:
    void Undo() {
        // Newest first, so that a value changed twice ends at its oldest state. If progress went 1
        // to 2 to 3, the saved copies are 1 and then 2; running backwards restores 2 and then 1,
        // while running forwards would leave 2.
        for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo) (*undo)();
        m_undo.clear();
    }

    CloudStoreManager& m_store;
    Platform::Cloud::WriteBatch m_batch;
    // Pending steps that restore memory, in the order they were registered; empty once the unit
    // has committed or undone.
    std::vector<std::function<void()>> m_undo;
};

// The play time tracker is built from the members m_playerId and m_preference, not from the
// parameters, since playerId has been moved from. Members are initialised in the order the class
// declares them, so m_playTime has to be declared after both.
CloudStorePlayer::CloudStorePlayer(std::string userId, std::string playerId, const PlayerPlayEntity& play, const PlayerPreferenceEntity& preference,
                                   const PlayerStateEntity& state, const PlayerAchievementEntity& achievement, CloudStoreManager& store,
                                   std::shared_ptr<PlayTimeContext> playTimeContext)
    : m_playerId(std::move(playerId)),
      m_createdAt(TimeOf(play.createdAt)),
      m_updatedAt(TimeOf(play.updatedAt)),
      m_userId(std::move(userId)),
      m_store(store),
      m_selectionWorkProgress(play.selectionWorkProgress),
      m_themeWorkProgress(play.themeWorkProgress),
      m_comprehensionTestCorrectAnswerCount(play.comprehensionTestCorrectAnswerCount),
      m_preference(preference),
      m_state(state),
      m_achievement(achievement),
      m_playTime(m_playerId, m_preference, std::move(playTimeContext)) {}

// The returned factory captures the store by reference, so the store must outlive the factory and
// its players. The play time context is a shared pointer handed to every player made by the same
// factory.
CloudPlayerFactory CloudStorePlayer::Factory(CloudStoreManager& store, std::shared_ptr<PlayTimeContext> playTimeContext) {
    return [&store, playTimeContext](const std::string& userId, const std::string& playerId, const PlayerPlayEntity& play,
                                     const PlayerPreferenceEntity& preference, const PlayerStateEntity& state,
                                     const PlayerAchievementEntity& achievement) -> std::shared_ptr<IPlayer> {
        return std::make_shared<CloudStorePlayer>(userId, playerId, play, preference, state, achievement, store, playTimeContext);
    };
}

// --- settings, state, progress --------------------------------------------------------------------------

double CloudStorePlayer::LeftRestTime() const { return m_playTime.GetLeftRestTimeSeconds(m_preference.RestTimeSeconds()); }

int32_t CloudStorePlayer::GetSelectionWorkProgress(const std::string& workId) const { return ReadProgress(m_selectionWorkProgress, workId); }

int32_t CloudStorePlayer::GetThemeWorkProgress(const std::string& themeId) const { return ReadProgress(m_themeWorkProgress, themeId); }

// A missing entry gives -1 and not 0, so that "never taken" differs from "taken with nothing
// right". A first run with 0 correct answers is therefore above the stored value and gets saved.
int32_t CloudStorePlayer::GetComprehensionTestCorrectAnswerCount(const std::string& comprehensionTestId) const {
    const Value* v = EntityFieldCodec::Find(m_comprehensionTestCorrectAnswerCount, comprehensionTestId);
    return v ? v->AsInt32() : -1;
}

Task<bool> CloudStorePlayer::SavePreference() { return m_store.UpdatePlayerPreference(m_userId, m_playerId, m_preference.ToEntity()); }

Task<bool> CloudStorePlayer::SaveState() { return m_store.UpdatePlayerState(m_userId, m_playerId, m_state.ToEntity()); }

// Changes the progress in memory and adds the same change to the unit's batch; nothing is sent
// until the unit commits. The map is taken by reference and is also held by the undo step, so it
// must be a member of the player and not a local. The result is false when the store could not
// stage the update; the caller then leaves, and the unit restores the map.
Task<bool> CloudStorePlayer::StageProgress(WriteUnit& unit, Map& progressMap, std::string id, int32_t progress, int32_t full, bool theme) {
    const std::string& progressKey = KeyCache::GetProgressKey(id);
    // Unchanged progress counts as success with nothing staged. As a missing entry reads as 0, a
    // progress of 0 for a work without an entry also ends here.
    if (ReadProgress(progressMap, id) == progress) co_return true;
    // Memory follows the store, so the next play of the work writes the count again.
    unit.OnFailure([&progressMap, before = progressMap] { progressMap = before; });
    // Carries only the entries that change, not the whole progress map.
    Map updates;
    progressMap.insert_or_assign(progressKey, Value(progress));
    updates.emplace(progressKey, Value(progress));
    // Reaching the full count also sets the seal entry to 0. With full at 3, going from 2 to 3
    // writes two entries and going from 1 to 2 writes one. Playing again with progress still at 3
    // has already returned above, so the seal entry is not reset by a repeat.
    if (progress == full) {
        progressMap.insert_or_assign(KeyCache::GetSealKey(id), Value(0));
        updates.emplace(KeyCache::GetSealKey(id), Value(0));
    }
    // Not a conditional of two waits: the compiler ran the wrong one.
    if (theme) co_return co_await m_store.UpdateThemeWorkProgress(m_userId, m_playerId, id, std::move(updates), unit.Batch());
    co_return co_await m_store.UpdateSelectionWorkProgress(m_userId, m_playerId, id, std::move(updates), unit.Batch());
}

// Stores progress on its own, in a unit that holds nothing else. The play methods call
// StageProgress with their own unit instead, so that progress is committed with the log and the
// record.
Task<bool> CloudStorePlayer::UpdateProgress(Map& progressMap, std::string id, int32_t progress, int32_t full, bool theme) {
    WriteUnit unit(m_store);
    // Returning here destroys the unit, which puts the progress map back.
    if (!co_await StageProgress(unit, progressMap, std::move(id), progress, full, theme)) co_return false;
    co_return co_await unit.Commit();
}

Task<bool> CloudStorePlayer::UpdateSelectionWorkProgress(std::string workId, int32_t progress) {
    // This function is not a coroutine and returns before the work is done. UpdateProgress takes
    // the id by value, so its own frame keeps a copy for the waits that follow.
    return UpdateProgress(m_selectionWorkProgress, workId, progress, MyProjectConst::MISSION_COUNT, false);
}

Task<bool> CloudStorePlayer::UpdateThemeWorkProgress(std::string themeId, int32_t progress) {
    return UpdateProgress(m_themeWorkProgress, themeId, progress, MyProjectConst::THEME_WORK_STAGE_COUNT, true);
}

// --- selection works ------------------------------------------------------------------------------------

Task<std::shared_ptr<CloudStoreSelectionWorkRecord>> CloudStorePlayer::LoadSelectionWorkRecordInternal(std::string workId) {
    std::optional<SelectionWorkRecordEntity> entity = co_await m_store.LoadSelectionWorkRecordEntity(m_userId, m_playerId, workId);
    // A work without a stored record gives a new empty one, so callers receive a usable object and
    // never null.
    co_return std::make_shared<CloudStoreSelectionWorkRecord>(std::move(workId), entity ? std::move(*entity) : SelectionWorkRecordEntity());
}

Task<std::shared_ptr<ISelectionWorkRecord>> CloudStorePlayer::LoadSelectionWorkRecord(std::string workId) {
    co_return co_await LoadSelectionWorkRecordInternal(std::move(workId));
}

Task<AddPlayLogResult> CloudStorePlayer::AddSelectionWorkPlayLog(std::string workId, int32_t missionNumber, WorkResult result,
                                                                 std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) {
    // The empty DayCount has no count object, which makes StageDayCount skip its part; otherwise
    // the path is the same as with a count.
    return AddSelectionWorkPlay(std::move(workId), missionNumber, result, std::move(selectionWorkRecord), {});
}

Task<AddPlayLogResult> CloudStorePlayer::AddSelectionWorkPlayLogAndCount(std::string workId, int32_t missionNumber, WorkResult result,
                                                                         std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, std::string date,
                                                                         std::shared_ptr<IWorkPlayCount> workPlayCount) {
    // Since this is a plain function returning a task, a null count or one of a foreign type
    // throws at the call itself, not when the task is awaited.
    if (!workPlayCount) throw Platform::ArgumentNullException("workPlayCount");
    DayCount day{std::move(date), Own<WorkPlayCountEntity>(workPlayCount, "day count")};
    return AddSelectionWorkPlay(std::move(workId), missionNumber, result, std::move(selectionWorkRecord), std::move(day));
}

// The record is read before anything is written; then the log, the record, the progress and the day's
// count go into one commit. A number outside the work fails before anything is stored.
Task<AddPlayLogResult> CloudStorePlayer::AddSelectionWorkPlay(std::string workId, int32_t missionNumber, WorkResult result,
                                                              std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, DayCount day) {
    std::shared_ptr<CloudStoreSelectionWorkRecord> record;
    // Checked before the first wait, so a record of the wrong type is rejected with nothing loaded
    // or staged.
    if (selectionWorkRecord) record = Own<CloudStoreSelectionWorkRecord>(selectionWorkRecord, "work record");
    SelectionWorkPlayLogEntity log(workId, missionNumber);
    if (!record) record = co_await LoadSelectionWorkRecordInternal(workId);
    WriteUnit unit(m_store);
    // The log is staged first because its document reference is needed below, where the record
    // stores the path of the log behind the result.
    std::optional<Platform::Cloud::DocumentRef> reference = co_await m_store.AddSelectionWorkPlayLog(m_userId, m_playerId, std::move(log), unit.Batch());
    RequireWritten(reference.has_value());
    // Saves a copy of the whole record before AddResult touches it. The step shares ownership of
    // the record, which may be the caller's object, so the caller also sees the old content again
    // after a failure.
    unit.OnFailure([record, before = *record] { *record = before; });
    // Must come before the record is staged, because the entity passed on below has to contain
    // this result. The returned progress is what goes into the progress map.
    const int32_t progress = record->AddResult(missionNumber, result, PlayLogPath(*reference));
    RequireWritten(co_await m_store.UpdateSelectionWorkRecord(m_userId, m_playerId, workId, record->Entity(), unit.Batch()));
    RequireWritten(co_await StageProgress(unit, m_selectionWorkProgress, workId, progress, MyProjectConst::MISSION_COUNT, false));
    RequireWritten(co_await StageDayCount(unit, day));
    RequireWritten(co_await unit.Commit());
    // The callback holds the store's address and not the player, so it may be called after the
    // player is gone, but not after the store is.
    CloudStoreManager* store = &m_store;
    // The seal is only known after the play, so the caller gets a function that adds it to the log
    // just written. That update is started and not awaited, and its outcome does not reach the
    // caller.
    co_return AddPlayLogResult{progress, [store, reference](int32_t sealId) { store->UpdateSelectionWorkPlayLog(reference, sealId).Forget(); }};
}

Task<bool> CloudStorePlayer::UpdateSelectionWorkMissionSeal(std::string workId, int32_t missionNumber, int32_t seal,
                                                            std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) {
    std::shared_ptr<CloudStoreSelectionWorkRecord> record;
    if (selectionWorkRecord) record = Own<CloudStoreSelectionWorkRecord>(selectionWorkRecord, "work record");
    else record = co_await LoadSelectionWorkRecordInternal(workId);
    // Works on the caller's record when one was passed, so the new seal is visible there without
    // loading again.
    record->SetSeal(missionNumber, seal);
    co_return co_await m_store.UpdateSelectionWorkRecord(m_userId, m_playerId, workId, record->Entity());
}

Task<std::vector<std::shared_ptr<ISelectionWorkPlayLog>>> CloudStorePlayer::LoadSelectionWorkPlayLog() {
    std::vector<SelectionWorkPlayLogEntity> logs = co_await m_store.LoadSelectionWorkPlayLog(m_userId, m_playerId);
    std::vector<std::shared_ptr<ISelectionWorkPlayLog>> out;
    out.reserve(logs.size());
    // Each entity is moved into its own shared object, as callers receive the logs through the
    // interface; the local vector is discarded afterwards.
    for (auto& log : logs) out.push_back(std::make_shared<SelectionWorkPlayLogEntity>(std::move(log)));
    co_return out;
}

Task<int64_t> CloudStorePlayer::LoadSelectionWorkRecordCount() { return m_store.LoadSelectionWorkRecordCount(m_userId, m_playerId); }

Task<std::vector<std::shared_ptr<ISelectionWorkRecord>>> CloudStorePlayer::LoadSelectionWorkRecords() {
    auto entities = co_await m_store.LoadSelectionWorkRecordEntities(m_userId, m_playerId);
    std::vector<std::shared_ptr<ISelectionWorkRecord>> out;
    out.reserve(entities.size());
    // The id comes from the key of the loaded entry, since the record object needs it besides the
    // entity.
    for (auto& [workId, entity] : entities) out.push_back(std::make_shared<CloudStoreSelectionWorkRecord>(workId, std::move(entity)));
    co_return out;
}

// --- theme works ----------------------------------------------------------------------------------------

Task<std::shared_ptr<CloudStoreThemeWorkRecord>> CloudStorePlayer::LoadThemeWorkRecordInternal(std::string themeId) {
    // The id can be moved into the call because a theme record, unlike a selection work record, is
    // built from its entity alone.
    std::optional<ThemeWorkRecordEntity> entity = co_await m_store.LoadThemeWorkRecordEntity(m_userId, m_playerId, std::move(themeId));
    co_return std::make_shared<CloudStoreThemeWorkRecord>(entity ? std::move(*entity) : ThemeWorkRecordEntity());
}

Task<std::shared_ptr<IThemeWorkRecord>> CloudStorePlayer::LoadThemeWorkRecord(std::string themeId) {
    co_return co_await LoadThemeWorkRecordInternal(std::move(themeId));
}

Task<AddPlayLogResult> CloudStorePlayer::AddThemeWorkPlayLog(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                             WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord) {
    return AddThemeWorkPlay(std::move(themeId), stageNumber, std::move(workId), missionNumber, result, std::move(themeWorkRecord), {});
}

Task<AddPlayLogResult> CloudStorePlayer::AddThemeWorkPlayLogAndCount(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                                     WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord,
                                                                     std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount) {
    if (!workPlayCount) throw Platform::ArgumentNullException("workPlayCount");
    DayCount day{std::move(date), Own<WorkPlayCountEntity>(workPlayCount, "day count")};
    return AddThemeWorkPlay(std::move(themeId), stageNumber, std::move(workId), missionNumber, result, std::move(themeWorkRecord), std::move(day));
}

// As the selection work's: one commit of the log, the record, the progress and the day's count.
Task<AddPlayLogResult> CloudStorePlayer::AddThemeWorkPlay(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                          WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord, DayCount day) {
    std::shared_ptr<CloudStoreThemeWorkRecord> record;
    if (themeWorkRecord) record = Own<CloudStoreThemeWorkRecord>(themeWorkRecord, "theme record");
    // Only the log uses the work id, so it is moved, while the theme id is copied for the record
    // and progress updates below.
    ThemeWorkPlayLogEntity log(themeId, stageNumber, std::move(workId), missionNumber);
    if (!record) record = co_await LoadThemeWorkRecordInternal(themeId);
    WriteUnit unit(m_store);
    std::optional<Platform::Cloud::DocumentRef> reference = co_await m_store.AddThemeWorkPlayLog(m_userId, m_playerId, std::move(log), unit.Batch());
    RequireWritten(reference.has_value());
    unit.OnFailure([record, before = *record] { *record = before; });
    // Within the theme record the result belongs to the stage; the work and mission numbers are
    // kept in the log only.
    const int32_t progress = record->AddResult(stageNumber, result, PlayLogPath(*reference));
    RequireWritten(co_await m_store.UpdateThemeWorkRecord(m_userId, m_playerId, themeId, record->Entity(), unit.Batch()));
    RequireWritten(co_await StageProgress(unit, m_themeWorkProgress, themeId, progress, MyProjectConst::THEME_WORK_STAGE_COUNT, true));
    RequireWritten(co_await StageDayCount(unit, day));
    RequireWritten(co_await unit.Commit());
    CloudStoreManager* store = &m_store;
    co_return AddPlayLogResult{progress, [store, reference](int32_t sealId) { store->UpdateThemeWorkPlayLog(reference, sealId).Forget(); }};
}

Task<bool> CloudStorePlayer::UpdateThemeWorkStageSeal(std::string themeId, int32_t stageNumber, int32_t seal,
                                                      std::shared_ptr<IThemeWorkRecord> themeWorkRecord) {
    std::shared_ptr<CloudStoreThemeWorkRecord> record;
    // A given record is used as it is, and the stored one is loaded only when none was passed.
    if (themeWorkRecord) record = Own<CloudStoreThemeWorkRecord>(themeWorkRecord, "theme record");
    else record = co_await LoadThemeWorkRecordInternal(themeId);
    record->SetSeal(stageNumber, seal);
    co_return co_await m_store.UpdateThemeWorkRecord(m_userId, m_playerId, themeId, record->Entity());
}

Task<std::vector<std::shared_ptr<IThemeWorkPlayLog>>> CloudStorePlayer::LoadThemeWorkPlayLog() {
    std::vector<ThemeWorkPlayLogEntity> logs = co_await m_store.LoadThemeWorkPlayLog(m_userId, m_playerId);
    std::vector<std::shared_ptr<IThemeWorkPlayLog>> out;
    out.reserve(logs.size());
    for (auto& log : logs) out.push_back(std::make_shared<ThemeWorkPlayLogEntity>(std::move(log)));
    co_return out;
}

// --- play time ------------------------------------------------------------------------------------------

void CloudStorePlayer::StartPlay(bool isPlayingWork) { m_playTime.StartPlay(m_preference.TimeLimitOnceSeconds(), isPlayingWork); }
// The limits are read from the preference on every call, so a changed setting counts from the next
// update on.
void CloudStorePlayer::UpdatePlayTime() { m_playTime.Update(m_preference.TimeLimitOnceSeconds(), m_preference.RestTimeSeconds()); }
void CloudStorePlayer::EndPlay() { m_playTime.EndPlay(m_preference.TimeLimitOnceSeconds()); }
void CloudStorePlayer::ForceIdle() { m_playTime.ForceIdle(); }

// --- day counts -----------------------------------------------------------------------------------------

Task<std::shared_ptr<IWorkPlayCount>> CloudStorePlayer::LoadWorkPlayCount(std::string date) {
    std::optional<WorkPlayCountEntity> count = co_await m_store.LoadWorkPlayCountEntity(m_userId, m_playerId, std::move(date));
    // A day without a stored count gives null, unlike the record loaders, which give an empty
    // record. The methods that count a play reject null, so the caller has to supply a count
    // object for a new day.
    if (!count) co_return nullptr;
    co_return std::make_shared<WorkPlayCountEntity>(*count);
}

Task<bool> CloudStorePlayer::StageDayCount(WriteUnit& unit, const DayCount& day) {
    // No count object means the play is logged without counting it for a day, which is a success
    // and not a failure.
    if (!day.count) co_return true;
    // Raised before staging, because the entity handed to the store below must already include
    // this play.
    day.count->AddCount();
    // A count that was not stored must not be counted again on the next try.
    unit.OnFailure([count = day.count] { --count->a; });
    co_return co_await m_store.UpdateWorkPlayCount(m_userId, m_playerId, day.date, *day.count, unit.Batch());
}

Task<bool> CloudStorePlayer::UpdateWorkPlayCount(std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount) {
    if (!workPlayCount) throw Platform::ArgumentNullException("workPlayCount");
    WriteUnit unit(m_store);
    // The count is the caller's own object, so after a successful commit the caller sees the
    // raised number, and after a failed one the former number.
    const DayCount day{std::move(date), Own<WorkPlayCountEntity>(workPlayCount, "day count")};
    if (!co_await StageDayCount(unit, day)) co_return false;
    co_return co_await unit.Commit();
}

Task<IPlayer::WorkPlayCounts> CloudStorePlayer::LoadWorkPlayCounts() { return m_store.LoadWorkPlayCountEntities(m_userId, m_playerId); }

// --- achievements ---------------------------------------------------------------------------------------

Map CloudStorePlayer::CreateUnlockEffectViewedAchievementIdsDictionary() const {
    // The viewed ids and the unlock times are sent together in one update, so the two fields
    // change as a pair. Both are complete sets taken from memory, not just the ids added or
    // removed.
    return Map{{"unlockEffectViewedAchievementIds", ToArray(m_achievement.UnlockEffectViewedAchievementIds())},
               {"achievementUnlockTimestamps", m_achievement.AchievementUnlockTimestamps()}};
}

Map CloudStorePlayer::CreateCollectionViewedAchievementIdsDictionary() const {
    return Map{{"collectionViewedAchievementIds", ToArray(m_achievement.CollectionViewedAchievementIds())}};
}

Task<bool> CloudStorePlayer::SaveAchievement(Map updates) { return m_store.UpdatePlayerAchievement(m_userId, m_playerId, std::move(updates)); }

Task<bool> CloudStorePlayer::AddUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds) {
    // Nothing to add means no write; the caller gets a task that has already finished with true.
    if (achievementIds.empty()) return Platform::Tasks::FromResult(true);
    for (const std::string& id : achievementIds) {
        m_achievement.UnlockEffectViewed().insert(id);
        // Adding an id that is already present leaves the id set as it is but replaces its unlock
        // time with the current one.
        m_achievement.AchievementUnlockTimestamps().insert_or_assign(id, Value(Platform::Cloud::Timestamp::Now()));
    }
    return SaveAchievement(CreateUnlockEffectViewedAchievementIdsDictionary());
}

Task<bool> CloudStorePlayer::RemoveUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds) {
    if (achievementIds.empty()) return Platform::Tasks::FromResult(true);
    for (const std::string& id : achievementIds) {
        m_achievement.UnlockEffectViewed().erase(id);
        // The time goes with the id; otherwise GetAchievementUnlockDateTime would still report an
        // unlock for a removed achievement.
        m_achievement.AchievementUnlockTimestamps().erase(id);
    }
    return SaveAchievement(CreateUnlockEffectViewedAchievementIdsDictionary());
}

Task<bool> CloudStorePlayer::AddCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds) {
    if (achievementIds.empty()) return Platform::Tasks::FromResult(true);
    // Collection views carry no time, so only the id set changes and only that field is sent.
    for (const std::string& id : achievementIds) m_achievement.CollectionViewed().insert(id);
    return SaveAchievement(CreateCollectionViewedAchievementIdsDictionary());
}

Task<bool> CloudStorePlayer::RemoveCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds) {
    if (achievementIds.empty()) return Platform::Tasks::FromResult(true);
    for (const std::string& id : achievementIds) m_achievement.CollectionViewed().erase(id);
    return SaveAchievement(CreateCollectionViewedAchievementIdsDictionary());
}

std::optional<std::chrono::system_clock::time_point> CloudStorePlayer::GetAchievementUnlockDateTime(const std::string& achievementId) const {
    const auto& stamps = m_achievement.AchievementUnlockTimestamps();
    auto it = stamps.find(achievementId);
    // An absent entry and a null one both mean that no unlock time is known. Any other value that
    // is not a time stamp is treated as bad data and throws below.
    if (it == stamps.end() || it->second.IsNull()) return std::nullopt;
    const std::optional<Platform::Cloud::Timestamp> stamp = it->second.AsTimestamp();
    if (!stamp) throw Platform::InvalidCastException("The unlock time of achievement " + achievementId + " is not a time stamp.");
    return stamp->ToTimePoint();
}

Task<void> CloudStorePlayer::AddComprehensionTestPlayLog(std::string comprehensionTestId, int32_t correctAnswerCount) {
    // Negative counts are refused because -1 stands for "no entry" in the getter. For a stored
    // best of 5, a run of 5 or less returns without a write, and a run of 6 replaces it.
    if (correctAnswerCount < 0) throw Platform::ArgumentOutOfRangeException("correctAnswerCount");
    // The stored count is the child's best, so a weaker run leaves it as it is.
    if (correctAnswerCount <= GetComprehensionTestCorrectAnswerCount(comprehensionTestId)) co_return;
    // This method has no WriteUnit, so it keeps its own copy to restore if the store refuses the
    // write.
    const Map before = m_comprehensionTestCorrectAnswerCount;
    m_comprehensionTestCorrectAnswerCount.insert_or_assign(comprehensionTestId, Value(correctAnswerCount));
    Map updates;
    updates.emplace(comprehensionTestId, Value(correctAnswerCount));
    const bool written = co_await m_store.UpdateComprehensionTestCorrectAnswerCount(m_userId, m_playerId, std::move(updates));
    // Has to run before RequireWritten throws. With the old best back in memory, the same result
    // is again higher than the stored one and can be saved on the next try.
    if (!written) m_comprehensionTestCorrectAnswerCount = before;
    RequireWritten(written);
}

// --- debug ----------------------------------------------------------------------------------------------

Task<void> CloudStorePlayer::CompleteSelectionWorkForDebug(std::vector<std::string> workIds, std::vector<int32_t> progresses) {
    for (size_t i = 0; i < workIds.size(); ++i) {
        // The lists are matched by index, and surplus progresses are ignored. The check is made
        // work by work, so with three ids and two progresses the first two works are processed
        // before the exception.
        if (i >= progresses.size()) throw Platform::ArgumentOutOfRangeException("progresses has fewer entries than workIds.");
        // Starts from an empty record, not from the stored one, and fills it up to the given
        // progress.
        SelectionWorkRecordEntity record;
        record.CompleteAllForDebug(progresses[i]);
        RequireWritten(co_await m_store.UpdateSelectionWorkRecord(m_userId, m_playerId, workIds[i], record));
        co_await UpdateSelectionWorkProgress(workIds[i], progresses[i]);
    }
}

Task<void> CloudStorePlayer::CompleteThemeWorkForDebug(std::vector<std::string> themeIds, std::vector<int32_t> progresses) {
    for (size_t i = 0; i < themeIds.size(); ++i) {
        if (i >= progresses.size()) throw Platform::ArgumentOutOfRangeException("progresses has fewer entries than themeIds.");
        ThemeWorkRecordEntity record;
        record.CompleteAllForDebug(progresses[i]);
        // The record is written before the progress, each as a write of its own, so a refused
        // record stops the loop before this theme's progress changes.
        RequireWritten(co_await m_store.UpdateThemeWorkRecord(m_userId, m_playerId, themeIds[i], record));
        co_await UpdateThemeWorkProgress(themeIds[i], progresses[i]);
    }
}

}  // namespace MyProject
