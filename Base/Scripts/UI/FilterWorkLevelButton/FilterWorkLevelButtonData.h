#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"

namespace MyProject {

// One level of a filter row: whether it is chosen and what a tap does. IsFirst marks the first drawing of a
// dialog, which sets switches without their animation.
struct FilterWorkLevelButtonData {
    FilterWorkLevelButtonData(int workLevel, bool isSelected, std::function<void()> onClick, bool isFirst)
        : WorkLevel(workLevel), IsSelected(isSelected), OnClick(std::move(onClick)), IsFirst(isFirst) {}
    // Bound to the list: chosen when the list holds the level, a tap adds or removes it. The list must
    // outlive the record.
    FilterWorkLevelButtonData(int workLevel, Sorvel::SelectableList<int>& filterWorkLevels, bool isFirst);

    // One record per level of the app, 1 to 5.
    static std::vector<FilterWorkLevelButtonData> Create(Sorvel::SelectableList<int>& filterWorkLevels, bool isFirst);

    int WorkLevel;
    bool IsSelected;
    std::function<void()> OnClick;
    bool IsFirst;
};

}  // namespace MyProject
