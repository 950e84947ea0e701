#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IPlayerAchievement;
class IPlayerState;
class IReadOnlyPlayTime;
class ISelectionWorkPlayLog;
class ISelectionWorkRecord;
class IThemeWorkPlayLog;
class IThemeWorkRecord;
class IWorkPlayCount;

// What a finished play hands back: the work's completed missions or stages, and an action that sets the
// seal chosen afterwards into the play log (optional; the last call wins).
struct AddPlayLogResult {
    int32_t progress = 0;
    std::function<void(int32_t sealId)> setSeal;
};

// One child of the account, as the account layer hands it out. Settings, progress and achievements are read
// from memory; changes are stored without waiting for the server. A write that fails sends an error signal
// and reports false, or cancels the task where the result cannot say so. Every member but the id and the
// creation time throws NotImplementedException unless overridden, so a stand-in child overrides only what
// it is asked for.
class IPlayer {
public:
    using WorkPlayCounts = std::map<std::string, std::shared_ptr<IWorkPlayCount>, std::less<>>;

    virtual ~IPlayer() = default;

    virtual const std::string& PlayerId() const = 0;
    virtual IPlayerPreference& Preference();
    virtual IPlayerState& State();
    virtual IPlayerAchievement& Achievement();
    // When the child's progress document was stored; nothing until the server has stamped it.
    virtual std::optional<std::chrono::system_clock::time_point> CreatedAt() const = 0;
    virtual const IReadOnlyPlayTime& ReadOnlyPlayTime() const;
    // Seconds of rest still owed.
    virtual double LeftRestTime() const;
    virtual bool IsLeftHanded() const;
    virtual int32_t MaxWorkLevel() const;
    virtual const IPlayerPreference::IntList& CanPlayWorkLevels() const;
    virtual const IPlayerPreference::IntList& CanPlayWorkTypes() const;
    virtual const IPlayerPreference::IntList& CanPlayThemeWorkLevels() const;
    virtual const IPlayerPreference::IntList& CanPlayThemeWorkTypes() const;
    virtual const IPlayerPreference::TextList& HideWorkIds() const;
    // Completed missions (0 to 10) or stages (0 to 40); 0 before the first.
    virtual int32_t GetSelectionWorkProgress(const std::string& workId) const;
    virtual int32_t GetThemeWorkProgress(const std::string& themeId) const;
    virtual int32_t GetComprehensionTestCorrectAnswerCount(const std::string& comprehensionTestId) const;

    virtual Platform::Task<bool> SavePreference();
    virtual Platform::Task<bool> SaveState();

    // Never nothing: a work without a stored record gives an empty one.
    virtual Platform::Task<std::shared_ptr<ISelectionWorkRecord>> LoadSelectionWorkRecord(std::string workId);
    // The record, when given, must be one this player made; it is changed in place.
    virtual Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLog(std::string workId, int32_t missionNumber, WorkResult result,
                                                                     std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord);
    virtual Platform::Task<bool> UpdateSelectionWorkMissionSeal(std::string workId, int32_t missionNumber, int32_t seal,
                                                                std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord);
    virtual Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecord(std::string themeId);
    virtual Platform::Task<AddPlayLogResult> AddThemeWorkPlayLog(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                                 WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord);
    virtual Platform::Task<bool> UpdateThemeWorkStageSeal(std::string themeId, int32_t stageNumber, int32_t seal,
                                                          std::shared_ptr<IThemeWorkRecord> themeWorkRecord);
    // A finished play with the day's count, as one write: the play log, the record, the progress and the
    // count are all stored or none is, so a kill or a refused write leaves no half of a clear behind. The
    // count is one the storage layer made (see UpdateWorkPlayCount) and grows by one.
    virtual Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAndCount(std::string workId, int32_t missionNumber, WorkResult result,
                                                                             std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord,
                                                                             std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount);
    virtual Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAndCount(std::string themeId, int32_t stageNumber, std::string workId,
                                                                         int32_t missionNumber, WorkResult result,
                                                                         std::shared_ptr<IThemeWorkRecord> themeWorkRecord, std::string date,
                                                                         std::shared_ptr<IWorkPlayCount> workPlayCount);
    // The newest 100, newest first.
    virtual Platform::Task<std::vector<std::shared_ptr<ISelectionWorkPlayLog>>> LoadSelectionWorkPlayLog();
    virtual Platform::Task<std::vector<std::shared_ptr<IThemeWorkPlayLog>>> LoadThemeWorkPlayLog();

    virtual void StartPlay(bool isPlayingWork);
    virtual void UpdatePlayTime();
    virtual void EndPlay();
    virtual void ForceRest_Debug();
    virtual void ForceIdle();
    virtual void ForceStarting_Debug(int32_t leftSeconds);
    virtual void ForceRest_Debug(int32_t leftSeconds);

    // Nothing when the day has no count yet (start from WorkPlayCountCreator::Create()).
    virtual Platform::Task<std::shared_ptr<IWorkPlayCount>> LoadWorkPlayCount(std::string date);
    // Adds one to the count and stores it; the count must be one the storage layer made.
    virtual Platform::Task<bool> UpdateWorkPlayCount(std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount);
    virtual Platform::Task<WorkPlayCounts> LoadWorkPlayCounts();
    virtual Platform::Task<int64_t> LoadSelectionWorkRecordCount();
    virtual Platform::Task<std::vector<std::shared_ptr<ISelectionWorkRecord>>> LoadSelectionWorkRecords();

    virtual Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds);
    virtual Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds);
    virtual Platform::Task<bool> AddCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds);
    virtual Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds);
    virtual std::optional<std::chrono::system_clock::time_point> GetAchievementUnlockDateTime(const std::string& achievementId) const;
    virtual Platform::Task<void> AddComprehensionTestPlayLog(std::string comprehensionTestId, int32_t correctAnswerCount);

    // Debug tools: the works' records replaced by ones with the first progresses[i] missions complete.
    virtual Platform::Task<void> CompleteSelectionWorkForDebug(std::vector<std::string> workIds, std::vector<int32_t> progresses);
    virtual Platform::Task<void> CompleteThemeWorkForDebug(std::vector<std::string> themeIds, std::vector<int32_t> progresses);
};

}  // namespace MyProject
