#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class PlayerData;
class WorkData;
class WorkMaster;

// A child's whole collection of selection works, one per row of the work table in table order, with
// sub-lists by level, type and category kept once asked for. Totals are worked out from the live
// progress at every call; only list membership is kept.
class WorkDatas final {
public:
    using WorkDataList = std::vector<const WorkData*>;

    // Throws when the work table holds one work id twice.
    explicit WorkDatas(const PlayerData& playerData);
    ~WorkDatas();
    WorkDatas(const WorkDatas&) = delete;
    WorkDatas& operator=(const WorkDatas&) = delete;

    // Throws KeyNotFoundException for a work the collection does not hold.
    const WorkData& operator[](const WorkId& workId) const;
    int Count() const { return static_cast<int>(m_allDatas.size()); }
    WorkDataList::const_iterator begin() const { return m_allDatas.begin(); }
    WorkDataList::const_iterator end() const { return m_allDatas.end(); }
    const WorkDataList& AllDatas() const { return m_allDatas; }
    // The row of each work, in the same order (what GetHideWorkIds is given).
    const std::vector<const WorkMaster*>& WorkMasters() const { return m_workMasters; }

    int TotalSealCount() const;
    int TotalMedalCount() const;

    const WorkDataList& GetLevelDatas(int workLevel) const;
    const WorkDataList& GetTypeDatas(WorkType workType) const;
    const WorkDataList& GetCategoryIdDatas(const std::string& workCategoryId) const;
    int GetTotalSealCountByWorkLevel(int workLevel) const;
    int GetTotalMedalCountByWorkLevel(int workLevel) const;
    int GetTotalSealCountByWorkType(WorkType workType) const;
    int GetTotalMedalCountByWorkType(WorkType workType) const;
    int GetTotalSealCountByWorkCategoryId(const std::string& workCategoryId) const;

    // nullptr for a work the collection does not hold (looked up again next time).
    const WorkData* GetIdData(const WorkId& workId) const;
    // 0 for a work the collection does not hold.
    int GetProgressByWorkId(const WorkId& workId) const;
    int GetTotalSealCountByWorkId(const WorkId& workId) const { return GetProgressByWorkId(workId); }
    // The first work of the table for an id the collection does not hold; needs one work at least.
    const WorkData& GetOrFirst(const WorkId& workId) const;

private:
    std::vector<std::unique_ptr<WorkData>> m_owned;
    std::unordered_map<std::string, const WorkData*> m_datas;
    WorkDataList m_allDatas;
    std::vector<const WorkMaster*> m_workMasters;
    mutable std::map<int, WorkDataList> m_levelDatasCache;
    mutable std::map<WorkType, WorkDataList> m_typeDatasCache;
    mutable std::unordered_map<std::string, const WorkData*> m_idDataCache;
    mutable std::map<std::string, WorkDataList, std::less<>> m_categoryIdDataCache;
};

}  // namespace MyProject
