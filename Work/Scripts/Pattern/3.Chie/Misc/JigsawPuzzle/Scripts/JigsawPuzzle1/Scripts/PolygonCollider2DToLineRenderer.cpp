/*
 * Prepares an outline for drawing and shows it with two line copies. InterpolateVectors adds
 * points along long stretches, and Create puts a forward and a reversed point list on one copy
 * each.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/PolygonCollider2DToLineRenderer.h"

#include <cmath>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"

namespace MyProject::JigsawPuzzle {

std::vector<glm::vec3> PolygonCollider2DToLineRenderer::InterpolateVectors(const std::vector<glm::vec2>& points, float maxDistance) {
    std::vector<glm::vec3> out;
    if (points.empty()) return out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[i + 1];
        out.emplace_back(a, 0.0f);
        const float d = glm::length(b - a);
        if (!(d > maxDistance)) continue;
        // Whole steps only, and the remainder joins the last stretch: a length of 10 with
        // maxDistance 3 adds points at 3 and 6, then runs on to 10.
        const int steps = static_cast<int>(d / maxDistance);
        const glm::vec2 direction = d > 0.00001f ? (b - a) / d : glm::vec2(0.0f);
        for (int k = 1; k < steps; ++k) out.emplace_back(a + direction * (static_cast<float>(k) * maxDistance), 0.0f);
    }
    // The loop adds only the start of each stretch, so the final point is added here; a single
    // point comes back as itself.
    out.emplace_back(points.back(), 0.0f);
    return out;
}

void PolygonCollider2DToLineRenderer::Create(const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& reversedPoints,
                                             Platform::LineRenderer* lineRendererSource, Platform::Node* parent) {
    for (const auto* shown : {&points, &reversedPoints}) {
        Platform::LineRenderer* line = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(lineRendererSource, parent);
        // Both copies take their count from points, so reversedPoints should have the same length.
        line->SetPositionCount(static_cast<int>(points.size()));
        line->SetPositions(*shown);
    }
}

}  // namespace MyProject::JigsawPuzzle
