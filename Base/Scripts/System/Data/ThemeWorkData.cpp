/*
 * Joins one row of the theme table to one child. The fixed facts are read from the row, while
 * progress and finish time are asked of the child's model at each call. Only the addresses of the
 * two are kept, so both must outlive the object. The folder is looked up at construction, the
 * backgrounds at the first request.
 */
#include "Base/Scripts/System/Data/ThemeWorkData.h"

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

ThemeWorkData::ThemeWorkData(MyProject::PlayerData& playerData, const MyProject::ThemeWorkMaster& themeWorkMaster)
    : m_playerData(&playerData), m_themeWorkMaster(&themeWorkMaster) {
    // The first folder in table order that lists the theme wins. Finding none is no error here; it
    // shows only when ThemeWorkFolderId is asked.
    for (const MyProject::ThemeWorkFolderMaster& folder : ThemeWorkFolderMasterTable::All()) {
        if (folder.HasThemeWorkId(themeWorkMaster.ThemeWorkId())) {
            m_themeWorkFolderMaster = &folder;
            break;
        }
    }
}

const std::string& ThemeWorkData::ThemeWorkId() const { return m_themeWorkMaster->ThemeWorkId(); }
const std::string& ThemeWorkData::ThemeWorkName() const { return m_themeWorkMaster->ThemeWorkName(); }
int ThemeWorkData::WorkLevel() const { return m_themeWorkMaster->WorkLevel(); }
const std::vector<std::string>& ThemeWorkData::WorkBackgroundIds() const { return m_themeWorkMaster->WorkBackgroundIds(); }
const std::string& ThemeWorkData::ThumbnailSpriteResourcesPath() const { return m_themeWorkMaster->ThumbnailSpriteResourcesPath(); }
bool ThemeWorkData::HasVoiceFileName() const { return m_themeWorkMaster->HasVoiceFileName(); }
const std::string& ThemeWorkData::VoiceFilePath() const { return m_themeWorkMaster->VoiceFilePath(); }
const std::string& ThemeWorkData::SilhouetteSpriteResourcesPath() const { return m_themeWorkMaster->SilhouetteSpriteResourcesPath(); }
MyProject::ThemeWorkType ThemeWorkData::ThemeWorkType() const { return m_themeWorkMaster->ThemeWorkType(); }
bool ThemeWorkData::CanAging() const { return m_themeWorkMaster->CanAging(); }

// Not cached, so a change of progress in the model shows at the next call.
int ThemeWorkData::Progress() const { return m_playerData->GetThemeWorkProgress(ThemeWorkId()); }

const std::string& ThemeWorkData::ThemeWorkFolderId() const {
    if (!m_themeWorkFolderMaster) throw Platform::NullReferenceException("no folder lists the theme work " + ThemeWorkId());
    return m_themeWorkFolderMaster->ThemeWorkFolderId();
}

// Gives one entry per background id, in the order of the ids, so positions in the two lists match.
const std::vector<const ThemeWorkBackgroundMaster*>& ThemeWorkData::WorkBackgroundMasters() const {
    if (!m_hasWorkBackgroundMasters) {
        const std::vector<ThemeWorkBackgroundMaster>& rows = ThemeWorkBackgroundMasterTable::All();
        const ThemeWorkBackgroundMaster* first = rows.empty() ? nullptr : &rows.front();
        // Clears what an attempt cut short by an exception may have left, which would otherwise
        // shift the positions.
        m_workBackgroundMasters.clear();
        for (const std::string& id : WorkBackgroundIds()) {
            // An id without a row falls back to the first row: with rows A and B, the ids B and X
            // give B and A. If the table is empty the entry is null, so callers must allow for
            // that.
            const ThemeWorkBackgroundMaster* found = first;
            for (const ThemeWorkBackgroundMaster& row : rows) {
                if (row.WorkBackgroundId() == id) {
                    found = &row;
                    break;
                }
            }
            m_workBackgroundMasters.push_back(found);
        }
        // A flag of its own, since an empty list is a valid result for a theme without background
        // ids and could not show that the work was done.
        m_hasWorkBackgroundMasters = true;
    }
    return m_workBackgroundMasters;
}

Platform::Task<std::optional<std::chrono::system_clock::time_point>> ThemeWorkData::LoadFinishedAtAsync(const Platform::Component* owner) const {
    std::shared_ptr<IThemeWorkRecord> record = co_await m_playerData->LoadThemeWorkRecordWithLog(owner, ThemeWorkId());
    // No record and a record without a finish time give the same empty answer.
    co_return record ? record->FinishedAt() : std::nullopt;
}

}  // namespace MyProject
