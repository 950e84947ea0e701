#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"

namespace MyProject {

enum class WorkType : int;
enum class ThemeWorkType : int;

// One work type of a filter row: Index is the type's number, which also picks its icon.
struct FilterWorkTypeButtonData {
    FilterWorkTypeButtonData(int index, std::string name, bool isSelected, std::function<void()> onClick, bool isFirst)
        : Index(index), Name(std::move(name)), IsSelected(isSelected), OnClick(std::move(onClick)), IsFirst(isFirst) {}

    // One record per type in value order, chosen when the list holds it; a tap adds or removes it. The
    // list must outlive the records.
    static std::vector<FilterWorkTypeButtonData> CreateWorkType(Sorvel::SelectableList<WorkType>& filterWorkTypes, bool isFirst);
    // Theme rows are never a dialog's first drawing.
    static std::vector<FilterWorkTypeButtonData> CreateThemeWorkType(Sorvel::SelectableList<ThemeWorkType>& filterThemeWorkTypes);

    int Index;
    std::string Name;
    bool IsSelected;
    std::function<void()> OnClick;
    bool IsFirst;
};

}  // namespace MyProject
