/*
 * Turns an enum's full set of values into filter records through one shared template. The two
 * public functions supply only the value list and the name lookup, so selection and tap handling
 * stay the same for both enums.
 */
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButtonData.h"
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"

namespace MyProject {

namespace {

// The lambda in each record captures the caller's list through this reference parameter, so it
// stays valid after the return for as long as that list lives; the type is copied per record.
template <class T, class Types, class Name>
std::vector<FilterWorkTypeButtonData> Create(Sorvel::SelectableList<T>& list, const Types& all, Name name, bool isFirst) {
    std::vector<FilterWorkTypeButtonData> datas;
    for (T type : all) datas.emplace_back(static_cast<int>(type), name(type), list.Contains(type), [&list, type] { list.AddOrRemove(type); }, isFirst);
    return datas;
}

}  // namespace

std::vector<FilterWorkTypeButtonData> FilterWorkTypeButtonData::CreateWorkType(Sorvel::SelectableList<WorkType>& filterWorkTypes, bool isFirst) {
    return Create(filterWorkTypes, WorkTypeExtensionMethods::All(), [](WorkType t) { return std::string(WorkTypeExtensionMethods::GetName(t)); }, isFirst);
}

std::vector<FilterWorkTypeButtonData> FilterWorkTypeButtonData::CreateThemeWorkType(Sorvel::SelectableList<ThemeWorkType>& filterThemeWorkTypes) {
    return Create(filterThemeWorkTypes, ThemeWorkTypeExtensionMethods::All(),
                  [](ThemeWorkType t) { return std::string(ThemeWorkTypeExtensionMethods::GetName(t)); }, false);
}

}  // namespace MyProject
