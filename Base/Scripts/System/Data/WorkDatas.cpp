/*
 * Builds one work object per table row for a child and serves it by id, in table order or in
 * sub-lists. The owning list keeps the objects alive, and the id map, the ordered list and the
 * cached sub-lists all point to them. Sub-lists are filtered at the first request and then reused,
 * and the grouped totals run over those same lists. Membership is fixed at construction, so no
 * cache is ever cleared.
 */
#include "Base/Scripts/System/Data/WorkDatas.h"

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDataExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

WorkDatas::WorkDatas(const PlayerData& playerData) {
    const std::vector<WorkMaster>& rows = WorkMasterTable::All();
    m_owned.reserve(rows.size());
    m_allDatas.reserve(rows.size());
    m_workMasters.reserve(rows.size());
    for (const WorkMaster& row : rows) {
        // Each work is its own heap object, so its address stays the same when the owning pointer
        // moves into the list.
        auto data = std::make_unique<WorkData>(playerData, row);
        // emplace leaves the map unchanged for an id it already holds and reports false, which is
        // how a repeated row is caught.
        if (!m_datas.emplace(row.WorkIdText(), data.get()).second)
            throw Platform::ArgumentException("the work table holds the work id \"" + row.WorkIdText() + "\" twice");
        m_allDatas.push_back(data.get());
        m_workMasters.push_back(&row);
        // The move comes last, because data.get() would give null after it.
        m_owned.push_back(std::move(data));
    }
}

// Defined here, where WorkData is a complete type, as the owning pointers need that to delete
// their works.
WorkDatas::~WorkDatas() = default;

const WorkData& WorkDatas::operator[](const WorkId& workId) const {
    auto it = m_datas.find(workId.Value());
    if (it == m_datas.end()) throw Platform::KeyNotFoundException("no work \"" + workId.Value() + "\" in the child's works");
    return *it->second;
}

int WorkDatas::TotalSealCount() const { return WorkDataExtensionMethods::GetTotalSealCount(m_allDatas); }
int WorkDatas::TotalMedalCount() const { return WorkDataExtensionMethods::GetTotalMedalCount(m_allDatas); }

// Adding other levels later does not move a map entry, so the returned reference stays good as
// long as this collection. A level without works is kept as an empty list.
const WorkDatas::WorkDataList& WorkDatas::GetLevelDatas(int workLevel) const {
    auto it = m_levelDatasCache.find(workLevel);
    if (it == m_levelDatasCache.end()) it = m_levelDatasCache.emplace(workLevel, WorkDataExtensionMethods::FindAllByWorkLevel(m_allDatas, workLevel)).first;
    return it->second;
}

const WorkDatas::WorkDataList& WorkDatas::GetTypeDatas(WorkType workType) const {
    auto it = m_typeDatasCache.find(workType);
    if (it == m_typeDatasCache.end()) it = m_typeDatasCache.emplace(workType, WorkDataExtensionMethods::FindAllByWorkType(m_allDatas, workType)).first;
    return it->second;
}

// If a work names an unknown category the filter throws before anything is stored, so the next
// call filters again.
const WorkDatas::WorkDataList& WorkDatas::GetCategoryIdDatas(const std::string& workCategoryId) const {
    auto it = m_categoryIdDataCache.find(workCategoryId);
    if (it == m_categoryIdDataCache.end())
        it = m_categoryIdDataCache.emplace(workCategoryId, WorkDataExtensionMethods::FindAllByWorkCategoryId(m_allDatas, workCategoryId)).first;
    return it->second;
}

int WorkDatas::GetTotalSealCountByWorkLevel(int workLevel) const { return WorkDataExtensionMethods::GetTotalSealCount(GetLevelDatas(workLevel)); }
int WorkDatas::GetTotalMedalCountByWorkLevel(int workLevel) const { return WorkDataExtensionMethods::GetTotalMedalCount(GetLevelDatas(workLevel)); }
int WorkDatas::GetTotalSealCountByWorkType(WorkType workType) const { return WorkDataExtensionMethods::GetTotalSealCount(GetTypeDatas(workType)); }
int WorkDatas::GetTotalMedalCountByWorkType(WorkType workType) const { return WorkDataExtensionMethods::GetTotalMedalCount(GetTypeDatas(workType)); }
int WorkDatas::GetTotalSealCountByWorkCategoryId(const std::string& workCategoryId) const {
    return WorkDataExtensionMethods::GetTotalSealCount(GetCategoryIdDatas(workCategoryId));
}

// A linear search whose hits are remembered. A remembered null fails the second half of the test,
// so a missing id is searched for each time.
const WorkData* WorkDatas::GetIdData(const WorkId& workId) const {
    auto cached = m_idDataCache.find(workId.Value());
    if (cached != m_idDataCache.end() && cached->second) return cached->second;
    const WorkData* found = nullptr;
    for (const WorkData* data : m_allDatas) {
        if (data->WorkIdText() == workId.Value()) {
            found = data;
            break;
        }
    }
    m_idDataCache[workId.Value()] = found;
    return found;
}

// Looks in the id map directly and writes no cache.
int WorkDatas::GetProgressByWorkId(const WorkId& workId) const {
    auto it = m_datas.find(workId.Value());
    return it == m_datas.end() ? 0 : it->second->Progress();
}

const WorkData& WorkDatas::GetOrFirst(const WorkId& workId) const {
    auto it = m_datas.find(workId.Value());
    if (it != m_datas.end()) return *it->second;
    // front() on an empty list is undefined, so the fallback needs this check first.
    if (m_allDatas.empty()) throw Platform::InvalidOperationException("the child has no works");
    return *m_allDatas.front();
}

}  // namespace MyProject
