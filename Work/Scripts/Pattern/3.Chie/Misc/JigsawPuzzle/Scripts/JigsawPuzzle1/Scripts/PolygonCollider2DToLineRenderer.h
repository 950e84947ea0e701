#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform {
class LineRenderer;
class Node;
}  // namespace Platform

namespace MyProject::JigsawPuzzle {

// Draws a piece's outline with line copies.
class PolygonCollider2DToLineRenderer final {
public:
    PolygonCollider2DToLineRenderer() = delete;

    // The polyline (not closed) with long stretches cut into pieces maxDistance long, z = 0.
    static std::vector<glm::vec3> InterpolateVectors(const std::vector<glm::vec2>& points, float maxDistance);
    // Two active copies of the inactive line template under parent: the first shows points, the second
    // reversedPoints; each holds as many positions as points.
    static void Create(const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& reversedPoints,
                       Platform::LineRenderer* lineRendererSource, Platform::Node* parent);
};

}  // namespace MyProject::JigsawPuzzle
