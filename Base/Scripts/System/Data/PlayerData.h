#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ComprehensionTestData;
class ComprehensionTestFolderData;
class IHasWorkId;
class IPlayerPreference;
class IWorkPlayCount;
class MissionData;
class ThemeWorkData;
class ThemeWorkDatas;
class ThemeWorkFolderData;
class WorkDatas;
class WorkHistoryData;
class WorkRecordData;
class IThemeWorkRecord;
class ISelectionWorkRecord;
class PlayCountLimitMaster;
class PlayerIconMaster;
class PlayerRestTimeMaster;
class PlayerTimeLimitOnceMaster;
class PlayerTitleMaster;
class UserData;
class WorkMaster;
enum class ThemeWorkType : int;

// How every screen sees one child: reads through to the storage-side child on every access and saves each
// change through the counted wrappers. One object per child id in each engine.
class PlayerData final {
public:
    // Debug dump of the play-time clock.
    struct JsonPlayTimeData {
        std::string name;
        int32_t time_limit_once = 0;
        int32_t rest_time = 0;
        std::string play_time_state;
        std::string play_time_seconds;
        std::string left_play_time_seconds;
        std::string stop_time_seconds;
        std::string rest_time_seconds;
        std::string left_rest_time_seconds;
        bool is_rest_time = false;
    };

    // Nothing for no player; a child id already known re-binds its model to this player.
    static std::shared_ptr<PlayerData> Create(std::shared_ptr<IPlayer> player);

    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // By child id; a missing model counts as a missing id, so two missing models are equal.
    static bool Equals(const PlayerData* a, const PlayerData* b);
    bool Equals(const PlayerData* other) const;
    bool operator==(const PlayerData& other) const { return Equals(&other); }
    std::size_t GetHashCode() const;

    const std::string& PlayerId() const;
    const std::string& Name() const;
    int32_t TimeLimitOnceMinutes() const;
    int32_t RestTimeMinutes() const;
    bool IsLeftHanded() const;
    double LeftRestTime() const;
    bool IsRestTime() const;
    double LeftPlayTimeSeconds() const;
    const std::string& LatestWorkId() const;
    const std::string& LatestThemeWorkId() const;
    const IPlayerPreference::IntList& WorkBackgroundIds() const;
    const IPlayerPreference::IntList& SealIds() const;
    int32_t PlayCountLimit() const;
    bool IsWorkShowDetailSetting() const;
    const PlayerTimeLimitOnceMaster* TimeLimitOnceMaster() const;
    bool IsTimeLimitOnceUnlimited() const;
    const PlayerRestTimeMaster* RestTimeMaster() const;
    const MyProject::PlayCountLimitMaster* PlayCountLimitMaster() const;

    // Rows of the stored title and avatar ids; nullptr when the table has no such row.
    const PlayerTitleMaster* TitleMaster() const { return m_titleMaster; }
    const PlayerIconMaster* IconMaster() const { return m_iconMaster; }
    const Sorvel::TextId& DisplayNameWithoutNewLine() const { return m_displayNameWithoutNewLine; }
    const Sorvel::TextId& GetDisplayName(bool isNewLine) const;

    std::vector<int32_t> GetCanPlayWorkLevels() const;
    std::vector<int32_t> GetCanPlayWorkTypes() const;
    std::vector<int32_t> GetCanPlayThemeWorkLevels() const;
    std::vector<int32_t> GetCanPlayThemeWorkTypes() const;
    std::vector<std::string> GetHideWorkIds(std::span<const WorkMaster* const> workMasters) const;
    std::vector<std::string> GetHideWorkIds(std::span<const WorkMaster> workMasters) const;

    int32_t GetSelectionWorkProgress(const WorkId& workId) const;
    int32_t GetThemeWorkProgress(const std::string& themeWorkId) const;
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAsync(const Platform::Component* owner, WorkId workId, MissionNumber missionNumber,
                                                                  WorkResult workResult, std::shared_ptr<ISelectionWorkRecord> record);
    // The clear's form: the play log as above and today's play count plus one, stored as one write, so a
    // kill or a refused write leaves either the whole play or none of it.
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAndCountAsync(const Platform::Component* owner, WorkId workId, MissionNumber missionNumber,
                                                                          WorkResult workResult, std::shared_ptr<ISelectionWorkRecord> record);
    Platform::Task<bool> UpdateSelectionWorkMissionSealAsync(const Platform::Component* owner, WorkId workId, MissionNumber missionNumber,
                                                             int32_t sealId, std::shared_ptr<ISelectionWorkRecord> record);
    Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecordWithLog(const Platform::Component* owner, std::string themeWorkId);
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAsync(const Platform::Component* owner, std::string themeId, int32_t stageNumber,
                                                              std::string workId, int32_t missionNumber, WorkResult workResult,
                                                              std::shared_ptr<IThemeWorkRecord> record);
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAndCountAsync(const Platform::Component* owner, std::string themeId, int32_t stageNumber,
                                                                      std::string workId, int32_t missionNumber, WorkResult workResult,
                                                                      std::shared_ptr<IThemeWorkRecord> record);
    Platform::Task<bool> UpdateThemeWorkStageSealAsync(const Platform::Component* owner, std::string themeWorkId, int32_t stageNumber, int32_t sealId,
                                                       std::shared_ptr<IThemeWorkRecord> record);
    Platform::Task<void> SaveLatestWorkIdAsync(const Platform::Component* owner, WorkId workId);
    Platform::Task<void> SaveLatestThemeWorkIdAsync(const Platform::Component* owner, std::string themeWorkId);

