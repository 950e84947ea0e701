#pragma once
#include <concepts>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Component.h"

namespace Platform {
class Renderer;
}

// A disabled renderer draws nothing while its node stays active.
namespace Sorvel::RendererExtensionMethods {

template <class T>
    requires std::derived_from<T, Platform::Renderer>
void SetEnabled(const std::vector<T*>& self, bool enabled) {
    for (T* r : self) EngineObjectGuard::Require(r).SetEnabled(enabled);
}

}  // namespace Sorvel::RendererExtensionMethods
