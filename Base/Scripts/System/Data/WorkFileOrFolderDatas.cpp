/*
 * Builds the grid's cells once, in the constructor, by walking the menu order table, and then
 * answers lookups and filtered views over that list. The object owns its cells, so a pointer it
 * hands out is good only while the object lives. The filtered view for a level tab and category is
 * a new flat list that can hold nullptr fillers, which the index search at the end of the
 * namespace skips.
 */
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"

namespace MyProject {

namespace {
constexpr int kGridColumnCount = 4;

// The special categories are tested first and return at once, so the plain work category value is
// compared only when none of those flags is set. For the development category, a cell matches when
// it has no thumbnail.
bool MatchesCategory(const WorkFileOrFolderData& cell, const WorkCategoryMaster* category) {
    if (!category || category->IsAll()) return true;
    if (category->IsNew()) return cell.IsNew();
    if (category->IsUpdate()) return cell.IsUpdate();
    if (category->IsDevelopment()) return !cell.HasThumbnail();
    return cell.ContainsWorkCategory(category->WorkCategory());
}
}  // namespace

WorkFileOrFolderDatas::WorkFileOrFolderDatas(const MyProject::WorkDatas& workDatas, const WorkFolderDatas& workFolderDatas, bool isIgnoreEnable,
                                             std::span<const std::string> hideWorkIds) {
    const std::unordered_set<std::string> hidden(hideWorkIds.begin(), hideWorkIds.end());
    int index = 0;
    for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
        if (!isIgnoreEnable && !row.IsEnable()) continue;
        // The number is taken before the hidden test, so a hidden cell leaves a gap: for rows A, B
        // (hidden) and C the kept cells carry 0 and 2. An index is therefore not a position in
        // m_datas.
        auto cell = std::make_unique<WorkFileOrFolderData>(index++, row, workDatas, workFolderDatas, hidden);
        if (cell->IsHide()) continue;
        // The raw pointer must be taken before the move, which leaves the local pointer empty. The
        // cell itself stays where it is on the heap, so the entry in m_datas remains good when
        // m_owned grows.
        m_datas.push_back(cell.get());
        m_owned.push_back(std::move(cell));
    }
}

WorkFileOrFolderDatas::~WorkFileOrFolderDatas() = default;

std::vector<const WorkData*> WorkFileOrFolderDatas::WorkDatas() const {
    std::vector<const WorkData*> out;
    for (const WorkFileOrFolderData* cell : m_datas) out.insert(out.end(), cell->WorkDatas().begin(), cell->WorkDatas().end());
    return out;
}

const WorkFileOrFolderData* WorkFileOrFolderDatas::FindByWorkId(const WorkId& workId) const {
    for (const WorkFileOrFolderData* cell : m_datas)
        if (!cell->IsFolder() && cell->WorkId() == workId) return cell;
    return nullptr;
}

const WorkFileOrFolderData* WorkFileOrFolderDatas::FindByWorkFolderId(const std::string& workFolderId) const {
    for (const WorkFileOrFolderData* cell : m_datas)
        if (cell->IsFolder() && cell->WorkFolderId() == workFolderId) return cell;
    return nullptr;
}

WorkFileOrFolderDatas::CellList WorkFileOrFolderDatas::FindAllByWorkLevel(int workLevel, const WorkCategoryMaster* workCategoryMaster) const {
    CellList ordered;
    CellList unordered;
    for (const WorkFileOrFolderData* cell : m_datas) {
        if (!cell->IsFilter(workLevel) || !MatchesCategory(*cell, workCategoryMaster)) continue;
        (cell->IsOrder() ? ordered : unordered).push_back(cell);
    }
    // Groups keep the order of their first cell.
    std::vector<std::pair<std::pair<int, WorkType>, CellList>> groups;
    // A linear search over a vector keeps the groups in order of first appearance, where a sorted
    // map would reorder them by key. Three cells of one type with levels 2, 1, 2 give the level 2
    // group with two cells, then the level 1 group with one.
    for (const WorkFileOrFolderData* cell : ordered) {
        const std::pair<int, WorkType> key{cell->WorkLevel(), cell->WorkType()};
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (it == groups.end()) groups.push_back({key, {cell}});
        else it->second.push_back(cell);
    }
    CellList out;
    for (const auto& group : groups) {
        // The padding makes the next group start on a fresh row: a group of five cells grows to
        // eight entries, the last three nullptr.
        CellList filled = MyProjectUtils::FillToColumnCount(group.second, kGridColumnCount, static_cast<const WorkFileOrFolderData*>(nullptr));
        out.insert(out.end(), filled.begin(), filled.end());
    }
    out.insert(out.end(), unordered.begin(), unordered.end());
    return out;
}

namespace WorkFileOrFolderDataExtensionMethods {

int FindIndexByWorkId(std::span<const WorkFileOrFolderData* const> cells, const WorkId& workId) {
    for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k] && cells[k]->HasWorkId(workId)) return static_cast<int>(k);
    return -1;
}

const std::vector<const WorkData*>* GetAllWorkDataForDebug(std::span<const WorkFileOrFolderData* const>) { return nullptr; }

}  // namespace WorkFileOrFolderDataExtensionMethods

}  // namespace MyProject
