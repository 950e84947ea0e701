#pragma once
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject::InstanceSlot {

// Stores an app-wide service in its slot; the slot empties when the registering node is
// destroyed, unless a later registration has replaced it meanwhile.
template <class T>
void Set(Platform::Ref<T>& slot, Platform::Node* node, T* instance) {
    slot = instance;
    if (!node) return;
    Platform::Ref<T> registered(instance);
    node->DestroyToken().Register([&slot, registered] {
        if (slot.Get() == registered.Get()) slot = nullptr;
    });
}

}  // namespace MyProject::InstanceSlot
