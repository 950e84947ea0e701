/*
 * Wraps one child's IPlayer in a model that is shared through a registry keyed by player id. Reads
 * mostly go straight to the bound player, while the title row, icon row and display names are
 * cached and have to be refreshed after a change. Play logs first mark the seal slot as pending
 * and then go to storage, in the counting forms after today's play count has been loaded.
 * Preference saves run through PreferenceEdit, which changes memory first and undoes the change
 * when the save is refused. DeleteAsync takes the model out of the registry again.
 */
#include "Base/Scripts/System/Data/PlayerData.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Generated/UserData/IPlayerExtensionMethods.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UserData/Interface/IPlayerAchievement.h"
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/PlayTime/IReadOnlyPlayTime.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

using Ext = IPlayerExtensionMethods;

// One model per child id within an engine.
struct PlayerDataRegistry final : Platform::EngineSystem {
    // Holds strong references, so a model stays alive without other users until DeleteAsync erases
    // its entry or the registry itself goes away.
    std::map<std::string, std::shared_ptr<PlayerData>, std::less<>> playerDatas;
};

// Asks the current engine anew on each call, so models of one engine are not found from another.
std::map<std::string, std::shared_ptr<PlayerData>, std::less<>>& Registry() {
    return Platform::Engine::Current().GetSystem<PlayerDataRegistry>().playerDatas;
}

bool Contains(const IPlayerAchievement::IdSet& ids, std::string_view id) { return ids.find(id) != ids.end(); }

// The "0.0" number format: a midpoint rounds away from zero.
std::string OneDecimal(double value) { return Sorvel::NumericFormat::FormatDouble(value, "0.0"); }

// The text for the play_time_state field of the play time JSON; a value outside the enum gives an
// empty string.
const char* StateName(PlayTimeState state) {
    switch (state) {
        case PlayTimeState::IDLE: return "IDLE";
        case PlayTimeState::STARTING: return "STARTING";
        case PlayTimeState::ENDING: return "ENDING";
        case PlayTimeState::RESTING: return "RESTING";
    }
    return "";
}

// Lists the works whose level or type is not allowed. With levels {1, 2} and types {1}, a work of
// level 3 and type 1 is hidden, and so is one of level 1 and type 2. An empty list of levels or
// types hides all rows. The getter lets spans of rows and spans of row pointers share this loop.
template <class Row>
std::vector<std::string> HiddenWorkIds(std::span<const Row> rows, const std::vector<int32_t>& levels, const std::vector<int32_t>& types,
                                       const WorkMaster& (*get)(const Row&)) {
    std::vector<std::string> ids;
    for (const Row& row : rows) {
        const WorkMaster& work = get(row);
        const bool levelAllowed = std::find(levels.begin(), levels.end(), work.WorkLevel()) != levels.end();
        const bool typeAllowed = std::find(types.begin(), types.end(), static_cast<int32_t>(work.WorkType())) != types.end();
        if (!levelAllowed || !typeAllowed) ids.push_back(work.WorkIdText());
    }
    // Sorted by id, so the order of the master rows does not show in the result.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Works for selection and theme records alike, as both offer Seals and SetSeal. The number is
// 1-based: with ten slots, 1 to 10 pass, while 0 and 11 throw under the caller's own argument
// name.
template <class Record>
void MarkSealPending(Record* record, int32_t number, const char* argumentName) {
    if (!record) throw Platform::ArgumentNullException("record");
    const auto seals = record->Seals();
    if (number < 1 || static_cast<size_t>(number) > seals.size()) throw Platform::ArgumentOutOfRangeException(argumentName);
    // Touches just a slot that has no seal yet. On a replay, a seal already chosen or already
    // pending stays as it is.
    if (seals[static_cast<size_t>(number - 1)] == MyProjectConst::INVALID_SEAL_ID) record->SetSeal(number, MyProjectConst::NOT_YET_AFFIX_SEAL_ID);
}

}  // namespace

// --- identity ----------------------------------------------------------------------------------------------

std::shared_ptr<PlayerData> PlayerData::Create(std::shared_ptr<IPlayer> player) {
    // A missing player gives a null model rather than an exception, so callers have to test the
    // result.
    if (!player) return nullptr;
    auto& registry = Registry();
    auto it = registry.find(player->PlayerId());
    if (it != registry.end()) {
        // Re-binding keeps every cache; only the rows and names follow the new object.
        PlayerData& existing = *it->second;
        // The id lookup above has to come before this move, which empties the parameter. Holders
        // of the old model pointer see the new player from here on, because the model object
        // itself stays the same.
        existing.m_player = std::move(player);
        existing.RefreshMasters();
        existing.RefreshDisplayNames();
        return it->second;
    }
    // Copied before the player is moved into the constructor, since the id is still needed as the
    // key.
    std::string id = player->PlayerId();
    auto created = std::make_shared<PlayerData>(ConstructorKey{}, std::move(player));
    // Registered after construction has succeeded, so an exception from the constructor leaves no
    // entry behind.
    registry.emplace(std::move(id), created);
    return created;
}

// The rows are looked up before the names, because RefreshDisplayNames reads the title row. The
// player must not be null; Create has checked that.
PlayerData::PlayerData(ConstructorKey, std::shared_ptr<IPlayer> player) : m_player(std::move(player)) {
    RefreshMasters();
    RefreshDisplayNames();
}

// Two null pointers are equal and a null never equals a model. Otherwise the ids decide, so two
// objects for the same child are equal even if their cached names differ.
bool PlayerData::Equals(const PlayerData* a, const PlayerData* b) {
    if (!a || !b) return !a && !b;
    return a->PlayerId() == b->PlayerId();
}

