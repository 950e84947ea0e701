/*
 * Joins one stage's entry with its work row, an optional override row and the theme's play record.
 * Seal and completion state come from the record, whereas progress, which decides what can be
 * selected, comes from the theme. Name, voice and thumbnail are resolved together on the first
 * request and cached. Plays and seal changes are handed to the child's data along with the same
 * shared record.
 */
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// Members are initialized in the order the class declares them, so the entry must stay declared
// before the work row: the lookup reads the id from the member, after the parameter has been moved
// from.
ThemeWorkStageData::ThemeWorkStageData(PlayerData& playerData, const MyProject::ThemeWorkData& themeWorkData, int stageNumber,
                                       JsonThemeWorkStageData jsonThemeWorkStageData, std::shared_ptr<IThemeWorkRecord> themeWorkRecord)
    : m_playerData(&playerData),
      m_themeWorkData(&themeWorkData),
      m_jsonThemeWorkStageData(std::move(jsonThemeWorkStageData)),
      m_workMaster(WorkMasterTable::FindByWorkIdCanBeNull(m_jsonThemeWorkStageData.WorkId())),
      m_themeWorkRecord(std::move(themeWorkRecord)),
      m_stageNumber(stageNumber) {
    if (!m_themeWorkRecord) throw Platform::ArgumentNullException("themeWorkRecord");
}

const std::string& ThemeWorkStageData::ThemeWorkId() const { return m_themeWorkData->ThemeWorkId(); }
const std::vector<std::string>& ThemeWorkStageData::WorkBackgroundIds() const { return m_themeWorkData->WorkBackgroundIds(); }
int ThemeWorkStageData::Progress() const { return m_themeWorkData->Progress(); }

// An unknown work does not stop the stage from being built; it throws here, once something needs
// the row. The stage number, theme and work id in the message point to the faulty entry.
const MyProject::WorkMaster& ThemeWorkStageData::RequireWorkMaster() const {
    if (!m_workMaster) throw Platform::NullReferenceException("stage " + std::to_string(m_stageNumber) + " of " + ThemeWorkId() + " plays the unknown work " +
                                                              m_jsonThemeWorkStageData.WorkIdText());
    return *m_workMaster;
}

MyProject::WorkType ThemeWorkStageData::WorkType() const { return RequireWorkMaster().WorkType(); }
const std::string& ThemeWorkStageData::WorkSceneName() const { return RequireWorkMaster().WorkSceneName(); }

// Stage numbers start at 1 and the record's lists at 0, so stage 1 reads element 0 and stage 40
// element 39. The record must have an element for the stage.
bool ThemeWorkStageData::IsCompleted() const { return m_themeWorkRecord->Completes()[static_cast<size_t>(StageIndex())]; }
int ThemeWorkStageData::SealId() const { return m_themeWorkRecord->Seals()[static_cast<size_t>(StageIndex())]; }

// Resolves the look once per object, so a later change to the rows does not reach a stage that has
// already been asked for it.
void ThemeWorkStageData::InitializeOverride() const {
    if (m_isInitializedOverride) return;
    const MyProject::WorkMaster& work = RequireWorkMaster();
    // The override is looked up by work and mission together, so two stages playing the same work
    // with different missions can look different. No match leaves the pointer null and the work
    // row supplies everything.
    const WorkOverrideMaster* over =
        WorkOverrideMasterExtensionMethods::FindBy(WorkOverrideMasterTable::All(), WorkId(), MyProject::MissionNumber(MissionNumber()));
    // Path and scale always come from the same side.
    const bool thumbnailFromOverride = over && over->HasThumbnail();
    // If the override has a thumbnail of scale 0.5 and the work row one of scale 1, both path and
    // scale 0.5 come from the override; without an override thumbnail, its scale is ignored too.
    m_thumbnailSpriteResourcesPathCache = thumbnailFromOverride ? over->ThumbnailSpriteResourcesPath() : work.ThumbnailSpriteResourcesPath();
    m_thumbnailScaleCache = thumbnailFromOverride ? over->ThumbnailScale() : work.ThumbnailScale();
    // Name and voice are chosen separately, so an override may replace the name and leave the
    // work's voice in place.
    m_workNameCache = over && over->HasWorkNameWithoutNewLine() ? over->WorkNameWithoutNewLine() : work.WorkNameWithoutNewLine();
    m_voiceFilePathCache = over && over->HasVoiceFileName() ? over->VoiceFilePath() : work.VoiceFilePath();
    m_hasThumbnailCache = thumbnailFromOverride || work.HasThumbnail();
    // Set last, so that a throw for an unknown work leaves the look unresolved and the next getter
    // throws as well instead of returning empty defaults.
    m_isInitializedOverride = true;
}

bool ThemeWorkStageData::HasThumbnail() const {
    InitializeOverride();
    return m_hasThumbnailCache;
}
const std::string& ThemeWorkStageData::ThumbnailSpriteResourcesPath() const {
    InitializeOverride();
    return m_thumbnailSpriteResourcesPathCache;
}
float ThemeWorkStageData::ThumbnailScale() const {
    InitializeOverride();
    return m_thumbnailScaleCache;
}
const std::string& ThemeWorkStageData::WorkNameWithoutNewLine() const {
    InitializeOverride();
    return m_workNameCache;
}
// Gives the chosen row's VoiceFilePath value; HasVoiceFileName on the override only decides which
// row supplies it.
const std::string& ThemeWorkStageData::VoiceFileName() const {
    InitializeOverride();
    return m_voiceFilePathCache;
}

// The log carries the entry's work id as text, so this call does not need the work row to exist.
Platform::Task<AddPlayLogResult> ThemeWorkStageData::AddThemeWorkPlayLogAsync(const Platform::Component* owner, WorkResult workResult) {
    return m_playerData->AddThemeWorkPlayLogAsync(owner, ThemeWorkId(), m_stageNumber, m_jsonThemeWorkStageData.WorkIdText(), MissionNumber(),
                                                  workResult, m_themeWorkRecord);
}

Platform::Task<AddPlayLogResult> ThemeWorkStageData::AddThemeWorkPlayLogAndCountAsync(const Platform::Component* owner, WorkResult workResult) {
    return m_playerData->AddThemeWorkPlayLogAndCountAsync(owner, ThemeWorkId(), m_stageNumber, m_jsonThemeWorkStageData.WorkIdText(), MissionNumber(),
                                                          workResult, m_themeWorkRecord);
}

Platform::Task<bool> ThemeWorkStageData::UpdateThemeWorkStageSealAsync(const Platform::Component* owner, int sealId) {
    return m_playerData->UpdateThemeWorkStageSealAsync(owner, ThemeWorkId(), m_stageNumber, sealId, m_themeWorkRecord);
}

}  // namespace MyProject
