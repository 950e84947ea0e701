/*
 * Turns the app's levels and work types into toggle records whose actions edit the caller's list.
 * The checked flag is a snapshot taken on creation, so the records have to be created again before
 * the check marks can follow a change.
 */
#include "Base/Scripts/UI/WorkShowEasySettingDialog/FilterButtonDatas.h"
#include <string>
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"

namespace MyProject {

namespace {

// Goes by what the list holds at the tap, not by the record's flag, so two taps on one record
// bring the item back to where it was.
template <class T>
void Toggle(Sorvel::SelectableList<T>& list, const T& item) {
    if (list.Contains(item)) list.Remove(item);
    else list.Add(item);
}

}  // namespace

std::vector<FilterButtonData> FilterWorkLevelButtonData::Create(Sorvel::SelectableList<int>& filterWorkLevels) {
    std::vector<FilterButtonData> datas;
    for (int level : MyProjectConst::WorkLevels())
        datas.push_back({MyProjectUtils::GetWorkLevelText(level), filterWorkLevels.Contains(level), [&filterWorkLevels, level] { Toggle(filterWorkLevels, level); }});
    return datas;
}

std::vector<FilterButtonData> FilterWorkTypeButtonData::CreateWorkType(Sorvel::SelectableList<WorkType>& filterWorkTypes) {
    std::vector<FilterButtonData> datas;
    for (WorkType type : WorkTypeExtensionMethods::All())
        datas.push_back({WorkTypeExtensionMethods::GetName(type), filterWorkTypes.Contains(type), [&filterWorkTypes, type] { Toggle(filterWorkTypes, type); }});
    return datas;
}

}  // namespace MyProject