bool PlayerData::Equals(const PlayerData* other) const { return other && other->PlayerId() == PlayerId(); }

// Built from the id alone, to agree with Equals: equal models must have equal hashes.
std::size_t PlayerData::GetHashCode() const { return std::hash<std::string>{}(PlayerId()); }

// --- read-through properties -------------------------------------------------------------------------------

IPlayerPreference& PlayerData::Preference() const { return m_player->Preference(); }
// Reads through to the bound player, as the getters below do. A reference kept across a later
// Create for the same id may belong to the player object that was replaced, so copy the text if it
// has to last.
const std::string& PlayerData::PlayerId() const { return m_player->PlayerId(); }
const std::string& PlayerData::Name() const { return Preference().Name(); }
int32_t PlayerData::TimeLimitOnceMinutes() const { return Preference().TimeLimitOnce(); }
int32_t PlayerData::RestTimeMinutes() const { return Preference().RestTime(); }
bool PlayerData::IsLeftHanded() const { return m_player->IsLeftHanded(); }
double PlayerData::LeftRestTime() const { return m_player->LeftRestTime(); }

bool PlayerData::IsRestTime() const {
    // No limit never rests, whatever state a clock reports.
    const int32_t limit = Preference().TimeLimitOnceSeconds();
    return limit != 0 && m_player->ReadOnlyPlayTime().IsRestTime(static_cast<double>(limit));
}

double PlayerData::LeftPlayTimeSeconds() const {
    // A limit of 0 goes to the clock unchanged here, whereas IsRestTime answers such a limit
    // without asking the clock.
    return m_player->ReadOnlyPlayTime().GetLeftPlayTimeSeconds(static_cast<double>(Preference().TimeLimitOnceSeconds()));
}

const std::string& PlayerData::LatestWorkId() const { return m_player->State().LatestSelectionWorkId(); }
const std::string& PlayerData::LatestThemeWorkId() const { return m_player->State().LatestThemeWorkId(); }
const IPlayerPreference::IntList& PlayerData::WorkBackgroundIds() const { return Preference().WorkBackgroundIds(); }
const IPlayerPreference::IntList& PlayerData::SealIds() const { return Preference().SealIds(); }
int32_t PlayerData::PlayCountLimit() const { return Preference().PlayCountLimit(); }

bool PlayerData::IsWorkShowDetailSetting() const {
    // No stored list and a stored empty list both count as no detail setting; one hidden id is
    // enough for true.
    const IPlayerPreference::TextList& hidden = Preference().HideWorkIds();
    return hidden.has_value() && !hidden->empty();
}

// Null when the table has no row for the stored minutes, so callers must test the result, as
// IsTimeLimitOnceUnlimited does.
const PlayerTimeLimitOnceMaster* PlayerData::TimeLimitOnceMaster() const {
    return PlayerTimeLimitOnceMasterTable::FindByValue(TimeLimitOnceMinutes());
}

bool PlayerData::IsTimeLimitOnceUnlimited() const {
    const PlayerTimeLimitOnceMaster* row = TimeLimitOnceMaster();
    // A stored value without a row counts as limited.
    return row && row->IsUnlimited();
}

const PlayerRestTimeMaster* PlayerData::RestTimeMaster() const { return PlayerRestTimeMasterTable::FindByValue(RestTimeMinutes()); }

const MyProject::PlayCountLimitMaster* PlayerData::PlayCountLimitMaster() const {
    return PlayCountLimitMasterTable::FindByValue(PlayCountLimit());
}

// --- cached rows and display names -------------------------------------------------------------------------

const std::string& PlayerData::Title() const {
    // A static empty string, because the method returns a reference and needs something that
    // outlives the call when the title row is missing.
    static const std::string none;
    return m_titleMaster ? m_titleMaster->Title() : none;
}

// Looks up both rows by the ids now in the preference. The title row may come back null, which
// Title and RefreshDisplayNames both handle. Call it before RefreshDisplayNames, or the names
// would be built from the previous title.
void PlayerData::RefreshMasters() {
    m_titleMaster = PlayerTitleMasterTable::FindByTitleId(Preference().Title());
    m_iconMaster = PlayerIconMasterTable::FindByPlayerIconId(Preference().Avatar());
}

void PlayerData::RefreshDisplayNames() {
    if (!m_titleMaster) {
        // A title id the table does not know: show the bare name rather than a dangling separator.
        m_displayNameWithNewLine = Sorvel::TextId(Name(), true);
        m_displayNameWithoutNewLine = Sorvel::TextId(Name(), true);
        return;
    }
    // The texts are built here and kept, so a changed name or title does not reach GetDisplayName
    // until this method runs again. That is why Create and SaveAsync call it after changing
    // either.
    m_displayNameWithNewLine = TextIds::COMMON_PLAYER_NAME_FORMAT().FormatWith(Name(), Title());
    m_displayNameWithoutNewLine = TextIds::COMMON_PLAYER_NAME_FORMAT_WITHOUT_NEW_LINE().FormatWith(Name(), Title());
}

const Sorvel::TextId& PlayerData::GetDisplayName(bool isNewLine) const {
    // Returns a reference to the cached text, whose content changes with the next refresh.
    return isNewLine ? m_displayNameWithNewLine : m_displayNameWithoutNewLine;
}

// --- restrictions ------------------------------------------------------------------------------------------