    bool IsUnlockEffectNotViewedAchievement(std::string_view achievementId) const;
    bool IsCollectionNotViewedAchievement(std::string_view achievementId) const;
    // An empty list, or an empty or blank id, gives true without a storage call.
    Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds);
    Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId);
    Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds);
    Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId);
    Platform::Task<bool> AddCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds);
    Platform::Task<bool> AddCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId);
    Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::vector<std::string> achievementIds);
    Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsync(const Platform::Component* owner, std::string_view achievementId);
    std::optional<std::chrono::system_clock::time_point> GetAchievementUnlockDateTime(const std::string& achievementId) const;

    void StartPlay(bool isPlayingWork);
    void UpdatePlayTime();
    void EndPlay();
    void ForceIdle();

    // Each setting's save changes the value in memory at once; a save the store refuses puts the old value back.
    // Skipped (true, nothing written) when name, title and avatar are all unchanged.
    Platform::Task<bool> SaveAsync(const Platform::Component* owner, std::string name, PlayerTitleMaster playerTitleMaster,
                                   PlayerIconMaster playerIconMaster);
    Platform::Task<bool> SaveTimeLimitOnceMinutesAsync(const Platform::Component* owner, PlayerTimeLimitOnceMaster master);
    Platform::Task<bool> SaveTimeLimitOnceMinutesAsync(const Platform::Component* owner, int32_t minutes);
    Platform::Task<bool> SaveRestTimeMinutesAsync(const Platform::Component* owner, PlayerRestTimeMaster master);
    Platform::Task<bool> SaveRestTimeMinutesAsync(const Platform::Component* owner, int32_t minutes);
    Platform::Task<bool> SaveIsLeftHandedAsync(const Platform::Component* owner, bool isLeftHanded);
    Platform::Task<bool> SavePlayCountLimitAsync(const Platform::Component* owner, int32_t playCountLimit);
    Platform::Task<bool> SaveCanPlayWorkLevelsAsync(const Platform::Component* owner, std::vector<int32_t> levels);
    // Clears the hidden works: the two ways of restricting works exclude each other.
    Platform::Task<bool> SaveCanPlayWorkLevelsAndWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> levels,
                                                                std::vector<int32_t> types);
    Platform::Task<bool> SaveCanPlayThemeWorkLevelsAndThemeWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> levels,
                                                                          std::vector<int32_t> types);
    Platform::Task<bool> SaveCanPlayThemeWorkLevelsAsync(const Platform::Component* owner, std::span<const int32_t> levels);
    Platform::Task<bool> SaveCanPlayThemeWorkLevelsAsync(const Platform::Component* owner, std::vector<int32_t> levels);
    Platform::Task<bool> SaveCanPlayThemeWorkTypesAsync(const Platform::Component* owner, std::span<const ThemeWorkType> types);
    Platform::Task<bool> SaveCanPlayThemeWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> types);
    Platform::Task<bool> SaveWorkBackgroundIdsAsync(const Platform::Component* owner, std::vector<int32_t> workBackgroundIds);
    Platform::Task<bool> SaveSealIdsAsync(const Platform::Component* owner, std::vector<int32_t> sealIds);
    Platform::Task<bool> SaveCanPlayWorkTypesAsync(const Platform::Component* owner, std::vector<int32_t> types);
    // Clears the level and type lists first.
    Platform::Task<bool> SaveHideWorkIdsAsync(const Platform::Component* owner, std::vector<std::string> hideWorkIds);
    // Starts the save without waiting for it.
    void ResetWorkSetting(const Platform::Component* owner);

    // Deletes the child from the account; only a confirmed deletion leaves the registry.
    Platform::Task<bool> DeleteAsync(const Platform::Component* owner, std::shared_ptr<UserData> userData);

    Platform::Task<void> CompleteSelectionWorkForDebugAsync(const Platform::Component* owner, std::vector<std::string> workIds,
                                                            std::vector<int32_t> progresses);
    Platform::Task<void> CompleteThemeWorkForDebugAsync(const Platform::Component* owner, std::vector<std::string> themeWorkIds,
                                                        std::vector<int32_t> progresses);
    void CompleteSelectionWorkForDebug(const Platform::Component* owner, std::vector<std::string> workIds, std::vector<int32_t> progresses);
    void CompleteThemeWorkForDebug(const Platform::Component* owner, std::vector<std::string> themeWorkIds, std::vector<int32_t> progresses);
    void ForceRest_Debug();
    void ForceStarting_Debug(int32_t leftSeconds);
    void ForceRest_Debug(int32_t leftSeconds);
    std::string ToPlayTimeJson() const;

    // The child's collections: each built at its first request and kept for good, so re-binding keeps the same objects.
    const MyProject::WorkDatas& WorkDatas() const;
    const std::vector<const ThemeWorkData*>& ThemeWorkDatas() const;
    // Indexed theme works, built on first request.
    const MyProject::ThemeWorkDatas& ThemeWorkDatas2() const;
    // One per theme-folder row, built on first request.
    const std::vector<std::shared_ptr<const ThemeWorkFolderData>>& GetThemeWorkFolderDatas() const;

    // One per test level row and one per test folder row, in table order, built on first request and kept.
    const std::vector<const ComprehensionTestData*>& ComprehensionTestDatas() const;
    const std::vector<const ComprehensionTestFolderData*>& ComprehensionTestFolderDatas() const;
    // The child's best count for a level; negative when never finished.
    int32_t GetComprehensionTestCorrectAnswerCount(const std::string& comprehensionTestId) const;
    // Stores a finished test (under the "Network" busy counter, cancelled with the owner); the levels keep
    // only a count that beats the stored one.
    Platform::Task<void> AddComprehensionTestPlayLogAsync(const Platform::Component* owner, std::string comprehensionTestId,
                                                          int32_t correctAnswerCount);

    // The ten missions of a work over one freshly loaded record; nothing is cached.
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> GetOrLoadMissionDataArrayAsync(const Platform::Component* owner, WorkId workId);
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> GetOrLoadMissionDataArrayAsync(const Platform::Component* owner,
                                                                                           const IHasWorkId& hasWorkId);

    // Kept until a selection-work play log or seal write through a mission; works no longer shipped are left out.
    Platform::Task<std::shared_ptr<const std::vector<WorkHistoryData>>> LoadSelectionWorkPlayLog(const Platform::Component* owner);
    Platform::Task<std::shared_ptr<const std::vector<WorkRecordData>>> LoadSelectionWorkRecords(const Platform::Component* owner);
    Platform::Task<int64_t> LoadSelectionWorkRecordCount(const Platform::Component* owner);
    // Today's count, read once per local day; a failed read keeps nothing.
    Platform::Task<WorkPlayCountData> LoadWorkPlayCount(const Platform::Component* owner);
    Platform::Task<void> UpdateWorkPlayCount(const Platform::Component* owner);
    // One per stored day, in the storage's order.
    Platform::Task<std::vector<WorkPlayCountData>> LoadWorkPlayCounts(const Platform::Component* owner);
    std::string ToWorkPlayCountJson() const;

