/*
 * Finds the node under a pointer from the current event system's stored event data. The variants
 * without an id choose one and end in the lookup by id, which gives null without an event system
 * or data.
 */
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Platform/App/Input.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CustomStandaloneInputModule, CustomStandaloneInputModule);

Platform::Node* CustomStandaloneInputModule::GetLastPointerNode(int pointerId) const {
    auto* system = Platform::EventSystem::current();
    if (!system) return nullptr;
    const Platform::PointerEventData* data = system->GetPointerEventData(pointerId);
    return data ? data->pointerCurrentRaycast.node.Get() : nullptr;
}

Platform::Node* CustomStandaloneInputModule::GetLastPointerNode() const { return GetLastPointerNode(Platform::kMousePointerId); }

Platform::Node* CustomStandaloneInputModule::GetLastPointerNodeByFirstPointerId() const {
    // Touch 0 is the first in the current list, not finger 0: its fingerId has to be read.
    const int id = Platform::Input::touchCount() > 0 ? Platform::Input::GetTouch(0).fingerId : Platform::kMousePointerId;
    return GetLastPointerNode(id);
}

}  // namespace MyProject