std::vector<int32_t> PlayerData::GetCanPlayWorkLevels() const {
    // The first source that exists wins: the stored list, then a maximum level above 0, then the
    // default levels. A stored {2, 3} is returned even if the maximum is 5, and a stored empty
    // list also wins, which allows no level.
    if (const auto& stored = m_player->CanPlayWorkLevels()) return *stored;
    const int32_t maxWorkLevel = m_player->MaxWorkLevel();
    if (maxWorkLevel > 0) return MyProjectConst::CreateWorkLevelsFromMaxWorkLevel(maxWorkLevel);
    return MyProjectConst::WorkLevels();
}

std::vector<int32_t> PlayerData::GetCanPlayWorkTypes() const {
    // Without a stored list all types are allowed; unlike levels, types have no maximum to fall
    // back on.
    if (const auto& stored = m_player->CanPlayWorkTypes()) return *stored;
    return WorkTypeExtensionMethods::IntAll();
}

std::vector<int32_t> PlayerData::GetCanPlayThemeWorkLevels() const {
    // The maximum work level plays no part here: without a stored list, theme works get the
    // default levels directly.
    if (const auto& stored = m_player->CanPlayThemeWorkLevels()) return *stored;
    return MyProjectConst::WorkLevels();
}

std::vector<int32_t> PlayerData::GetCanPlayThemeWorkTypes() const {
    if (const auto& stored = m_player->CanPlayThemeWorkTypes()) return *stored;
    return ThemeWorkTypeExtensionMethods::IntAll();
}

std::vector<std::string> PlayerData::GetHideWorkIds(std::span<const WorkMaster* const> workMasters) const {
    // A stored list is returned as it is, without a look at the rows passed in or at the levels
    // and types. Those two count only when no list is stored. A stored empty list therefore hides
    // nothing.
    if (const auto& stored = m_player->HideWorkIds()) return *stored;
    // The row type is spelled out because it cannot be deduced from a lambda; the lambda captures
    // nothing, so it converts to the plain function pointer. The pointers in the span must not be
    // null, as each is dereferenced.
    return HiddenWorkIds<const WorkMaster*>(workMasters, GetCanPlayWorkLevels(), GetCanPlayWorkTypes(),
                                            [](const WorkMaster* const& row) -> const WorkMaster& { return *row; });
}

std::vector<std::string> PlayerData::GetHideWorkIds(std::span<const WorkMaster> workMasters) const {
    // The same rule as above for rows held by value. Both forms go through HiddenWorkIds, so a
    // change to the filter reaches both.
    if (const auto& stored = m_player->HideWorkIds()) return *stored;
    return HiddenWorkIds<WorkMaster>(workMasters, GetCanPlayWorkLevels(), GetCanPlayWorkTypes(),
                                     [](const WorkMaster& row) -> const WorkMaster& { return row; });
}

// --- progress, play logs and seals -------------------------------------------------------------------------

int32_t PlayerData::GetSelectionWorkProgress(const WorkId& workId) const { return m_player->GetSelectionWorkProgress(workId.Value()); }

int32_t PlayerData::GetThemeWorkProgress(const std::string& themeWorkId) const { return m_player->GetThemeWorkProgress(themeWorkId); }

Platform::Task<AddPlayLogResult> PlayerData::AddSelectionWorkPlayLogAsync(const Platform::Component* owner, WorkId workId,
                                                                          MissionNumber missionNumber, WorkResult workResult,
                                                                          std::shared_ptr<ISelectionWorkRecord> record) {
    // Stale from here on, whatever the write's outcome.
    InvalidateWorkHistoryCaches();
    // A mission played for the first time now awaits its seal.
    MarkSealPending(record.get(), missionNumber.Value(), "missionNumber");
    // The record is moved last, after MarkSealPending has used it. This method is no coroutine
    // itself, so a null record or a bad mission number throws at the call and not through the
    // returned task.
    return Ext::AddSelectionWorkPlayLogWithLog(m_player, owner, workId.Value(), missionNumber.Value(), workResult, std::move(record));
}

Platform::Task<AddPlayLogResult> PlayerData::AddSelectionWorkPlayLogAndCountAsync(const Platform::Component* owner, WorkId workId,
                                                                                  MissionNumber missionNumber, WorkResult workResult,
                                                                                  std::shared_ptr<ISelectionWorkRecord> record) {
    // These two steps run at the call, before the play count is loaded, so a bad record or number
    // fails without any loading.
    InvalidateWorkHistoryCaches();
    MarkSealPending(record.get(), missionNumber.Value(), "missionNumber");
    // The arguments are captured by value because the lambda runs after the count has been loaded,
    // when the caller's parameters are gone. The model and the owner are captured as raw pointers,
    // so both must live until the task ends.
    return WithTodaysPlayCount(owner, [this, owner, workId = std::move(workId), missionNumber, workResult, record = std::move(record)](
                                          std::string date, std::shared_ptr<IWorkPlayCount> count) {
        return Ext::AddSelectionWorkPlayLogAndCountWithLog(m_player, owner, workId.Value(), missionNumber.Value(), workResult, record, std::move(date),
                                                           std::move(count));
    });
}

Platform::Task<bool> PlayerData::UpdateSelectionWorkMissionSealAsync(const Platform::Component* owner, WorkId workId, MissionNumber missionNumber,
                                                                     int32_t sealId, std::shared_ptr<ISelectionWorkRecord> record) {
    // A seal is part of the cached work history too, so the caches are dropped before the write,
    // whether or not it succeeds. The seal id is passed on unchecked; 0 is what the seal reset
    // sends.
    InvalidateWorkHistoryCaches();
    return Ext::UpdateSelectionWorkMissionSealWithLog(m_player, owner, workId.Value(), missionNumber.Value(), sealId, std::move(record));
}

