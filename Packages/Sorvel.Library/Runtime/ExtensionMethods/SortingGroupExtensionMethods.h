/*
 * Gives each sorting group in a list the same order, passing every entry through the guard before
 * it is changed.
 */
#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Render/SortingGroup.h"

namespace Sorvel::SortingGroupExtensionMethods {

inline void SetSortingOrder(const std::vector<Platform::SortingGroup*>& self, int order) {
    for (auto* g : self) EngineObjectGuard::Require(g).SetSortingOrder(order);
}

}  // namespace Sorvel::SortingGroupExtensionMethods
