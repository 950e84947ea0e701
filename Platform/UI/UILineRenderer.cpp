/*
 * Builds a line mesh from a list of points, two vertices per point and two triangles per segment.
 * The setters only mark the vertices dirty; OnPopulateMesh does the work, taking each corner's
 * direction from the normals of the segments that meet there.
 */
#include "Platform/UI/UILineRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<UILineRenderer>("UILineRenderer", {"Graphic"}); }
} s_registration;

// Unit vector a quarter turn counter-clockwise from a to b: heading (1, 0) gives (0, 1). Points
// that coincide give zero instead of a division by zero.
glm::vec2 Normal(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-6f) return glm::vec2(0.0f);
    d /= len;
    return {-d.y, d.x};
}
}  // namespace

void UILineRenderer::SetPoints(std::vector<glm::vec2> points) {
    m_points = std::move(points);
    SetVerticesDirty();
}

void UILineRenderer::SetLineThickness(float value) {
    if (value == m_lineThickness) return;
    m_lineThickness = value;
    SetVerticesDirty();
}

void UILineRenderer::SetLoop(bool value) {
    if (value == m_loop) return;
    m_loop = value;
    SetVerticesDirty();
}

void UILineRenderer::OnPopulateMesh(VertexHelper& vh) {
    // Repeated points make no segment and no direction.
    std::vector<glm::vec2> pts;
    for (glm::vec2 p : m_points)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-6f) pts.push_back(p);
    // A loop whose last point repeats the first would have a zero-length closing segment: A, B, C,
    // A becomes A, B, C.
    if (m_loop && pts.size() > 2 && glm::length(pts.front() - pts.back()) <= 1e-6f) pts.pop_back();
    const size_t n = pts.size();
    if (n < 2 || m_lineThickness <= 0) return;
    const bool closed = m_loop && n > 2;
    const float half = m_lineThickness * 0.5f;
    const Color32 c = Color32::FromColor(m_color);
    // A closed line visits its first point twice, so that the seam has vertices with u = 0 and
    // others with u = 1.
    const size_t count = closed ? n + 1 : n;
    for (size_t k = 0; k < count; ++k) {
        const size_t i = k % n;
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const glm::vec2 nPrev = hasPrev ? Normal(pts[(i + n - 1) % n], pts[i]) : glm::vec2(0.0f);
        const glm::vec2 nNext = hasNext ? Normal(pts[i], pts[(i + 1) % n]) : glm::vec2(0.0f);
        glm::vec2 offset;
        if (!hasPrev) {
            offset = nNext * half;
        } else if (!hasNext) {
            offset = nPrev * half;
        } else {
            glm::vec2 miter = nPrev + nNext;
            const float len = glm::length(miter);
            if (len < 1e-4f) {
                offset = nNext * half;  // the line turns straight back
            } else {
                miter /= len;
                // Dividing by the cosine keeps the band's width through the corner. For a right
                // angle it is about 0.707, so a half width of 1 gives an offset 1.414 long. The
                // floor of 0.25 takes over at turns sharper than about 151 degrees.
                const float cosHalf = std::max(glm::dot(miter, nNext), 0.25f);
                offset = miter * (half / cosHalf);
            }
        }
        const glm::vec2 p = pts[i];
        // u advances by point, not by distance: the middle one of three points gets 0.5 however
        // long its segments are.
        const float u = count > 1 ? static_cast<float>(k) / (count - 1) : 0.0f;
        vh.AddVert(glm::vec3(p - offset, 0.0f), c, {u, 0.0f});
        vh.AddVert(glm::vec3(p + offset, 0.0f), c, {u, 1.0f});
        if (k > 0) {
            // The previous point owns vertices b - 2 and b - 1, this one b and b + 1. For k = 1
            // the triangles are 0, 1, 3 and 3, 2, 0, which relies on vh being empty at the start.
            const int b = static_cast<int>(2 * k);
            vh.AddTriangle(b - 2, b - 1, b + 1);
            vh.AddTriangle(b + 1, b, b - 2);
        }
    }
}

void UILineRenderer::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Visit("m_points", ValueOf(m_points));
    v.Visit("m_lineThickness", ValueOf(m_lineThickness));
    v.Visit("m_loop", ValueOf(m_loop));
}

}  // namespace Platform
