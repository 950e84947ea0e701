#include "Platform/Render/Mesh.h"

#include <string>
#include <glm/geometric.hpp>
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

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    if (!normals.empty() && normals.size() != m_vertices.size())
        throw ArgumentException("Mesh normals need one per vertex (got " + std::to_string(normals.size()) + " for " +
                                std::to_string(m_vertices.size()) + " vertices).");
    m_normals = std::move(normals);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(m_vertices.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const uint32_t a = m_triangles[t], b = m_triangles[t + 1], c = m_triangles[t + 2];
        // The cross product's length is twice the area: larger faces weigh more.
        const glm::vec3 n = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        sums[a] += n, sums[b] += n, sums[c] += n;
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : glm::vec3(0.0f);
    }
    m_normals = std::move(sums);
}

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_normals.clear();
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
