/*
 * Draws the map's path by fitting each segment's curve between two neighbouring points and handing
 * sampled positions to a UI line. A page rebuild walks its segments in list order, and each one
 * takes its end points in world space, moves them into the curve's space and samples there.
 * Positions are read at the moment of the rebuild, so the buttons and the stamp must already stand
 * in their places.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SplineToLineRenderer.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SplineExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageButtonCircles, ThemeWorkStageSelectThemeWorkStageButtonCircles);
PLATFORM_REGISTER_COMPONENT(SplineToLineRenderer, ThemeWorkStageSelectSplineToLineRenderer);
PLATFORM_REGISTER_COMPONENT(SplineToLineRenderers, ThemeWorkStageSelectSplineToLineRenderers);

// An index past the list falls through to the stamp: with ten circles, the segment with index 9
// runs from circle 9 to index 10, the stamp.
glm::vec3 ThemeWorkStageButtonCircles::operator[](int index) const {
    Platform::RectTransform* point = index < static_cast<int>(m_circles.size()) ? m_circles[static_cast<size_t>(index)].Get() : m_stamp.Get();
    return point ? point->GetNode()->Position() : glm::vec3(0.0f);
}

std::vector<glm::vec2> SplineToLineRenderer::Sample(Platform::Spline& spline, glm::vec3 from, glm::vec3 to) {
    while (spline.Count() < 2) spline.Add(Platform::BezierKnot(glm::vec3(0.0f)));
    // The ends come from the buttons; each knot keeps its handles, so the bend is the layout's.
    Sorvel::SplineExtensionMethods::SetKnotPosition(spline, 0, glm::vec3(from.x, from.y, 0.0f));
    Sorvel::SplineExtensionMethods::SetKnotPosition(spline, 1, glm::vec3(to.x, to.y, 0.0f));
    std::vector<glm::vec2> points;
    points.reserve(POINT_COUNT);
    for (int k = 0; k < POINT_COUNT; ++k) {
        // The float cast keeps this from being an integer division: k = 0 gives 0 and k = 63 gives
        // 63 / 63 = 1, so both ends are hit exactly.
        const glm::vec3 p = spline.EvaluatePosition(static_cast<float>(k) / (POINT_COUNT - 1));
        points.emplace_back(p.x, p.y);
    }
    return points;
}

void SplineToLineRenderer::Rebuild() {
    if (m_isRebuilding) return;
    m_isRebuilding = true;
    // The destructor lowers the flag on every way out, including the early return for a missing
    // reference, so a later rebuild is not shut out.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_isRebuilding};
    Platform::SplineContainer* container = m_splineContainer.Get();
    Platform::UILineRenderer* line = m_lineRenderer.Get();
    const ThemeWorkStageButtonCircles* circles = m_circles.Get();
    if (!container || !line || !circles) return;
    // The curve lives in its container's space and the line draws in its own: both ends go through the
    // container's space, and the points through the line's if it stands elsewhere.
    Platform::Node* space = container->GetNode();
    const glm::vec3 from = space->InverseTransformPoint((*circles)[m_index]);
    const glm::vec3 to = space->InverseTransformPoint((*circles)[m_index + 1]);
    // Sample works on the container's own spline, so the moved ends stay in it after the call.
    std::vector<glm::vec2> points = Sample(container->spline(), from, to);
    if (line->GetNode() != space)
        for (glm::vec2& p : points) {
            const glm::vec3 q = line->GetNode()->InverseTransformPoint(space->TransformPoint(glm::vec3(p, 0.0f)));
            p = glm::vec2(q.x, q.y);
        }
    line->SetPoints(std::move(points));
}

void SplineToLineRenderers::Rebuild() {
    for (const Platform::Ref<SplineToLineRenderer>& component : m_components)
        if (auto* c = component.Get()) c->Rebuild();
}

}  // namespace MyProject::ThemeWorkStageSelect
