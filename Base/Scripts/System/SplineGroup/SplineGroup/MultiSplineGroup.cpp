/*
 * Gathers the spline containers of its groups into its own list, which the base class then
 * samples.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/MultiSplineGroup.h"

#include "Platform/Core/TypeRegistry.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(MultiSplineGroup, MultiSplineGroup);

void MultiSplineGroup::Rebuild(float segmentLength) {
    // Emptied first, so repeated rebuilds add no duplicates.
    splineContainers.clear();
    for (const auto& group : splineGroups) {
        if (const SplineGroup* g = group.Get()) splineContainers.insert(splineContainers.end(), g->splineContainers.begin(), g->splineContainers.end());
    }
    SplineGroup::Rebuild(segmentLength);
}

}  // namespace SplineGroup
