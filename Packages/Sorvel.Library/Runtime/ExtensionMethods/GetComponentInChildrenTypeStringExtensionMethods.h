#pragma once
#include <string_view>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"

// Components found by the name of their type, for code that knows a type only as text.
namespace Sorvel::GetComponentInChildrenTypeStringExtensionMethods {

// The node first, then depth first; on each node the first component of that type name.
Platform::Component* GetComponentInChildren(Platform::Node* self, std::string_view type, bool includeInactive = false);
// At most one component per node, in walk order.
std::vector<Platform::Component*> GetComponentsInChildren(Platform::Node* self, std::string_view type, bool includeInactive = false);
Platform::Component* GetComponentInChildren(const Platform::Component* self, std::string_view type, bool includeInactive = false);
std::vector<Platform::Component*> GetComponentsInChildren(const Platform::Component* self, std::string_view type, bool includeInactive = false);

}  // namespace Sorvel::GetComponentInChildrenTypeStringExtensionMethods
