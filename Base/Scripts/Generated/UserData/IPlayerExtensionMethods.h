#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Counted, cancellable calls of a child's asynchronous storage members (see UserDataManagerExtensionMethods).
// The shared pointer keeps the child alive while the call runs.
class IPlayerExtensionMethods final {
public:
    using SelectionWorkPlayLogs = std::vector<std::shared_ptr<ISelectionWorkPlayLog>>;
    using SelectionWorkRecords = std::vector<std::shared_ptr<ISelectionWorkRecord>>;
    using ThemeWorkPlayLogs = std::vector<std::shared_ptr<IThemeWorkPlayLog>>;

    IPlayerExtensionMethods() = delete;

    static Platform::Task<bool> AddCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                              std::vector<std::string> achievementIds,
                                                                              Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> AddCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                              const Platform::Component* component,
                                                                              std::vector<std::string> achievementIds);

    static Platform::Task<void> AddComprehensionTestPlayLogWithLog(std::shared_ptr<IPlayer> self, std::string comprehensionTestId,
                                                                   int32_t correctAnswerCount,
                                                                   Platform::CancellationToken cancellationToken = {});
    static Platform::Task<void> AddComprehensionTestPlayLogWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                   std::string comprehensionTestId, int32_t correctAnswerCount);

    static Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogWithLog(
        std::shared_ptr<IPlayer> self, std::string workId, int32_t missionNumber, WorkResult result,
        std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord = nullptr, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogWithLog(
        std::shared_ptr<IPlayer> self, const Platform::Component* component, std::string workId, int32_t missionNumber, WorkResult result,
        std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord = nullptr);

    static Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogWithLog(std::shared_ptr<IPlayer> self, std::string themeId,
                                                                       int32_t stageNumber, std::string workId, int32_t missionNumber,
                                                                       WorkResult result,
                                                                       std::shared_ptr<IThemeWorkRecord> themeWorkRecord = nullptr,
                                                                       Platform::CancellationToken cancellationToken = {});
    static Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                       std::string themeId, int32_t stageNumber, std::string workId,
                                                                       int32_t missionNumber, WorkResult result,
                                                                       std::shared_ptr<IThemeWorkRecord> themeWorkRecord = nullptr);

    static Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                std::vector<std::string> achievementIds,
                                                                                Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> AddUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                const Platform::Component* component,
                                                                                std::vector<std::string> achievementIds);

    static Platform::Task<void> CompleteSelectionWorkForDebugWithLog(std::shared_ptr<IPlayer> self, std::vector<std::string> workIds,
                                                                     std::vector<int32_t> progresses,
                                                                     Platform::CancellationToken cancellationToken = {});
    static Platform::Task<void> CompleteSelectionWorkForDebugWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                     std::vector<std::string> workIds, std::vector<int32_t> progresses);

    static Platform::Task<void> CompleteThemeWorkForDebugWithLog(std::shared_ptr<IPlayer> self, std::vector<std::string> themeIds,
                                                                 std::vector<int32_t> progresses,
                                                                 Platform::CancellationToken cancellationToken = {});
    static Platform::Task<void> CompleteThemeWorkForDebugWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                 std::vector<std::string> themeIds, std::vector<int32_t> progresses);

    static Platform::Task<SelectionWorkPlayLogs> LoadSelectionWorkPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                                 Platform::CancellationToken cancellationToken = {});
    static Platform::Task<SelectionWorkPlayLogs> LoadSelectionWorkPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                                 const Platform::Component* component);

    static Platform::Task<std::shared_ptr<ISelectionWorkRecord>> LoadSelectionWorkRecordWithLog(
        std::shared_ptr<IPlayer> self, std::string workId, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::shared_ptr<ISelectionWorkRecord>> LoadSelectionWorkRecordWithLog(std::shared_ptr<IPlayer> self,
                                                                                                const Platform::Component* component,
                                                                                                std::string workId);

    static Platform::Task<int64_t> LoadSelectionWorkRecordCountWithLog(std::shared_ptr<IPlayer> self,
                                                                       Platform::CancellationToken cancellationToken = {});
    static Platform::Task<int64_t> LoadSelectionWorkRecordCountWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component);

    static Platform::Task<SelectionWorkRecords> LoadSelectionWorkRecordsWithLog(std::shared_ptr<IPlayer> self,
                                                                                Platform::CancellationToken cancellationToken = {});
    static Platform::Task<SelectionWorkRecords> LoadSelectionWorkRecordsWithLog(std::shared_ptr<IPlayer> self,
                                                                                const Platform::Component* component);

    static Platform::Task<ThemeWorkPlayLogs> LoadThemeWorkPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                         Platform::CancellationToken cancellationToken = {});
    static Platform::Task<ThemeWorkPlayLogs> LoadThemeWorkPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                         const Platform::Component* component);

    static Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecordWithLog(std::shared_ptr<IPlayer> self, std::string themeId,
                                                                                        Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::shared_ptr<IThemeWorkRecord>> LoadThemeWorkRecordWithLog(std::shared_ptr<IPlayer> self,
                                                                                        const Platform::Component* component,
                                                                                        std::string themeId);

    static Platform::Task<std::shared_ptr<IWorkPlayCount>> LoadWorkPlayCountWithLog(std::shared_ptr<IPlayer> self, std::string date,
                                                                                    Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::shared_ptr<IWorkPlayCount>> LoadWorkPlayCountWithLog(std::shared_ptr<IPlayer> self,
                                                                                    const Platform::Component* component, std::string date);

    static Platform::Task<IPlayer::WorkPlayCounts> LoadWorkPlayCountsWithLog(std::shared_ptr<IPlayer> self,
                                                                             Platform::CancellationToken cancellationToken = {});
    static Platform::Task<IPlayer::WorkPlayCounts> LoadWorkPlayCountsWithLog(std::shared_ptr<IPlayer> self,
                                                                             const Platform::Component* component);

    static Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                 std::vector<std::string> achievementIds,
                                                                                 Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> RemoveCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                 const Platform::Component* component,
                                                                                 std::vector<std::string> achievementIds);

    static Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                   std::vector<std::string> achievementIds,
                                                                                   Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                   const Platform::Component* component,
                                                                                   std::vector<std::string> achievementIds);

    static Platform::Task<bool> SavePreferenceWithLog(std::shared_ptr<IPlayer> self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> SavePreferenceWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component);

    static Platform::Task<bool> SaveStateWithLog(std::shared_ptr<IPlayer> self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> SaveStateWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component);

    static Platform::Task<bool> UpdateSelectionWorkMissionSealWithLog(std::shared_ptr<IPlayer> self, std::string workId,
                                                                      int32_t missionNumber, int32_t seal,
                                                                      std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord = nullptr,
                                                                      Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> UpdateSelectionWorkMissionSealWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                      std::string workId, int32_t missionNumber, int32_t seal,
                                                                      std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord = nullptr);

    static Platform::Task<bool> UpdateThemeWorkStageSealWithLog(std::shared_ptr<IPlayer> self, std::string themeId, int32_t stageNumber,
                                                                int32_t seal, std::shared_ptr<IThemeWorkRecord> themeWorkRecord = nullptr,
                                                                Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> UpdateThemeWorkStageSealWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                                std::string themeId, int32_t stageNumber, int32_t seal,
                                                                std::shared_ptr<IThemeWorkRecord> themeWorkRecord = nullptr);

    static Platform::Task<bool> UpdateWorkPlayCountWithLog(std::shared_ptr<IPlayer> self, std::string date,
                                                           std::shared_ptr<IWorkPlayCount> workPlayCount,
                                                           Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> UpdateWorkPlayCountWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component,
                                                           std::string date, std::shared_ptr<IWorkPlayCount> workPlayCount);
};

}  // namespace MyProject
