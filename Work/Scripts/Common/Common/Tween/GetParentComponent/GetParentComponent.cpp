/*
 * Resolves targets to the marker on or below them through TweenSearch.
 */
#include "Work/Scripts/Common/Common/Tween/GetParentComponent/GetParentComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(GetParentComponent, GetParentComponent);

namespace GetParentComponentExtensionMethods {

Platform::Component* GetParent2(const Platform::Component* target) { return TweenSearch::First<GetParentComponent>(target, false); }

// The result has one entry per target in the same order, so parents[i] belongs to targets[i]. A
// single target without a marker ends the whole call with the exception, and no partial list comes
// back.
std::vector<Platform::Component*> GetParents2(const std::vector<const Platform::Component*>& targets) {
    std::vector<Platform::Component*> parents;
    parents.reserve(targets.size());
    for (const auto* target : targets) parents.push_back(GetParent2(target));
    return parents;
}

}  // namespace GetParentComponentExtensionMethods

}  // namespace MyProject
