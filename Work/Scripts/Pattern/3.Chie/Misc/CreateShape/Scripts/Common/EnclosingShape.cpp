/*
 * Decides whether a shape made from corner points holds a picture's outline, and keeps a dragged
 * handle on the screen. IsInside asks ContainsPoint for each outline point, so a single point
 * outside is enough to fail the shape.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/EnclosingShape.h"
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace MyProject::CreateShape {

bool IShape::IsInside(std::span<const glm::vec2> outline) const {
    return std::ranges::all_of(outline, [this](glm::vec2 point) { return ContainsPoint(point); });
}

Triangle::Triangle(std::span<const glm::vec2> vertices) {
    if (vertices.size() >= 3) {
        m_a = vertices[0];
        m_b = vertices[1];
        m_c = vertices[2];
    }
}

// Solves point = a + u * ac + v * ab. With corners (0, 0), (4, 0), (0, 4) and the point (1, 1), u
// and v are both 0.25, so it is inside.
bool Triangle::ContainsPoint(glm::vec2 point) const {
    const glm::vec2 ac = m_c - m_a, ab = m_b - m_a, ap = point - m_a;
    const float cc = glm::dot(ac, ac), cb = glm::dot(ac, ab), cp = glm::dot(ac, ap);
    const float bb = glm::dot(ab, ab), bp = glm::dot(ab, ap);
    const float determinant = cc * bb - cb * cb;
    // Said outright rather than left to infinities: a flat triangle must not hold its own line.
    if (determinant == 0.0f) return false;
    const float inv = 1.0f / determinant;
    const float u = (bb * cp - cb * bp) * inv;
    const float v = (cc * bp - cb * cp) * inv;
    return u >= 0.0f && v >= 0.0f && u + v <= 1.0f;
}

bool Quadrilateral::ContainsPoint(glm::vec2 point) const {
    bool inside = false;
    const std::size_t n = m_vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = m_vertices[i], b = m_vertices[(i + 1) % n];
        // Counts the edges crossed by a ray towards +x. The first test also skips level edges,
        // whose b.y - a.y would divide by zero.
        if ((b.y > point.y) != (a.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Clamping after the grip is added bounds the handle's centre, not the finger: x within 8.125 and
// y within 3.75 either way.
glm::vec2 ShapeVertexBounds::DragTo(glm::vec2 pointer, glm::vec2 grip) {
    return glm::clamp(pointer + grip, LEFT_BOTTOM, RIGHT_TOP);
}

}  // namespace MyProject::CreateShape
