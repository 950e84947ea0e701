#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class WorkCategoryMaster;
class WorkData;
class WorkDatas;
class WorkFileOrFolderData;
class WorkFolderDatas;

// The cells of the work grid in menu order, hidden cells left out.
class WorkFileOrFolderDatas final {
public:
    using CellList = std::vector<const WorkFileOrFolderData*>;

    // Disabled menu rows are skipped unless isIgnoreEnable; Index counts the rows taken, before hidden
    // cells are dropped.
    WorkFileOrFolderDatas(const WorkDatas& workDatas, const WorkFolderDatas& workFolderDatas, bool isIgnoreEnable,
                          std::span<const std::string> hideWorkIds);
    ~WorkFileOrFolderDatas();
    WorkFileOrFolderDatas(const WorkFileOrFolderDatas&) = delete;
    WorkFileOrFolderDatas& operator=(const WorkFileOrFolderDatas&) = delete;

    const CellList& Datas() const { return m_datas; }
    // Every cell's works, flattened in cell order.
    std::vector<const WorkData*> WorkDatas() const;
    // File cells only; nullptr when none matches.
    const WorkFileOrFolderData* FindByWorkId(const WorkId& workId) const;
    const WorkFileOrFolderData* FindByWorkFolderId(const std::string& workFolderId) const;
    // The cells of one level tab (0: all) and category (nullptr: all). Ordered cells come grouped by level
    // and type, each group padded with nullptr to whole grid rows of four; unordered cells follow as they are.
    CellList FindAllByWorkLevel(int workLevel, const WorkCategoryMaster* workCategoryMaster) const;

private:
    std::vector<std::unique_ptr<WorkFileOrFolderData>> m_owned;
    CellList m_datas;
};

namespace WorkFileOrFolderDataExtensionMethods {

// The index of the first cell holding the work (inside a folder too); filler entries never match; -1 when none.
int FindIndexByWorkId(std::span<const WorkFileOrFolderData* const> cells, const WorkId& workId);
// A debug hook that has nothing to give: always nullptr.
const std::vector<const WorkData*>* GetAllWorkDataForDebug(std::span<const WorkFileOrFolderData* const> cells);

}  // namespace WorkFileOrFolderDataExtensionMethods

}  // namespace MyProject
