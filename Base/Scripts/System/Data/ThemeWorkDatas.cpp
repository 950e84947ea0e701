/*
 * Answers questions about one child's theme works by id, level, type or folder. The constructor
 * indexes the list by id, while sub-lists are built by the filters on first request and then kept
 * in mutable maps. Only the membership of a sub-list is cached: seal and certificate counts go
 * back to each theme's progress, so they stay current after a play. The id index and the kept
 * sub-lists do not follow later additions to or removals from the list.
 */
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace Ext = ThemeWorkDataExtensionMethods;

ThemeWorkDatas::ThemeWorkDatas(const ThemeWorkDataList& allDatas) : m_allDatas(&allDatas) {
    for (const ThemeWorkData* data : allDatas) {
        // The second field of emplace's result is false when the id is already a key, which turns
        // a duplicate into an exception instead of silently keeping the first entry.
        if (!m_datas.emplace(data->ThemeWorkId(), data).second)
            throw Platform::ArgumentException("the theme work \"" + data->ThemeWorkId() + "\" appears twice");
    }
}

ThemeWorkDatas::ThemeWorkDatas(const PlayerData& playerData) : ThemeWorkDatas(playerData.ThemeWorkDatas()) {}

int ThemeWorkDatas::TotalSealCount() const { return Ext::GetSealCount(*m_allDatas); }
int ThemeWorkDatas::TotalCertificateCount() const { return Ext::GetCertificateCount(*m_allDatas); }

// The returned reference stays valid while other levels are added, because std::map does not move
// its elements on insertion. A level without themes is kept as an empty list, so it is not
// searched for again.
const ThemeWorkDatas::ThemeWorkDataList& ThemeWorkDatas::GetLevelDatas(int workLevel) const {
    auto it = m_levelDatasCache.find(workLevel);
    if (it == m_levelDatasCache.end()) it = m_levelDatasCache.emplace(workLevel, Ext::FindAllByWorkLevel(*m_allDatas, workLevel)).first;
    return it->second;
}

const ThemeWorkDatas::ThemeWorkDataList& ThemeWorkDatas::GetTypeDatas(ThemeWorkType themeWorkType) const {
    auto it = m_typeDatasCache.find(themeWorkType);
    if (it == m_typeDatasCache.end()) it = m_typeDatasCache.emplace(themeWorkType, Ext::FindAllByThemeWorkType(*m_allDatas, themeWorkType)).first;
    return it->second;
}

// The filter runs before emplace is entered, so if a theme without a folder makes it throw,
// nothing is stored for this id and the next call tries again.
const ThemeWorkDatas::ThemeWorkDataList& ThemeWorkDatas::GetFolderIdDatas(const std::string& themeWorkFolderId) const {
    auto it = m_folderIdDatasCache.find(themeWorkFolderId);
    if (it == m_folderIdDatasCache.end())
        it = m_folderIdDatasCache.emplace(themeWorkFolderId, Ext::FindAllByThemeWorkFolderId(*m_allDatas, themeWorkFolderId)).first;
    return it->second;
}

int ThemeWorkDatas::GetTotalSealCountByWorkLevel(int workLevel) const { return Ext::GetSealCount(GetLevelDatas(workLevel)); }
int ThemeWorkDatas::GetTotalCertificateCountByWorkLevel(int workLevel) const { return Ext::GetCertificateCount(GetLevelDatas(workLevel)); }
int ThemeWorkDatas::GetTotalSealCountByThemeWorkType(ThemeWorkType themeWorkType) const { return Ext::GetSealCount(GetTypeDatas(themeWorkType)); }
int ThemeWorkDatas::GetTotalCertificateCountByThemeWorkType(ThemeWorkType themeWorkType) const {
    return Ext::GetCertificateCount(GetTypeDatas(themeWorkType));
}
// Counts the folder's themes at 40 stages: with progress 40, 40 and 7 the result is 2.
int ThemeWorkDatas::GetCompletedCountByThemeWorkFolderId(const std::string& themeWorkFolderId) const {
    return Ext::GetCertificateCount(GetFolderIdDatas(themeWorkFolderId));
}

const ThemeWorkData* ThemeWorkDatas::GetIdData(const std::string& themeWorkId) const {
    auto cached = m_idDataCache.find(themeWorkId);
    // A stored nullptr does not count as a hit, so a theme that was missing earlier is searched
    // for in the list again.
    if (cached != m_idDataCache.end() && cached->second) return cached->second;
    const ThemeWorkData* found = Ext::FindByThemeWorkId(*m_allDatas, themeWorkId);
    m_idDataCache[themeWorkId] = found;
    return found;
}

// Uses the index made by the constructor, not the cache behind GetIdData.
int ThemeWorkDatas::GetTotalSealCountByThemeWorkId(const std::string& themeWorkId) const {
    auto it = m_datas.find(themeWorkId);
    return it == m_datas.end() ? 0 : it->second->Progress();
}

bool ThemeWorkDatas::HasCertificateByThemeWorkId(const std::string& themeWorkId) const {
    auto it = m_datas.find(themeWorkId);
    return it != m_datas.end() && it->second->Progress() == 40;
}

}  // namespace MyProject
