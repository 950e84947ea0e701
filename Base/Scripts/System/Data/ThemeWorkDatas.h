#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"

namespace MyProject {

class PlayerData;
class ThemeWorkData;

// A child's theme works indexed by id, with sub-lists by level, type and folder kept once asked for.
// Totals are worked out from the live progress at every call.
class ThemeWorkDatas final {
public:
    using ThemeWorkDataList = std::vector<const ThemeWorkData*>;

    // Over the child's own theme-work list (shared, not copied: it must outlive this object). Throws
    // when one theme id appears twice.
    explicit ThemeWorkDatas(const ThemeWorkDataList& allDatas);
    explicit ThemeWorkDatas(const PlayerData& playerData);
    ThemeWorkDatas(const ThemeWorkDatas&) = delete;
    ThemeWorkDatas& operator=(const ThemeWorkDatas&) = delete;

    ThemeWorkDataList::const_iterator begin() const { return m_allDatas->begin(); }
    ThemeWorkDataList::const_iterator end() const { return m_allDatas->end(); }
    int Count() const { return static_cast<int>(m_allDatas->size()); }

    int TotalSealCount() const;
    int TotalCertificateCount() const;

    const ThemeWorkDataList& GetLevelDatas(int workLevel) const;
    const ThemeWorkDataList& GetTypeDatas(ThemeWorkType themeWorkType) const;
    const ThemeWorkDataList& GetFolderIdDatas(const std::string& themeWorkFolderId) const;
    int GetTotalSealCountByWorkLevel(int workLevel) const;
    int GetTotalCertificateCountByWorkLevel(int workLevel) const;
    int GetTotalSealCountByThemeWorkType(ThemeWorkType themeWorkType) const;
    int GetTotalCertificateCountByThemeWorkType(ThemeWorkType themeWorkType) const;
    int GetCompletedCountByThemeWorkFolderId(const std::string& themeWorkFolderId) const;

    // nullptr for a theme the child's list does not hold (looked up again next time).
    const ThemeWorkData* GetIdData(const std::string& themeWorkId) const;
    // 0, and false, for a theme the child's list does not hold.
    int GetTotalSealCountByThemeWorkId(const std::string& themeWorkId) const;
    bool HasCertificateByThemeWorkId(const std::string& themeWorkId) const;

private:
    const ThemeWorkDataList* m_allDatas;
    std::unordered_map<std::string, const ThemeWorkData*> m_datas;
    mutable std::map<int, ThemeWorkDataList> m_levelDatasCache;
    mutable std::map<ThemeWorkType, ThemeWorkDataList> m_typeDatasCache;
    mutable std::map<std::string, ThemeWorkDataList, std::less<>> m_folderIdDatasCache;
    mutable std::unordered_map<std::string, const ThemeWorkData*> m_idDataCache;
};

}  // namespace MyProject
