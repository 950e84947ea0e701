#pragma once
#include <concepts>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel::EngineObjectExtensionMethods {

// Deferred destroy of a node or component that is still there.
template <class T>
    requires std::derived_from<T, Platform::Node> || std::derived_from<T, Platform::Component>
void DestroyIfNotNull(T* self) {
    if (!Platform::IsNull(self)) Platform::Destroy(self);
}
template <class T>
void DestroyIfNotNull(const Platform::Ref<T>& self) { DestroyIfNotNull(self.Get()); }

// Slots that count as null are left as they are; the others are destroyed and emptied.
// A null array does nothing.
template <class T>
void DestroyIfNotNull(std::vector<Platform::Ref<T>>* self) {
    if (!self) return;
    for (auto& slot : *self) {
        if (Platform::IsNull(slot.Get())) continue;
        Platform::Destroy(slot.Get());
        slot.Reset();
    }
}
template <class T>
void DestroyIfNotNull(std::vector<Platform::Ref<T>>& self) { DestroyIfNotNull(&self); }
template <class T>
void DestroyIfNotNull(std::vector<T*>* self) {
    if (!self) return;
    for (T*& slot : *self) {
        if (Platform::IsNull(slot)) continue;
        Platform::Destroy(slot);
        slot = nullptr;
    }
}
template <class T>
void DestroyIfNotNull(std::vector<T*>& self) { DestroyIfNotNull(&self); }

}  // namespace Sorvel::EngineObjectExtensionMethods
