#pragma once
#include <memory>
#include "Platform/Core/Object.h"
#include "Platform/Tasks/Task.h"

namespace Platform::detail {

// The typed view of an asset load: nullptr when the asset is not a T.
template <class T>
Task<std::shared_ptr<T>> CastAssetTask(Task<std::shared_ptr<Object>> load) {
    co_return std::dynamic_pointer_cast<T>(co_await load);
}

}  // namespace Platform::detail
