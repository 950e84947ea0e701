#pragma once
#include <vector>
#include "Platform/Core/Component.h"

namespace MyProject {

// Marks the node of a template that tweens move.
class GetParentComponent final : public Platform::Component {};

namespace GetParentComponentExtensionMethods {
// The first active marker on or below the target; NullReferenceException without one.
Platform::Component* GetParent2(const Platform::Component* target);
std::vector<Platform::Component*> GetParents2(const std::vector<const Platform::Component*>& targets);
}  // namespace GetParentComponentExtensionMethods

}  // namespace MyProject
