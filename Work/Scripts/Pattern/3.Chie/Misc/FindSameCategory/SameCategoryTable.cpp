/*
 * Loads the task rows and the groups of a same-category screen, checks them, and turns one row
 * into a drawn group with its picture pools. LoadTables comes first, because FindRow and DrawGroup
 * work on the Tables it returns and lean on its checks. The row reference and group pointer they
 * hand back lead into those tables, so the Tables must be kept as long as either is used.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryTable.h"

#include <algorithm>
#include "Base/Master/ThinkingGroupMaster/Master/Generated/Scripts/Runtime/WorkWisdomFindSameCategory1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::FindSameCategory {

namespace {
// A linear search by PatternId that takes the first match; null means the id has no row. The
// result points into the table and is not a copy.
const CommonSpriteSubCategoryMaster* FindGroup(const MasterTableObject<CommonSpriteSubCategoryMaster>& groups, int id) {
    auto it = std::find_if(groups.begin(), groups.end(), [id](const CommonSpriteSubCategoryMaster& g) { return g.PatternId() == id; });
    return it == groups.end() ? nullptr : &*it;
}
}  // namespace

TaskRow ToTaskRow(const WorkWisdomFindSameCategory1Master& row) {
    return TaskRow{row.TaskId(), row.ChoiceCounts(), row.CorrectCounts(), row.IsSame(), row.CorrectSubCategoryIds()};
}

Tables LoadTables(Work work, const std::string& masterTable, const std::string& patternMasterTable, int maxChoices) {
    Tables tables;
    tables.rows = WorkWisdomFindSameCategory1Master::LoadTableObject(masterTable);
    tables.groups = LoadReferencedMasterTable<CommonSpriteSubCategoryMaster>(patternMasterTable, &CommonSpriteSubCategoryMaster::ParseTable);
    // Every row is checked here, not just the one about to be played, so one bad row stops the
    // whole load.
    for (const WorkWisdomFindSameCategory1Master& row : tables.rows->All()) {
        Validate(work, ToTaskRow(row), CommonSpriteMasterTable::All(), tables.groups->All(), masterTable);
        // Each candidate count is tested, since any of them may be drawn. With counts 4 and 6 on a
        // screen of 5, the 6 throws even though 4 would fit.
        for (int n : row.ChoiceCounts())
            if (n > maxChoices)
                throw Platform::InvalidOperationException(masterTable + " task " + std::to_string(row.TaskId()) + ": " + std::to_string(n) +
                                                          " choices, the screen shows " + std::to_string(maxChoices));
    }
    return tables;
}

const WorkWisdomFindSameCategory1Master& FindRow(const Tables& tables, const std::string& masterTable, int taskId) {
    const WorkWisdomFindSameCategory1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.rows->All(), taskId);
    if (!row) throw Platform::InvalidOperationException(masterTable + " task " + std::to_string(taskId) + ": no row");
    return *row;
}

DrawnGroup DrawGroup(const Tables& tables, const WorkWisdomFindSameCategory1Master& row) {
    // Validate made sure the row holds a real id and that every id has a row.
    const int id = UsedValuesStatic::Get(row.CorrectSubCategoryIds());
    const CommonSpriteSubCategoryMaster* group = FindGroup(*tables.groups, id);
    if (!group) throw Platform::InvalidOperationException("same-category draw: group " + std::to_string(id) + " has no row");
    return DrawnGroup{group, BuildPools(CommonSpriteMasterTable::All(), *group)};
}

std::string ClosingText(const WorkRow& row, const std::string& name) {
    // The name is passed under the key "group", and only the text of the formatted result is used.
    return WorkRowTitleFormat::Format({row.String("closing"), {}}, {{"group", name, ""}}).text;
}

}  // namespace MyProject::FindSameCategory
