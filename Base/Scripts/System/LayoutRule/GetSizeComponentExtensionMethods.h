#pragma once
#include <concepts>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/LayoutRule/GetSizeComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace MyProject::GetSizeComponentExtensionMethods {

// The size from the first active GetSizeComponent at or below the component's node.
// NullReferenceException when there is none.
template <class T>
    requires std::derived_from<T, Platform::Component>
glm::vec2 GetSize2(T* self) {
    if (!self) throw Platform::NullReferenceException();
    auto* size = self->GetNode()->template GetComponentInChildren<GetSizeComponent>(false);
    if (!size) throw Platform::NullReferenceException("No active GetSizeComponent under " + self->GetNode()->Name());
    return size->Get();
}

}  // namespace MyProject::GetSizeComponentExtensionMethods