Platform::Task<std::shared_ptr<IThemeWorkRecord>> PlayerData::LoadThemeWorkRecordWithLog(const Platform::Component* owner, std::string themeWorkId) {
    return Ext::LoadThemeWorkRecordWithLog(m_player, owner, std::move(themeWorkId));
}

Platform::Task<AddPlayLogResult> PlayerData::AddThemeWorkPlayLogAsync(const Platform::Component* owner, std::string themeId, int32_t stageNumber,
                                                                      std::string workId, int32_t missionNumber, WorkResult workResult,
                                                                      std::shared_ptr<IThemeWorkRecord> record) {
    // Seals of a theme belong to its stages, so the stage number picks the slot and the mission
    // number is merely logged: stage 3 marks slot 2, whichever mission it plays.
    MarkSealPending(record.get(), stageNumber, "stageNumber");
    return Ext::AddThemeWorkPlayLogWithLog(m_player, owner, std::move(themeId), stageNumber, std::move(workId), missionNumber, workResult,
                                           std::move(record));
}

Platform::Task<AddPlayLogResult> PlayerData::AddThemeWorkPlayLogAndCountAsync(const Platform::Component* owner, std::string themeId, int32_t stageNumber,
                                                                              std::string workId, int32_t missionNumber, WorkResult workResult,
                                                                              std::shared_ptr<IThemeWorkRecord> record) {
    MarkSealPending(record.get(), stageNumber, "stageNumber");
    // Same pattern as the selection form: the seal is marked at the call, then the captured copies
    // wait for the count. The captures are const inside the lambda, so the ids and the record are
    // copied into the storage call rather than moved.
    return WithTodaysPlayCount(owner, [this, owner, themeId = std::move(themeId), stageNumber, workId = std::move(workId), missionNumber, workResult,
                                       record = std::move(record)](std::string date, std::shared_ptr<IWorkPlayCount> count) {
        return Ext::AddThemeWorkPlayLogAndCountWithLog(m_player, owner, themeId, stageNumber, workId, missionNumber, workResult, record, std::move(date),
                                                       std::move(count));
    });
}

Platform::Task<AddPlayLogResult> PlayerData::WithTodaysPlayCount(const Platform::Component* owner, StoreWithCount store) {
    // Has to finish before store runs, because the key and the count passed to it are read from
    // the members afterwards. An exception here leaves the method before store is called, so no
    // play log is written without its count.
    co_await LoadWorkPlayCount(owner);
    // The storage adds one to this very object, so the cache holds the new count without a reload.
    co_return co_await store(m_workPlayCountKey, m_workPlayCountCache);
}

Platform::Task<bool> PlayerData::UpdateThemeWorkStageSealAsync(const Platform::Component* owner, std::string themeWorkId, int32_t stageNumber,
                                                               int32_t sealId, std::shared_ptr<IThemeWorkRecord> record) {
    return Ext::UpdateThemeWorkStageSealWithLog(m_player, owner, std::move(themeWorkId), stageNumber, sealId, std::move(record));
}

Platform::Task<void> PlayerData::SaveLatestWorkIdAsync(const Platform::Component* owner, WorkId workId) {
    // Set in memory before the save, so LatestWorkId already gives the new id while the save runs.
    // Unlike PreferenceEdit, nothing here restores the old id, and the task reports no success
    // flag.
    m_player->State().LatestSelectionWorkId(workId.Value());
    co_await Ext::SaveStateWithLog(m_player, owner);
}

Platform::Task<void> PlayerData::SaveLatestThemeWorkIdAsync(const Platform::Component* owner, std::string themeWorkId) {
    // Follows the same order as SaveLatestWorkIdAsync. Both ids live in the one state object, so
    // each of the two saves sends the whole state.
    m_player->State().LatestThemeWorkId(std::move(themeWorkId));
    co_await Ext::SaveStateWithLog(m_player, owner);
}

// --- achievement marks -------------------------------------------------------------------------------------

bool PlayerData::IsUnlockEffectNotViewedAchievement(std::string_view achievementId) const {
    // An id missing from the set counts as not viewed, which includes an id that belongs to no
    // achievement.
    return !Contains(m_player->Achievement().UnlockEffectViewedAchievementIds(), achievementId);
}

// Reads a separate set from the unlock effect, so viewing one does not mark the other.
bool PlayerData::IsCollectionNotViewedAchievement(std::string_view achievementId) const {
    return !Contains(m_player->Achievement().CollectionViewedAchievementIds(), achievementId);
}

namespace {
using AchievementWriter = Platform::Task<bool> (*)(std::shared_ptr<IPlayer>, const Platform::Component*, std::vector<std::string>);

// The empty cases answer without a storage call, so they take no counter handle.
Platform::Task<bool> WriteAchievementIds(std::shared_ptr<IPlayer> player, const Platform::Component* owner, std::vector<std::string> ids,
                                         AchievementWriter writer) {
    // Nothing to write counts as success. The player and the ids are taken by value, so the
    // coroutine owns them until the writer has finished.
    if (ids.empty()) co_return true;
    co_return co_await writer(std::move(player), owner, std::move(ids));
}

// Kept a plain function on purpose of its string_view: the text is copied into a string before the
// call returns. A coroutine would keep just the view, which could point to a dead string after its
// first suspension.
Platform::Task<bool> WriteAchievementId(std::shared_ptr<IPlayer> player, const Platform::Component* owner, std::string_view id,
                                        AchievementWriter writer) {
    // A blank id is answered with a finished task holding true, so it never reaches storage.
    if (Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(id)) return Platform::Tasks::FromResult(true);
    return WriteAchievementIds(std::move(player), owner, std::vector<std::string>{std::string(id)}, writer);
}
}  // namespace

