#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/FilterButtonArray.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"

namespace MyProject {

// One toggle per work level of the app, checked when the list holds it; a tap adds the level or takes it
// out, raising the list's change. The list must outlive the toggles.
namespace FilterWorkLevelButtonData {
std::vector<FilterButtonData> Create(Sorvel::SelectableList<int>& filterWorkLevels);
}

// The same over the work types.
namespace FilterWorkTypeButtonData {
std::vector<FilterButtonData> CreateWorkType(Sorvel::SelectableList<WorkType>& filterWorkTypes);
}

}  // namespace MyProject
