/*
 * Ties a scrolling list of WorkHistoryData to its owner: SetOnClick stores the handler in the
 * context type that the cells are also built on.
 */
#pragma once
#include <functional>
#include <utility>
#include "Base/Scripts/System/CellView/CellScrollRectBase.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"

namespace MyProject::WorkHistoryDetail {

struct WorkHistoryCellScrollRectContext {
    // Empty until SetOnClick runs, and calling an empty std::function throws, so test it first.
    std::function<void(const WorkHistoryData&)> OnClick;
};

// The child's plays, newest first, as a scrolling list.
class WorkHistoryCellScrollRect final : public CellScrollRectBase<WorkHistoryData, WorkHistoryCellScrollRectContext> {
public:
    void SetOnClick(std::function<void(const WorkHistoryData&)> onClick) { Context().OnClick = std::move(onClick); }
};

}  // namespace MyProject::WorkHistoryDetail