// This pair and the three below differ only in the writer they pass. The list forms skip an empty
// list, and the single forms skip a blank id; in both cases the answer is true.
Platform::Task<bool> PlayerData::AddUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds) {
    return WriteAchievementIds(m_player, owner, std::move(achievementIds), &Ext::AddUnlockEffectViewedAchievementIdsAsyncWithLog);
}
// The view needs to stay valid just for the duration of this call, as WriteAchievementId copies
// it.
Platform::Task<bool> PlayerData::AddUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId) {
    return WriteAchievementId(m_player, owner, achievementId, &Ext::AddUnlockEffectViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::RemoveUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner,
                                                                             std::vector<std::string> achievementIds) {
    return WriteAchievementIds(m_player, owner, std::move(achievementIds), &Ext::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::RemoveUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId) {
    return WriteAchievementId(m_player, owner, achievementId, &Ext::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::AddCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds) {
    return WriteAchievementIds(m_player, owner, std::move(achievementIds), &Ext::AddCollectionViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::AddCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId) {
    return WriteAchievementId(m_player, owner, achievementId, &Ext::AddCollectionViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::RemoveCollectionViewedAchievementIdsAsync(const Platform::Component* owner,
                                                                           std::vector<std::string> achievementIds) {
    return WriteAchievementIds(m_player, owner, std::move(achievementIds), &Ext::RemoveCollectionViewedAchievementIdsAsyncWithLog);
}
Platform::Task<bool> PlayerData::RemoveCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId) {
    return WriteAchievementId(m_player, owner, achievementId, &Ext::RemoveCollectionViewedAchievementIdsAsyncWithLog);
}

std::optional<std::chrono::system_clock::time_point> PlayerData::GetAchievementUnlockDateTime(const std::string& achievementId) const {
    return m_player->GetAchievementUnlockDateTime(achievementId);
}

// --- play time ---------------------------------------------------------------------------------------------

void PlayerData::StartPlay(bool isPlayingWork) { m_player->StartPlay(isPlayingWork); }
void PlayerData::UpdatePlayTime() { m_player->UpdatePlayTime(); }
void PlayerData::EndPlay() { m_player->EndPlay(); }
void PlayerData::ForceIdle() { m_player->ForceIdle(); }

// --- preference saves --------------------------------------------------------------------------------------

namespace {

using IntList = IPlayerPreference::IntList;
using TextList = IPlayerPreference::TextList;

// One preference field, read and written by value.
template <class T>
struct PreferenceField {
    // Plain function pointers, so a field can be a constexpr constant and can be copied cheaply
    // into an undo step. The lambdas below fit because they capture nothing.
    T (*get)(const IPlayerPreference&);
    void (*set)(IPlayerPreference&, T);
};

// In each constant the getter and the setter must address the same preference field.
// PreferenceEdit reads the old value with one and restores it with the other, so a mixed pair
// would write one field's value into another on undo.
constexpr PreferenceField<std::string> kName{[](const IPlayerPreference& p) { return p.Name(); }, [](IPlayerPreference& p, std::string v) { p.Name(std::move(v)); }};
constexpr PreferenceField<int32_t> kTitle{[](const IPlayerPreference& p) { return p.Title(); }, [](IPlayerPreference& p, int32_t v) { p.Title(v); }};
constexpr PreferenceField<int32_t> kAvatar{[](const IPlayerPreference& p) { return p.Avatar(); }, [](IPlayerPreference& p, int32_t v) { p.Avatar(v); }};
constexpr PreferenceField<int32_t> kTimeLimitOnce{[](const IPlayerPreference& p) { return p.TimeLimitOnce(); },
                                        [](IPlayerPreference& p, int32_t v) { p.TimeLimitOnce(v); }};
constexpr PreferenceField<int32_t> kRestTime{[](const IPlayerPreference& p) { return p.RestTime(); }, [](IPlayerPreference& p, int32_t v) { p.RestTime(v); }};
constexpr PreferenceField<bool> kIsLeftHanded{[](const IPlayerPreference& p) { return p.IsLeftHanded(); },
                                    [](IPlayerPreference& p, bool v) { p.IsLeftHanded(v); }};
constexpr PreferenceField<int32_t> kPlayCountLimit{[](const IPlayerPreference& p) { return p.PlayCountLimit(); },
                                         [](IPlayerPreference& p, int32_t v) { p.PlayCountLimit(v); }};
// The list fields are optional: an empty optional means that nothing is stored and the defaults
// apply, while a present empty list is a setting of its own.
constexpr PreferenceField<IntList> kCanPlayWorkLevels{[](const IPlayerPreference& p) { return p.CanPlayWorkLevels(); },
                                            [](IPlayerPreference& p, IntList v) { p.CanPlayWorkLevels(std::move(v)); }};
constexpr PreferenceField<IntList> kCanPlayWorkTypes{[](const IPlayerPreference& p) { return p.CanPlayWorkTypes(); },
                                           [](IPlayerPreference& p, IntList v) { p.CanPlayWorkTypes(std::move(v)); }};
constexpr PreferenceField<IntList> kCanPlayThemeWorkLevels{[](const IPlayerPreference& p) { return p.CanPlayThemeWorkLevels(); },
                                                 [](IPlayerPreference& p, IntList v) { p.CanPlayThemeWorkLevels(std::move(v)); }};
constexpr PreferenceField<IntList> kCanPlayThemeWorkTypes{[](const IPlayerPreference& p) { return p.CanPlayThemeWorkTypes(); },
                                                [](IPlayerPreference& p, IntList v) { p.CanPlayThemeWorkTypes(std::move(v)); }};
constexpr PreferenceField<IntList> kWorkBackgroundIds{[](const IPlayerPreference& p) { return p.WorkBackgroundIds(); },
                                            [](IPlayerPreference& p, IntList v) { p.WorkBackgroundIds(std::move(v)); }};
constexpr PreferenceField<IntList> kSealIds{[](const IPlayerPreference& p) { return p.SealIds(); }, [](IPlayerPreference& p, IntList v) { p.SealIds(std::move(v)); }};
constexpr PreferenceField<TextList> kHideWorkIds{[](const IPlayerPreference& p) { return p.HideWorkIds(); },
                                       [](IPlayerPreference& p, TextList v) { p.HideWorkIds(std::move(v)); }};

// A group of fields changed for one save. The new values are in memory at once (a second tap on the same
// choice sees them); a refused save puts back the old ones, so every screen shows what is stored and the
// parent can try again. A field changed again meanwhile keeps that later value.
class PreferenceEdit final {
public:
    // Shares ownership of the player, so the edit and its save keep working on the same object
    // even if the model is bound to a new one meanwhile.
    explicit PreferenceEdit(std::shared_ptr<IPlayer> player) : m_player(std::move(player)) {}

    // The type is deduced from both parameters, which must agree exactly. That is why callers wrap
    // vectors as IntList or TextList instead of passing them directly.
    template <class T>
    PreferenceEdit& Set(const PreferenceField<T>& field, T value) {
        IPlayerPreference& preference = m_player->Preference();
        // Read before the field is overwritten, as this is the value the undo step puts back.
        T old = field.get(preference);
        // The value is passed as a copy, since the undo step below needs it again for its
        // comparison.
        field.set(preference, value);
        // Restores the old value only while the field still holds this edit's value. If 10 was
        // changed to 20 and the save is refused, 20 goes back to 10; had another edit set 30 in
        // the meantime, 30 stays.
        m_undos.push_back([field, old = std::move(old), value = std::move(value)](IPlayerPreference& p) {
            if (field.get(p) == value) field.set(p, old);
        });
        return *this;
    }

    // Once: the edit hands its changes over.
    Platform::Task<bool> SaveAsync(const Platform::Component* owner) { return SaveOrUndoAsync(std::move(m_player), owner, std::move(m_undos)); }

private:
    using Undo = std::function<void(IPlayerPreference&)>;

    // Static, with all it needs as parameters, because the edit is usually a temporary that is
    // gone at the end of the caller's statement. The coroutine may still be waiting then and must
    // not use the edit's members.
    static Platform::Task<bool> SaveOrUndoAsync(std::shared_ptr<IPlayer> player, const Platform::Component* owner, std::vector<Undo> undos) {
        // The player is passed without a move, because the undo steps still need it after the
        // save.
        Platform::Task<bool> save = Ext::SavePreferenceWithLog(player, owner);
        const bool saved = co_await std::move(save);
        // Undone from last to first, so repeated changes of one field unwind fully. After 10 to 20
        // to 30, the last step sees 30 and restores 20, then the first sees 20 and restores 10. In
        // forward order the first step would find 30, skip, and the field would end at 20.
        if (!saved)
            for (auto it = undos.rbegin(); it != undos.rend(); ++it) (*it)(player->Preference());
        co_return saved;
    }

    // Moved out by SaveAsync, which is why an edit cannot be used after its save.
    std::shared_ptr<IPlayer> m_player;
    // One step per Set, in the order of the calls.
    std::vector<Undo> m_undos;
};

}  // namespace

Platform::Task<bool> PlayerData::SaveAsync(const Platform::Component* owner, std::string name, PlayerTitleMaster playerTitleMaster,
                                           PlayerIconMaster playerIconMaster) {
    // The two rows are parameters by value, so the coroutine has its own copies and does not
    // depend on the caller's rows.
    const int32_t titleId = playerTitleMaster.TitleId();
    const int32_t iconId = playerIconMaster.PlayerIconId();
    const IPlayerPreference& preference = Preference();
    // Nothing changed means success without a save. The comparison has to stand before the edit,
    // which moves the name away and overwrites the fields it is compared with.
    if (preference.Name() == name && preference.Title() == titleId && preference.Avatar() == iconId) co_return true;
    // The three fields go into one save, so a refusal undoes them together.
    Platform::Task<bool> save = PreferenceEdit(m_player).Set(kName, std::move(name)).Set(kTitle, titleId).Set(kAvatar, iconId).SaveAsync(owner);
    // Returns before the refresh on a refusal. The cached rows and names were not touched yet, so
    // they still match the restored preference.
    if (!co_await std::move(save)) co_return false;
    // Rows first, then names, as the names are built from the title row.
    RefreshMasters();
    RefreshDisplayNames();
    co_return true;
}

Platform::Task<bool> PlayerData::SaveTimeLimitOnceMinutesAsync(const Platform::Component* owner, PlayerTimeLimitOnceMaster master) {
    // The row's value is the number of minutes that is stored, and the lookup in
    // TimeLimitOnceMaster finds the row again by that value.
    return SaveTimeLimitOnceMinutesAsync(owner, static_cast<int32_t>(master.Value()));
}

Platform::Task<bool> PlayerData::SaveTimeLimitOnceMinutesAsync(const Platform::Component* owner, int32_t minutes) {
    return PreferenceEdit(m_player).Set(kTimeLimitOnce, minutes).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveRestTimeMinutesAsync(const Platform::Component* owner, PlayerRestTimeMaster master) {
    // Stores the row's value as minutes, the key by which RestTimeMaster later finds the row.
    return SaveRestTimeMinutesAsync(owner, static_cast<int32_t>(master.Value()));
}

Platform::Task<bool> PlayerData::SaveRestTimeMinutesAsync(const Platform::Component* owner, int32_t minutes) {
    return PreferenceEdit(m_player).Set(kRestTime, minutes).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveIsLeftHandedAsync(const Platform::Component* owner, bool isLeftHanded) {
    return PreferenceEdit(m_player).Set(kIsLeftHanded, isLeftHanded).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SavePlayCountLimitAsync(const Platform::Component* owner, int32_t playCountLimit) {
    return PreferenceEdit(m_player).Set(kPlayCountLimit, playCountLimit).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayWorkLevelsAsync(const Platform::Component* owner, std::vector<int32_t> levels) {
    // Changes the levels alone. Stored types stay, and so does a stored list of hidden works,
    // which GetHideWorkIds still prefers to the levels.
    return PreferenceEdit(m_player).Set(kCanPlayWorkLevels, IntList(std::move(levels))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayWorkLevelsAndWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> levels,
                                                                        std::vector<int32_t> types) {
    // The hidden list is cleared in the same save, because GetHideWorkIds prefers a stored list
    // and would otherwise ignore the new levels and types. All three fields are undone together if
    // the save is refused.
    return PreferenceEdit(m_player)
        .Set(kCanPlayWorkLevels, IntList(std::move(levels)))
        .Set(kCanPlayWorkTypes, IntList(std::move(types)))
        .Set(kHideWorkIds, TextList())
        .SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayThemeWorkLevelsAndThemeWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> levels,
                                                                                  std::vector<int32_t> types) {
    // One save for both fields, so levels and types cannot end up half stored. Theme works have no
    // hidden list to clear.
    return PreferenceEdit(m_player)
        .Set(kCanPlayThemeWorkLevels, IntList(std::move(levels)))
        .Set(kCanPlayThemeWorkTypes, IntList(std::move(types)))
        .SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayThemeWorkLevelsAsync(const Platform::Component* owner, std::span<const int32_t> levels) {
    // The span is copied into a vector before the call returns, so the caller's array need not
    // outlive the save.
    return SaveCanPlayThemeWorkLevelsAsync(owner, std::vector<int32_t>(levels.begin(), levels.end()));
}

Platform::Task<bool> PlayerData::SaveCanPlayThemeWorkLevelsAsync(const Platform::Component* owner, std::vector<int32_t> levels) {
    return PreferenceEdit(m_player).Set(kCanPlayThemeWorkLevels, IntList(std::move(levels))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayThemeWorkTypesAsync(const Platform::Component* owner, std::span<const ThemeWorkType> types) {
    std::vector<int32_t> values;
    values.reserve(types.size());
    // Stored as the enum's numbers in the order given; duplicates are kept.
    for (ThemeWorkType type : types) values.push_back(static_cast<int32_t>(type));
    return SaveCanPlayThemeWorkTypesAsync(owner, std::move(values));
}

Platform::Task<bool> PlayerData::SaveCanPlayThemeWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> types) {
    return PreferenceEdit(m_player).Set(kCanPlayThemeWorkTypes, IntList(std::move(types))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveWorkBackgroundIdsAsync(const Platform::Component* owner, std::vector<int32_t> workBackgroundIds) {
    // An empty vector is stored as a present but empty list, which differs from having no stored
    // list.
    return PreferenceEdit(m_player).Set(kWorkBackgroundIds, IntList(std::move(workBackgroundIds))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveSealIdsAsync(const Platform::Component* owner, std::vector<int32_t> sealIds) {
    return PreferenceEdit(m_player).Set(kSealIds, IntList(std::move(sealIds))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveCanPlayWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> types) {
    // Changes the types alone; levels and a stored hidden list keep their values, unlike in the
    // combined save.
    return PreferenceEdit(m_player).Set(kCanPlayWorkTypes, IntList(std::move(types))).SaveAsync(owner);
}

Platform::Task<bool> PlayerData::SaveHideWorkIdsAsync(const Platform::Component* owner, std::vector<std::string> hideWorkIds) {
    // The counterpart of the combined level and type save: the explicit list takes over and the
    // levels and types are emptied, so just one of the two ways of restricting works is stored. An
    // empty vector still counts as a stored list for the preference, though
    // IsWorkShowDetailSetting answers false for it.
    return PreferenceEdit(m_player)
        .Set(kCanPlayWorkLevels, IntList())
        .Set(kCanPlayWorkTypes, IntList())
        .Set(kHideWorkIds, TextList(std::move(hideWorkIds)))
        .SaveAsync(owner);
}

// Takes back all five restriction fields, for selection and theme works. They become empty
// optionals and not empty lists, since an empty list would allow no level or type at all.
void PlayerData::ResetWorkSetting(const Platform::Component* owner) {
    IPlayerPreference& preference = Preference();
    preference.CanPlayWorkLevels(std::nullopt);
    preference.CanPlayWorkTypes(std::nullopt);
    preference.HideWorkIds(std::nullopt);
    preference.CanPlayThemeWorkLevels(std::nullopt);
    preference.CanPlayThemeWorkTypes(std::nullopt);
    // The task is let go, so the caller learns nothing of the outcome. The fields are set directly
    // and not through PreferenceEdit, so no undo step belongs to this save.
    Ext::SavePreferenceWithLog(m_player, owner).Forget();
}

// --- account -----------------------------------------------------------------------------------------------

Platform::Task<bool> PlayerData::DeleteAsync(const Platform::Component* owner, std::shared_ptr<UserData> userData) {
    if (!userData) throw Platform::ArgumentNullException("userData");
    // Local copies of the player and its id, because Create may bind the model to another player
    // while the delete is awaited. The registry must then be searched with the id that was
    // deleted.
    std::shared_ptr<IPlayer> player = m_player;
    const std::string id = player->PlayerId();
    // On false the registry is left alone, and the model stays in use.
    const bool deleted = co_await userData->DeletePlayerAsync(owner, player);
    if (deleted) {
        // Only this model's own entry: the id may have been registered afresh meanwhile.
        auto& registry = Registry();
        auto it = registry.find(id);
        // Erasing may drop the last reference to this model and destroy it. Nothing after this
        // line may touch a member, which is why the result comes from a local variable.
        if (it != registry.end() && it->second.get() == this) registry.erase(it);
    }
    co_return deleted;
}

// --- debug aids --------------------------------------------------------------------------------------------

Platform::Task<void> PlayerData::CompleteSelectionWorkForDebugAsync(const Platform::Component* owner, std::vector<std::string> workIds,
                                                                    std::vector<int32_t> progresses) {
    return Ext::CompleteSelectionWorkForDebugWithLog(m_player, owner, std::move(workIds), std::move(progresses));
}

Platform::Task<void> PlayerData::CompleteThemeWorkForDebugAsync(const Platform::Component* owner, std::vector<std::string> themeWorkIds,
                                                                std::vector<int32_t> progresses) {
    return Ext::CompleteThemeWorkForDebugWithLog(m_player, owner, std::move(themeWorkIds), std::move(progresses));
}

void PlayerData::CompleteSelectionWorkForDebug(const Platform::Component* owner, std::vector<std::string> workIds, std::vector<int32_t> progresses) {
    // For callers that cannot await: starts the same task and drops its result.
    CompleteSelectionWorkForDebugAsync(owner, std::move(workIds), std::move(progresses)).Forget();
}

void PlayerData::CompleteThemeWorkForDebug(const Platform::Component* owner, std::vector<std::string> themeWorkIds, std::vector<int32_t> progresses) {
    CompleteThemeWorkForDebugAsync(owner, std::move(themeWorkIds), std::move(progresses)).Forget();
}

void PlayerData::ForceRest_Debug() { m_player->ForceRest_Debug(); }

// The parameter is the time left, while the player takes the time already used: with a limit of
// 600 seconds and 30 left, it receives 570.
void PlayerData::ForceStarting_Debug(int32_t leftSeconds) { m_player->ForceStarting_Debug(Preference().TimeLimitOnceSeconds() - leftSeconds); }

// Same conversion against the rest time: with a rest of 300 seconds and 10 left, the player
// receives 290.
void PlayerData::ForceRest_Debug(int32_t leftSeconds) { m_player->ForceRest_Debug(Preference().RestTimeSeconds() - leftSeconds); }

// Takes a snapshot of the clock with the limits from the preference. The limit and the rest length
// are copied in minutes, the clock's values in seconds, and the latter are turned into text with
// one decimal.
PlayerData::JsonPlayTimeData PlayerData::GetPlayTimeData() const {
    const IReadOnlyPlayTime& clock = m_player->ReadOnlyPlayTime();
    const IPlayerPreference& preference = Preference();
    // The clock does not hold the limits itself, so both are passed in; they are converted to
    // double once here.
    const double limit = preference.TimeLimitOnceSeconds();
    const double rest = preference.RestTimeSeconds();
    JsonPlayTimeData data;
    data.name = Name();
    data.time_limit_once = TimeLimitOnceMinutes();
    data.rest_time = RestTimeMinutes();
    data.play_time_state = StateName(clock.State());
    data.play_time_seconds = OneDecimal(clock.GetPlayTimeSeconds(limit));
    data.left_play_time_seconds = OneDecimal(clock.GetLeftPlayTimeSeconds(limit));
    data.stop_time_seconds = OneDecimal(clock.StopTimeSeconds());
    data.rest_time_seconds = OneDecimal(clock.GetRestTimeSeconds(rest));
    data.left_rest_time_seconds = OneDecimal(clock.GetLeftRestTimeSeconds(rest));
    // Comes from IsRestTime and not from the state, so with a limit of 0 it is false even if
    // play_time_state reads RESTING.
    data.is_rest_time = IsRestTime();
    return data;
}

std::string PlayerData::ToPlayTimeJson() const {
    const JsonPlayTimeData d = GetPlayTimeData();
    // An ordered_json keeps the keys in the order they are added, whereas the plain json type
    // would sort them by name.
    nlohmann::ordered_json json;
    json["name"] = d.name;
    json["time_limit_once"] = d.time_limit_once;
    json["rest_time"] = d.rest_time;
    json["play_time_state"] = d.play_time_state;
    json["play_time_seconds"] = d.play_time_seconds;
    json["left_play_time_seconds"] = d.left_play_time_seconds;
    json["stop_time_seconds"] = d.stop_time_seconds;
    json["rest_time_seconds"] = d.rest_time_seconds;
    json["left_rest_time_seconds"] = d.left_rest_time_seconds;
    json["is_rest_time"] = d.is_rest_time;
    // Indented by four spaces. A name that is not valid UTF-8 makes dump throw.
    return json.dump(4);
}

}  // namespace MyProject
