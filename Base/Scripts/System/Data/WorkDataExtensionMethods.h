#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"

namespace MyProject {

class WorkData;

// Filters and totals over any list of a child's works; every filter keeps the input order.
namespace WorkDataExtensionMethods {

using WorkDataList = std::vector<const WorkData*>;

WorkDataList FindAllByWorkLevel(std::span<const WorkData* const> datas, int workLevel);
WorkDataList FindAllByWorkType(std::span<const WorkData* const> datas, WorkType workType);
WorkDataList FindAllByWorkCategoryId(std::span<const WorkData* const> datas, const std::string& workCategoryId);
// One seal per completed mission: the sum of the progress values.
int GetTotalSealCount(std::span<const WorkData* const> datas);
// One medal per completed work.
int GetTotalMedalCount(std::span<const WorkData* const> datas);
std::vector<std::string> GetWorkIdString(std::span<const WorkData* const> datas);

}  // namespace WorkDataExtensionMethods

}  // namespace MyProject
