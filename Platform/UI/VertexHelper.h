#pragma once
#include <cstdint>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Render/Color32.h"

namespace Platform {

// One vertex of a canvas graphic, in the graphic's local space (its pivot at the origin).
struct UIVertex {
    glm::vec3 position{0.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
};

// Builds a graphic's mesh: vertices and triangles. Mesh effects read and rewrite it before it is drawn,
// either as indexed vertices or as a flat triangle stream (three vertices per triangle).
class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }

    void AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0, const glm::vec2& uv1 = glm::vec2(0.0f)) {
        m_vertices.push_back({position, color, uv0, uv1});
    }
    void AddVert(const UIVertex& v) { m_vertices.push_back(v); }
    void AddTriangle(int a, int b, int c);
    // Corners in order around the quad: two triangles (0,1,2) and (2,3,0).
    void AddUIVertexQuad(const UIVertex (&verts)[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // Replaces nothing: appends triangles given as three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    // The mesh as a flat triangle list (what AddUIVertexTriangleStream takes back).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    void PopulateUIVertex(UIVertex& v, int i) const { v = m_vertices.at(static_cast<size_t>(i)); }
    void SetUIVertex(const UIVertex& v, int i) { m_vertices.at(static_cast<size_t>(i)) = v; }

    const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    std::vector<UIVertex>& Vertices() { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace Platform
