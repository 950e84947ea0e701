#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Base/Scripts/System/Data/IHasSealId.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IThemeWorkRecord;
class PlayerData;
class ThemeWorkData;
class WorkMaster;

// One stage of a theme work for one child: the work and mission it plays, its seal state over the
// theme's loaded record (shared by every stage of the list) and its look, which an override row may change.
class ThemeWorkStageData final : public IHasSealId, public IHasVoiceFileName, public IHasThumbnailSpriteResourcesPath {
public:
    // The child and the theme must outlive this object; the record is required.
    ThemeWorkStageData(PlayerData& playerData, const ThemeWorkData& themeWorkData, int stageNumber, JsonThemeWorkStageData jsonThemeWorkStageData,
                       std::shared_ptr<IThemeWorkRecord> themeWorkRecord);

    int StageNumber() const { return m_stageNumber; }
    const MyProject::ThemeWorkData& ThemeWorkData() const { return *m_themeWorkData; }
    const std::shared_ptr<IThemeWorkRecord>& ThemeWorkRecord() const { return m_themeWorkRecord; }
    // The first work row of the entry's work id; nullptr for a work the table lacks.
    const MyProject::WorkMaster* WorkMaster() const { return m_workMaster; }

    const std::string& ThemeWorkId() const;
    int StageIndex() const { return m_stageNumber - 1; }
    int Number() const override { return m_stageNumber; }
    MyProject::WorkId WorkId() const { return m_jsonThemeWorkStageData.WorkId(); }
    int MissionNumber() const { return m_jsonThemeWorkStageData.MissionNumber(); }
    const std::vector<std::string>& WorkBackgroundIds() const;
    int Progress() const;
    MyProject::WorkType WorkType() const;
    const std::string& WorkSceneName() const;
    bool IsCompleted() const;
    bool IsNotCompleted() const { return !IsCompleted(); }
    int SealId() const override;
    // Stages open one at a time along the path.
    bool CanSelect() const { return Progress() >= m_stageNumber - 1; }
    bool IsDrawLine() const { return Progress() >= m_stageNumber; }
    bool IsLatest() const { return m_stageNumber == Progress() + 1; }
    // Only a real seal id (above 0) counts as affixed, so 0 and -1 both wait for a seal.
    bool CanAffix() const override { return IsCompleted() && SealId() < 1; }
    bool IsAffix() const { return SealId() > 0; }
    bool IsNotAffix() const { return SealId() < 1; }

    bool HasThumbnail() const override;
    const std::string& ThumbnailSpriteResourcesPath() const override;
    float ThumbnailScale() const override;
    const std::string& WorkNameWithoutNewLine() const;
    const std::string& VoiceFileName() const override;

    // The theme's progress after the play, and the action that writes the chosen seal into the new log.
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAsync(const Platform::Component* owner, WorkResult workResult);
    // The clear's form: the same play log with today's play count plus one, stored as one write.
    Platform::Task<AddPlayLogResult> AddThemeWorkPlayLogAndCountAsync(const Platform::Component* owner, WorkResult workResult);
    Platform::Task<bool> UpdateThemeWorkStageSealAsync(const Platform::Component* owner, int sealId);

private:
    const MyProject::WorkMaster& RequireWorkMaster() const;
    void InitializeOverride() const;

    PlayerData* m_playerData;
    const MyProject::ThemeWorkData* m_themeWorkData;
    JsonThemeWorkStageData m_jsonThemeWorkStageData;
    const MyProject::WorkMaster* m_workMaster;
    std::shared_ptr<IThemeWorkRecord> m_themeWorkRecord;
    int m_stageNumber;
    mutable bool m_isInitializedOverride = false;
    mutable std::string m_thumbnailSpriteResourcesPathCache;
    mutable std::string m_workNameCache;
    mutable std::string m_voiceFilePathCache;
    mutable bool m_hasThumbnailCache = false;
    mutable float m_thumbnailScaleCache = 1;
};

}  // namespace MyProject
