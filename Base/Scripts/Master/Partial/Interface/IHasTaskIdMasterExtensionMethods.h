#pragma once
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskId.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"

// First-match lookups by task id over any sequence of rows; nullptr when no row has the id.
namespace MyProject::IHasTaskIdMasterExtensionMethods {

template <class R>
auto FindByTaskId(const R& rows, int taskId) -> decltype(MasterDetail::AddressOf(*std::begin(rows))) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).TaskId() == taskId) return MasterDetail::AddressOf(row);
    return nullptr;
}

template <class R>
auto FindByTaskId(const R& rows, const IHasTaskId& hasTaskId) {
    return FindByTaskId(rows, hasTaskId.TaskId());
}

}  // namespace MyProject::IHasTaskIdMasterExtensionMethods
