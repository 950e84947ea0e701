/*
 * Builds filter records from a selectable list: IsSelected is a snapshot taken at construction,
 * while OnClick works on the live list. After a tap, new records are needed to show the new
 * choice.
 */
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButtonData.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"

namespace MyProject {

// The level is captured by value, so each record toggles its own level.
FilterWorkLevelButtonData::FilterWorkLevelButtonData(int workLevel, Sorvel::SelectableList<int>& filterWorkLevels, bool isFirst)
    : FilterWorkLevelButtonData(workLevel, filterWorkLevels.Contains(workLevel), [&filterWorkLevels, workLevel] { filterWorkLevels.AddOrRemove(workLevel); },
                                isFirst) {}

std::vector<FilterWorkLevelButtonData> FilterWorkLevelButtonData::Create(Sorvel::SelectableList<int>& filterWorkLevels, bool isFirst) {
    std::vector<FilterWorkLevelButtonData> datas;
    for (int level : MyProjectConst::WorkLevels()) datas.emplace_back(level, filterWorkLevels, isFirst);
    return datas;
}

}  // namespace MyProject
