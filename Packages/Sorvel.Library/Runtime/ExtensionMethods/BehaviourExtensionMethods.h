/*
 * Switches a whole list of components on or off in list order, passing each pointer through
 * EngineObjectGuard before it is used.
 */
#pragma once
#include <concepts>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Component.h"

namespace Sorvel::BehaviourExtensionMethods {

template <class T>
    requires std::derived_from<T, Platform::Component>
void SetEnabled(const std::vector<T*>& self, bool enabled) {
    for (T* b : self) EngineObjectGuard::Require(b).SetEnabled(enabled);
}

}  // namespace Sorvel::BehaviourExtensionMethods
