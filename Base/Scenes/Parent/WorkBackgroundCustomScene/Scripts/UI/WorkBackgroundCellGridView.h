#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"

namespace MyProject {
class WorkBackgroundMaster;
}

namespace MyProject::WorkBackgroundCustom {

struct WorkBackgroundCellGridViewContext {
    // The scene's working list itself: cells read it whenever they are drawn.
    const std::vector<int>* SelectedWorkBackgroundIds = nullptr;
    std::function<void(const WorkBackgroundMaster*)> OnClick;
};

// The scrolling grid of every background's preview.
class WorkBackgroundCellGridView final : public CellGridViewBase<const WorkBackgroundMaster*, WorkBackgroundCellGridViewContext> {
public:
    void SetSelectedWorkBackgroundIds(const std::vector<int>* ids) { Context().SelectedWorkBackgroundIds = ids; }
    void SetOnClick(std::function<void(const WorkBackgroundMaster*)> onClick) { Context().OnClick = std::move(onClick); }
};

}  // namespace MyProject::WorkBackgroundCustom
