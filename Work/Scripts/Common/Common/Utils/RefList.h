#pragma once
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

namespace MyProject::RefList {

// A list held across waits: each element reads empty once destroyed. A missing element is a caller
// fault (NullReferenceException), not one to skip.
template <class T>
std::vector<Platform::Ref<T>> Hold(const std::vector<T*>& items) {
    std::vector<Platform::Ref<T>> held;
    held.reserve(items.size());
    for (T* item : items) {
        if (!item) throw Platform::NullReferenceException();
        held.emplace_back(item);
    }
    return held;
}

}  // namespace MyProject::RefList
