/*
 * Declares one child of the account as an object that answers from memory and talks to the store
 * through tasks. The preference, state and achievement parts are held by value, beside three maps
 * and the play time, and the getters hand out references into those members. Changing a setting
 * through Preference() or a latest work through State() alters memory alone; SavePreference and
 * SaveState are separate calls. CloudStoreUser gets such children from a CloudPlayerFactory and
 * holds them as IPlayer, so code that needs the members added here has to work with the concrete
 * type.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayerAchievement.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayerPreference.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayerState.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPlayEntity.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/PlayTime/PlayTime.h"

namespace MyProject {

// Forward declarations are enough because this header names these four types only in references
// and shared pointers. A source file that calls their members has to include their own headers.
class CloudStoreManager;
class CloudStoreSelectionWorkRecord;
class CloudStoreThemeWorkRecord;
class WorkPlayCountEntity;

// A child of the account on the document database: its four documents in memory, every read answered from
// there, every change sent through the store without waiting for the server. Main thread only.
class CloudStorePlayer : public IPlayer {
public:
    // Both ids are plain strings with the account id first, so swapping them compiles without a
    // warning. The store is kept by reference and must outlive the child. Leaving out
    // playTimeContext passes a null pointer.
    CloudStorePlayer(std::string userId, std::string playerId, const PlayerPlayEntity& play, const PlayerPreferenceEntity& preference,
                     const PlayerStateEntity& state, const PlayerAchievementEntity& achievement, CloudStoreManager& store,
                     std::shared_ptr<PlayTimeContext> playTimeContext = {});

    // How the account builds its children over this store.
    static CloudPlayerFactory Factory(CloudStoreManager& store, std::shared_ptr<PlayTimeContext> playTimeContext = {});

    // CloudStoreUser passes this id to the store when it deletes a child, so it has to be the id
    // under which the child's documents are kept.
    const std::string& PlayerId() const override { return m_playerId; }
    // These three return references to members, not copies. They stay valid as long as the child
    // does, so a caller that keeps one across an await must also keep the child's shared pointer.
    IPlayerPreference& Preference() override { return m_preference; }
    IPlayerState& State() override { return m_state; }
    IPlayerAchievement& Achievement() override { return m_achievement; }
    // Empty when the creation time is not known. CloudStoreUser sorts the children by this value,
    // and an empty optional compares lower than a set one, so such a child comes first in the
    // list.
    std::optional<std::chrono::system_clock::time_point> CreatedAt() const override { return m_createdAt; }
    std::optional<std::chrono::system_clock::time_point> UpdatedAt() const { return m_updatedAt; }
    // Callers get the play time as a const interface while the object itself stays private, so a
    // change to it has to go through a method of this class.
    const IReadOnlyPlayTime& ReadOnlyPlayTime() const override { return m_playTime; }
    double LeftRestTime() const override;
    // The getters from here to HideWorkIds forward to m_preference and keep no second copy. After
    // Preference().MaxWorkLevel(3), for example, MaxWorkLevel() returns 3 at once, saved or not.
    bool IsLeftHanded() const override { return m_preference.IsLeftHanded(); }
    int32_t MaxWorkLevel() const override { return m_preference.MaxWorkLevel(); }
    const IPlayerPreference::IntList& CanPlayWorkLevels() const override { return m_preference.CanPlayWorkLevels(); }
    const IPlayerPreference::IntList& CanPlayWorkTypes() const override { return m_preference.CanPlayWorkTypes(); }
    const IPlayerPreference::IntList& CanPlayThemeWorkLevels() const override { return m_preference.CanPlayThemeWorkLevels(); }
    const IPlayerPreference::IntList& CanPlayThemeWorkTypes() const override { return m_preference.CanPlayThemeWorkTypes(); }
    const IPlayerPreference::TextList& HideWorkIds() const override { return m_preference.HideWorkIds(); }
    int32_t GetSelectionWorkProgress(const std::string& workId) const override;
    int32_t GetThemeWorkProgress(const std::string& themeId) const override;
    // The best stored count of a level; -1 when the child never finished it.
    int32_t GetComprehensionTestCorrectAnswerCount(const std::string& comprehensionTestId) const override;

    Platform::Task<bool> SavePreference() override;
    Platform::Task<bool> SaveState() override;

    // The task-returning methods for callers take ids, dates and lists by value. A task can still
    // be waiting when the caller's own string is gone, so changing these to references would leave
    // it reading freed memory.
    Platform::Task<std::shared_ptr<ISelectionWorkRecord>> LoadSelectionWorkRecord(std::string workId) override;
    // Gives the concrete record instead of the interface, which makes Entity() and AddResult
    // reachable. AddResult counts missions from 1 and throws for a completing result outside its
    // range.
    Platform::Task<std::shared_ptr<CloudStoreSelectionWorkRecord>> LoadSelectionWorkRecordInternal(std::string workId);
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLog(std::string workId, int32_t missionNumber, WorkResult result,
                                                             std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) override;
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAndCount(std::string workId, int32_t missionNumber, WorkResult result,
                                                                     std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, std::string date,
                                                                     std::shared_ptr<IWorkPlayCount> workPlayCount) override;
    Platform::Task<bool> UpdateSelectionWorkProgress(std::string workId, int32_t progress);
    Platform::Task<bool> UpdateSelectionWorkMissionSeal(std::string workId, int32_t missionNumber, int32_t seal,
                                                        std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) override;
    Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecord(std::string themeId) override;
    Platform::Task<std::shared_ptr<CloudStoreThemeWorkRecord>> LoadThemeWorkRecordInternal(std::string themeId);
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLog(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                         WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord) override;
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAndCount(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                                 WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord,
                                                                 std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount) override;
    Platform::Task<bool> UpdateThemeWorkProgress(std::string themeId, int32_t progress);
    Platform::Task<bool> UpdateThemeWorkStageSeal(std::string themeId, int32_t stageNumber, int32_t seal,
                                                  std::shared_ptr<IThemeWorkRecord> themeWorkRecord) override;
    Platform::Task<std::vector<std::shared_ptr<ISelectionWorkPlayLog>>> LoadSelectionWorkPlayLog() override;
    Platform::Task<std::vector<std::shared_ptr<IThemeWorkPlayLog>>> LoadThemeWorkPlayLog() override;

    void StartPlay(bool isPlayingWork) override;
    void UpdatePlayTime() override;
    void EndPlay() override;
    // This debug hook and the two further down that take a number have empty bodies, so calling
    // them on this kind of child changes nothing. ForceIdle is not one of them.
    void ForceRest_Debug() override {}
    void ForceIdle() override;
    void ForceStarting_Debug(int32_t) override {}
    void ForceRest_Debug(int32_t) override {}

    Platform::Task<std::shared_ptr<IWorkPlayCount>> LoadWorkPlayCount(std::string date) override;
    Platform::Task<bool> UpdateWorkPlayCount(std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount) override;
    Platform::Task<WorkPlayCounts> LoadWorkPlayCounts() override;
    Platform::Task<int64_t> LoadSelectionWorkRecordCount() override;
    Platform::Task<std::vector<std::shared_ptr<ISelectionWorkRecord>>> LoadSelectionWorkRecords() override;

    Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds) override;
    Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsync(std::vector<std::string> achievementIds) override;
    Platform::Task<bool> AddCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds) override;
    Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsync(std::vector<std::string> achievementIds) override;
    std::optional<std::chrono::system_clock::time_point> GetAchievementUnlockDateTime(const std::string& achievementId) const override;
    // Keeps the count only when it beats the stored one; throws when the store refuses the write.
    Platform::Task<void> AddComprehensionTestPlayLog(std::string comprehensionTestId, int32_t correctAnswerCount) override;

    Platform::Task<void> CompleteSelectionWorkForDebug(std::vector<std::string> workIds, std::vector<int32_t> progresses) override;
    Platform::Task<void> CompleteThemeWorkForDebug(std::vector<std::string> themeIds, std::vector<int32_t> progresses) override;

private:
    Platform::Task<bool> SaveAchievement(Platform::Cloud::Map updates);
    Platform::Cloud::Map CreateUnlockEffectViewedAchievementIdsDictionary() const;
    Platform::Cloud::Map CreateCollectionViewedAchievementIdsDictionary() const;
    // Declared here without its body, so this header can only pass it by reference. The unit
    // handed to a Stage method must stay alive until that method's task has finished.
    class WriteUnit;
    // Keeps a date and its count together so that they travel as one argument. A default-built
    // value has an empty date and a null count, so check the pointer before using it.
    struct DayCount {
        std::string date;
        std::shared_ptr<WorkPlayCountEntity> count;
    };
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlay(std::string workId, int32_t missionNumber, WorkResult result,
                                                          std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, DayCount day);
    Platform::Task<AddPlayLogResult> AddThemeWorkPlay(std::string themeId, int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                      WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord, DayCount day);
    // The map is a non-const reference used by a task, so it must outlive that task. A map that is
    // a member of this child does so as long as the child itself is kept.
    Platform::Task<bool> UpdateProgress(Platform::Cloud::Map& progressMap, std::string id, int32_t progress, int32_t full, bool theme);
    Platform::Task<bool> StageProgress(WriteUnit& unit, Platform::Cloud::Map& progressMap, std::string id, int32_t progress, int32_t full, bool theme);
    Platform::Task<bool> StageDayCount(WriteUnit& unit, const DayCount& day);

    // Members are built in the order written here, whatever order a constructor lists them in, and
    // destroyed in reverse. The play time, being last, is built after the preference, state and
    // achievement and goes before them.
    std::string m_playerId;
    std::optional<std::chrono::system_clock::time_point> m_createdAt;
    std::optional<std::chrono::system_clock::time_point> m_updatedAt;
    std::string m_userId;
    // A reference cannot be pointed at another store later, so a child stays bound to the one it
    // was built with and cannot be assigned over.
    CloudStoreManager& m_store;
    Platform::Cloud::Map m_selectionWorkProgress;
    Platform::Cloud::Map m_themeWorkProgress;
    Platform::Cloud::Map m_comprehensionTestCorrectAnswerCount;
    CloudStorePlayerPreference m_preference;
    CloudStorePlayerState m_state;
    CloudStorePlayerAchievement m_achievement;
    PlayTime m_playTime;
};

}  // namespace MyProject
