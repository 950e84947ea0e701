/*
 * Turns a group's strokes into line nodes, one set per line template, and connects those sets to
 * the animators and tracers on this node. Rebuild is the common path: it clears the old lines, has
 * the group resample its strokes and then makes new lines from the resulting points. Start, when
 * automatic rebuilding is on, and both template setters lead into it. The node list and the
 * controller list are filled and cleared together, indexed by template and then by stroke.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"

#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupAnimator.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(SplineGroupRenderer, SplineGroupRenderer);

void SplineGroupRenderer::Start() {
    if (isAutoRebuild) Rebuild();
}

void SplineGroupRenderer::Rebuild() {
    SplineGroup* group = splineGroup.Get();
    if (!group) return;
    // MakeLines appends to the lists, so the old lines go first, and the strokes are resampled
    // before it reads their points.
    Clear();
    group->Rebuild(segmentLength);
    MakeLines();
}

void SplineGroupRenderer::SetSplineGroupTemplate(SplineGroup* group) {
    // Thrown before anything changes, so the current group and its lines stay as they are.
    if (!group) throw Platform::ArgumentNullException("group");
    splineGroup = Platform::Instantiate(group, GetNode());
    Rebuild();
}

void SplineGroupRenderer::SetSplineGroupTemplate(const Platform::TemplateAsset& groupTemplate) {
    Platform::Node* copy = Platform::Instantiate(groupTemplate, GetNode());
    auto* group = copy->GetComponent<SplineGroup>();
    if (!group) throw Platform::ArgumentException("The template has no spline group at its root: " + groupTemplate.Name());
    splineGroup = group;
    Rebuild();
}

void SplineGroupRenderer::Clear() {
    for (const auto& nodes : _rendererObjectsList)
        for (const auto& node : nodes)
            if (node) Platform::Destroy(node.Get());
    _rendererObjectsList.clear();
    _rendererControllersList.clear();
}

void SplineGroupRenderer::MakeLines() {
    SplineGroup* group = splineGroup.Get();
    if (!group || rendererTemplates.empty()) return;
    const std::vector<SplineGroupAnimator*> animators = GetNode()->GetComponents<SplineGroupAnimator>();
    const std::vector<SplineGroupTracer*> tracers = GetNode()->GetComponents<SplineGroupTracer>();
    for (const auto& lineTemplate : rendererTemplates) {
        std::vector<Platform::Ref<Platform::Node>> nodes;
        std::vector<Platform::Ref<LineRendererController>> refs;
        std::vector<LineRendererController*> controllers;
        // An unset template still adds empty lists below, which keeps a layer's index equal to its
        // template's index in rendererTemplates.
        if (lineTemplate) {
            for (const auto& points : group->PointsList()) {
                Platform::Node* node = Platform::Instantiate(*lineTemplate.Get(), GetNode());
                auto* controller = node->GetComponent<LineRendererController>();
                if (!controller) throw Platform::ArgumentException("A line template has no line renderer controller: " + lineTemplate->Name());
                controller->SetPoints(points);
                nodes.emplace_back(node);
                refs.emplace_back(controller);
                controllers.push_back(controller);
            }
        }
        _rendererObjectsList.push_back(std::move(nodes));
        _rendererControllersList.push_back(std::move(refs));
        // Several animators or tracers may name one template; each is given the same controllers,
        // in stroke order.
        for (SplineGroupAnimator* animator : animators)
            if (animator->IsSameTemplate(lineTemplate.Get())) animator->Attach(group, controllers);
        for (SplineGroupTracer* tracer : tracers)
            if (tracer->IsSameTemplate(lineTemplate.Get())) tracer->Attach(group, controllers);
    }
}

}  // namespace SplineGroup
