#pragma once
#include <utility>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

namespace Sorvel::TaskWhenAllExtensionMethods {

// Completes when every task has completed; then fails with the first failure, if any.
inline Platform::Task<> WhenAll(std::vector<Platform::Task<>> self) { return Platform::WhenAll(std::move(self)); }

// The results in the order of the tasks.
template <class T>
Platform::Task<std::vector<T>> WhenAll(std::vector<Platform::Task<T>> self) {
    return Platform::WhenAll(std::move(self));
}

}  // namespace Sorvel::TaskWhenAllExtensionMethods
