#pragma once
#include <functional>
#include "Base/Scripts/System/CellView/CellViewCore.h"
#include "Base/Scripts/UI/GridEntrance/GridEntrance.h"

namespace MyProject {

class WorkCategoryMaster;

// What the category cells share: the category to mark (cleared by the first cell that shows it)
// and the tap action.
struct WorkCategoryButtonGridViewContext {
    const WorkCategoryMaster* SelectedWorkCategoryMaster = nullptr;
    std::function<void(const WorkCategoryMaster&)> OnClick;
};

class WorkCategoryButtonCell;

// The grid of category buttons; an entry of nullptr is an empty, invisible cell that ends a colour group.
class WorkCategoryButtonGridView final
    : public EntranceCellGridView<const WorkCategoryMaster*, WorkCategoryButtonGridViewContext, WorkCategoryButtonCell> {
public:
    void SetSelectedWorkCategoryMaster(const WorkCategoryMaster* master) { Context().SelectedWorkCategoryMaster = master; }
    void SetOnClick(std::function<void(const WorkCategoryMaster&)> onClick) { Context().OnClick = std::move(onClick); }
};

}  // namespace MyProject
