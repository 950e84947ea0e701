#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

class WorkData;
class WorkFileButtonCell;

// Shared by the cells of a folder's work grid.
struct WorkFileButtonGridViewContext {
    // The marked work: the first cell that shows it prepares a scale-in and clears it.
    const WorkData* PlayWorkData = nullptr;
    std::function<void(const WorkData&)> OnClick;
};

// The works of one folder, in the folder dialog; its scroll position is what the scenes keep.
class WorkFileButtonGridView final : public CellGridViewBase<const WorkData*, WorkFileButtonGridViewContext> {
    using Base = CellGridViewBase<const WorkData*, WorkFileButtonGridViewContext>;

public:
    void SetPlayWorkData(const WorkData* workData) { Context().PlayWorkData = workData; }
    void SetOnClick(std::function<void(const WorkData&)> action) { Context().OnClick = std::move(action); }
    // The prepared scale-in of the first cell that has one; an inactive tween when none has.
    Platform::Tween ScaleInTween() const;
    std::vector<WorkFileButtonCell*> Cells() const;
};

}  // namespace MyProject
