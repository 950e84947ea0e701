/*
 * Keeps a mesh's vertex data and triangle lists consistent and derives normals, tangents and
 * bounds from them. The sub-mesh lists hold the triangles, and m_triangles is their concatenation,
 * rebuilt whenever they change. Indices and normals are checked against the current vertex count,
 * so vertices have to be set first. Tangents use the normals when there are some, so new normals
 * belong before RecalculateTangents; neither is refreshed by a change of vertices, while the
 * bounds are.
 */
#include "Platform/Render/Mesh.h"

#include <cmath>
#include <string>
#include <glm/geometric.hpp>
#include "Platform/Core/Exceptions.h"

namespace Platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
}

namespace {
// Valid indices run from 0 to vertexCount - 1, and an empty list passes. Callers run this before
// they change anything, so a rejected list leaves the mesh as it was.
void CheckTriangles(const std::vector<uint32_t>& triangles, size_t vertexCount) {
    if (triangles.size() % 3 != 0)
        throw ArgumentException("Mesh triangles need three indices each (got " + std::to_string(triangles.size()) + ").");
    for (uint32_t i : triangles)
        if (i >= vertexCount)
            throw ArgumentException("Mesh triangle index " + std::to_string(i) + " is past the " + std::to_string(vertexCount) + " vertices.");
}
}  // namespace

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    CheckTriangles(triangles, m_vertices.size());
    // Copies the list, so it has to come before the move on the next line empties it.
    m_subMeshes.assign(1, triangles);
    m_triangles = std::move(triangles);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw ArgumentOutOfRangeException("A mesh has at least one sub-mesh (asked for " + std::to_string(count) + ").");
    // Lists that remain keep their triangles; the flat list is then rebuilt, because dropping a
    // sub-mesh drops its triangles too.
    m_subMeshes.resize(static_cast<size_t>(count));
    m_triangles.clear();
    for (const auto& sub : m_subMeshes) m_triangles.insert(m_triangles.end(), sub.begin(), sub.end());
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw ArgumentOutOfRangeException("Sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(subMeshCount()) + ".");
    CheckTriangles(triangles, m_vertices.size());
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    // The count stays the same; the call is made for its rebuilding of m_triangles.
    SetSubMeshCount(subMeshCount());
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw ArgumentOutOfRangeException("Sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(subMeshCount()) + ".");
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

// An empty list is valid and removes the normals.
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
        // A vertex on no triangle, or whose faces cancel out, has a zero sum; it keeps a zero
        // normal, as dividing by its length would give NaN.
        n = length > 0.0f ? n / length : glm::vec3(0.0f);
    }
    m_normals = std::move(sums);
}

// Sums the u and v directions of the faces around each vertex, then squares the u direction up
// against the normal.
void Mesh::RecalculateTangents() {
    const size_t n = m_vertices.size();
    std::vector<glm::vec3> along_u(n, glm::vec3(0.0f)), along_v(n, glm::vec3(0.0f)), faces(n, glm::vec3(0.0f));
    auto uv = [&](uint32_t i) { return i < m_uv.size() ? m_uv[i] : glm::vec2(0.0f); };
    for (size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const uint32_t a = m_triangles[t], b = m_triangles[t + 1], c = m_triangles[t + 2];
        const glm::vec3 e1 = m_vertices[b] - m_vertices[a], e2 = m_vertices[c] - m_vertices[a];
        const glm::vec2 d1 = uv(b) - uv(a), d2 = uv(c) - uv(a);
        const glm::vec3 face = glm::cross(e1, e2);
        faces[a] += face, faces[b] += face, faces[c] += face;
        const float det = d1.x * d2.y - d2.x * d1.y;
        // The determinant is zero when the three texture coordinates lie on one line, so no
        // direction can be solved. The face has already been added to faces and still counts
        // towards the normal.
        if (std::abs(det) <= 1e-12f) continue;
        // Solves e = du * U + dv * V for the surface directions U and V of growing u and v.
        const glm::vec3 u = (e1 * d2.y - e2 * d1.y) / det, v = (e2 * d1.x - e1 * d2.x) / det;
        for (uint32_t i : {a, b, c}) along_u[i] += u, along_v[i] += v;
    }
    // Vertices that the loop below skips keep this default.
    m_tangents.assign(n, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 normal = i < m_normals.size() ? m_normals[i] : faces[i];
        if (glm::length(normal) <= 0.0f) continue;
        normal = glm::normalize(normal);
        // Takes out the part along the normal: with normal (0, 0, 1), a sum of (2, 0, 1) becomes
        // (2, 0, 0), which is normalised to (1, 0, 0).
        const glm::vec3 t = along_u[i] - normal * glm::dot(normal, along_u[i]);
        if (glm::length(t) <= 1e-12f) continue;
        // Mirrored texture coordinates give -1: for normal (0, 0, 1) and t (1, 0, 0) the cross
        // product is (0, 1, 0), and a v direction of (0, -1, 0) points against it.
        const float w = glm::dot(glm::cross(normal, t), along_v[i]) < 0.0f ? -1.0f : 1.0f;
        m_tangents[i] = glm::vec4(glm::normalize(t), w);
    }
}

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_normals.clear();
    m_tangents.clear();
    m_triangles.clear();
    // One empty sub-mesh remains, as a mesh has at least one.
    m_subMeshes.assign(1, {});
    m_bounds = {};
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starts at the first vertex, not at a default box, which could pull a point into the bounds
    // that the mesh does not have.
    m_bounds = {m_vertices[0], glm::vec3(0.0f)};
    for (const auto& v : m_vertices) m_bounds.Encapsulate(v);
}

}  // namespace Platform
