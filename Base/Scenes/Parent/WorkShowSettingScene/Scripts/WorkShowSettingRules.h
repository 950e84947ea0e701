#pragma once
#include <string>
#include <vector>
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"

namespace MyProject {
class WorkMaster;
enum class WorkType : int;
}  // namespace MyProject

namespace MyProject::WorkShowSetting {

// The hidden list as edited, measured against the works the scene lists. A stored id of a work that is no
// longer listed stays in the list (it comes back hidden if the work returns) but counts nowhere.
namespace WorkShowSettingRules {

bool IsHidden(const std::vector<std::string>& hideWorkIds, const WorkMaster& work);
// Listed works that are hidden; never more than the listed works.
int HiddenCount(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds);
int ShownCount(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds);
// Back refuses only a list that leaves no listed work shown.
bool HidesEveryWork(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds);

// Empty filter lists let everything through; the search is a case-sensitive part of the stored name.
std::vector<const WorkMaster*> Filter(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds,
                                      const std::vector<int>& levels, const std::vector<WorkType>& types, const std::vector<ShowType>& showTypes,
                                      const std::string& search);

// The ids of the listed works, in list order, whose level or type is not chosen.
std::vector<std::string> HiddenByLevelsAndTypes(const std::vector<const WorkMaster*>& works, const std::vector<int>& levels,
                                                const std::vector<WorkType>& types);

}  // namespace WorkShowSettingRules

}  // namespace MyProject::WorkShowSetting
