#include "Platform/Render/Mesh.h"

#include <string>
#include "Platform/Core/Exceptions.h"

namespace Platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw ArgumentException("Mesh triangles need three indices each (got " + std::to_string(triangles.size()) + ").");
    for (uint32_t i : triangles)
        if (i >= m_vertices.size())
            throw ArgumentException("Mesh triangle index " + std::to_string(i) + " is past the " +
                                    std::to_string(m_vertices.size()) + " vertices.");
    m_triangles = std::move(triangles);
}

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = {};
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    m_bounds = {m_vertices[0], glm::vec3(0.0f)};
    for (const auto& v : m_vertices) m_bounds.Encapsulate(v);
}

}  // namespace Platform
