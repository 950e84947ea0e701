#pragma once
#include <memory>
#include <string>
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryDraw.h"

namespace MyProject {

class CommonSpriteSubCategoryMaster;
class WorkRow;
class WorkWisdomFindSameCategory1Master;
template <class Row>
class MasterTableObject;

// The task rows and group table of one same-category screen, as its template names them.
namespace FindSameCategory {

struct Tables {
    std::shared_ptr<const MasterTableObject<WorkWisdomFindSameCategory1Master>> rows;
    std::shared_ptr<const MasterTableObject<CommonSpriteSubCategoryMaster>> groups;
};

TaskRow ToTaskRow(const WorkWisdomFindSameCategory1Master& row);

// Both tables, every task row checked against the shipped catalogue (Validate) and against the most
// choices the screen shows: a row a task could not play is refused naming the table and the task
// before anything is drawn.
Tables LoadTables(Work work, const std::string& masterTable, const std::string& patternMasterTable, int maxChoices);

// The task's row: InvalidOperationException naming the table and task when there is none.
const WorkWisdomFindSameCategory1Master& FindRow(const Tables& tables, const std::string& masterTable, int taskId);

struct DrawnGroup {
    const CommonSpriteSubCategoryMaster* group = nullptr;
    Pools pools;
};

// The asked group, no repeat within the work scene until every candidate of the row came once, and
// its pools over the shipped catalogue.
DrawnGroup DrawGroup(const Tables& tables, const WorkWisdomFindSameCategory1Master& row);

// What the screens show once the task is solved: the row's "closing" text with the group's name.
std::string ClosingText(const WorkRow& row, const std::string& name);

}  // namespace FindSameCategory
}  // namespace MyProject
