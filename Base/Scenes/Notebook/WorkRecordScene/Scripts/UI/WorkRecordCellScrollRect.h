#pragma once
#include <functional>
#include <utility>
#include "Base/Scripts/System/CellView/CellScrollRectBase.h"
#include "Base/Scripts/System/Data/WorkRecordData.h"

namespace MyProject::WorkRecord {

struct WorkRecordCellScrollRectContext {
    std::function<void(const WorkRecordData&)> OnClick;
};

// The child's work records in menu order, as a scrolling list.
class WorkRecordCellScrollRect final : public CellScrollRectBase<WorkRecordData, WorkRecordCellScrollRectContext> {
public:
    void SetOnClick(std::function<void(const WorkRecordData&)> onClick) { Context().OnClick = std::move(onClick); }
};

}  // namespace MyProject::WorkRecord