private:
    // Only Create can name it, so Create is the only way to make a model.
    struct ConstructorKey {
        explicit ConstructorKey() = default;
    };

public:
    PlayerData(ConstructorKey, std::shared_ptr<IPlayer> player);

private:
    IPlayerPreference& Preference() const;
    const std::string& Title() const;
    void RefreshMasters();
    void RefreshDisplayNames();
    JsonPlayTimeData GetPlayTimeData() const;

    std::shared_ptr<IPlayer> m_player;
    Sorvel::TextId m_displayNameWithNewLine;
    Sorvel::TextId m_displayNameWithoutNewLine;
    const PlayerTitleMaster* m_titleMaster = nullptr;
    const PlayerIconMaster* m_iconMaster = nullptr;

    // The history and the records go stale with every selection-work play log or seal write.
    void InvalidateWorkHistoryCaches();
    // Reads today's count (once a day), then hands it to the write that stores it with the play.
    using StoreWithCount = std::function<Platform::Task<AddPlayLogResult>(std::string date, std::shared_ptr<IWorkPlayCount> count)>;
    Platform::Task<AddPlayLogResult> WithTodaysPlayCount(const Platform::Component* owner, StoreWithCount store);

    mutable std::shared_ptr<MyProject::WorkDatas> m_workDatas;
    mutable std::vector<std::shared_ptr<ThemeWorkData>> m_themeWorkDataOwners;
    mutable std::optional<std::vector<const ThemeWorkData*>> m_themeWorkDatas;
    mutable std::shared_ptr<MyProject::ThemeWorkDatas> m_themeWorkDatas2Cache;
    mutable std::optional<std::vector<std::shared_ptr<const ThemeWorkFolderData>>> m_themeWorkFolderDatas;
    mutable std::vector<std::shared_ptr<const ComprehensionTestData>> m_comprehensionTestDataOwners;
    mutable std::optional<std::vector<const ComprehensionTestData*>> m_comprehensionTestDatas;
    mutable std::vector<std::shared_ptr<const ComprehensionTestFolderData>> m_comprehensionTestFolderDataOwners;
    mutable std::optional<std::vector<const ComprehensionTestFolderData*>> m_comprehensionTestFolderDatas;
    std::shared_ptr<const std::vector<WorkHistoryData>> m_workHistoryDatasCache;
    std::shared_ptr<const std::vector<WorkRecordData>> m_workRecordDatasCache;
    std::chrono::system_clock::time_point m_workPlayCountGetDate{};
    std::string m_workPlayCountKey;
    std::shared_ptr<IWorkPlayCount> m_workPlayCountCache;
};

}  // namespace MyProject
