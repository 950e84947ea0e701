#pragma once
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace SplineGroup {

class LineRendererController;

// Draws a spline group as lines, one line per stroke for each line template (a layer), and hands
// each layer to the tracers and animators on this node that name its template.
class SplineGroupRenderer final : public Platform::Component {
public:
    Platform::Ref<SplineGroup> splineGroup;
    std::vector<Platform::AssetRef<Platform::TemplateAsset>> rendererTemplates;
    float segmentLength = 0.1f;
    bool isAutoRebuild = true;

    void Rebuild();
    // The group is copied under this node; a group set before stays where it is.
    void SetSplineGroupTemplate(SplineGroup* group);
    void SetSplineGroupTemplate(const Platform::TemplateAsset& groupTemplate);
    void Clear();
    SplineGroup* GetSplineGroup() const { return splineGroup.Get(); }
    const std::vector<std::vector<Platform::Ref<LineRendererController>>>& RendererControllersList() const { return _rendererControllersList; }

    void Start() override;

private:
    void MakeLines();

    std::vector<std::vector<Platform::Ref<Platform::Node>>> _rendererObjectsList;
    std::vector<std::vector<Platform::Ref<LineRendererController>>> _rendererControllersList;
    PLATFORM_FIELDS(SplineGroupRenderer, splineGroup, rendererTemplates, segmentLength, isAutoRebuild)
};

}  // namespace SplineGroup
