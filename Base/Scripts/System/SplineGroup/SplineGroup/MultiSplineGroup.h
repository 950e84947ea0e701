#pragma once
#include <vector>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"

namespace SplineGroup {

// The strokes of several groups joined in order into one, sampled in this node's frame.
class MultiSplineGroup final : public SplineGroup {
public:
    std::vector<Platform::Ref<SplineGroup>> splineGroups;

    void Rebuild(float segmentLength) override;

private:
    PLATFORM_FIELDS_BASE(MultiSplineGroup, SplineGroup, splineGroups)
};

}  // namespace SplineGroup
