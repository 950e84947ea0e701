#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Object.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/Color32.h"

namespace Platform {

// Triangles with per-vertex position, texture coordinate, colour and normal, in the owner's local space.
class Mesh final : public Object {
public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::vector<glm::vec3>& vertices() const { return m_vertices; }
    const std::vector<glm::vec2>& uv() const { return m_uv; }
    const std::vector<Color32>& colors() const { return m_colors; }
    // Empty: the mesh is drawn unlit.
    const std::vector<glm::vec3>& normals() const { return m_normals; }
    // Every sub-mesh's triangles, in sub-mesh order.
    const std::vector<uint32_t>& triangles() const { return m_triangles; }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }

    void SetVertices(std::vector<glm::vec3> vertices);
    // Missing UVs read as (0,0), missing colours as white.
    void SetUVs(std::vector<glm::vec2> uv) { m_uv = std::move(uv); }
    void SetColors(std::vector<Color32> colors) { m_colors = std::move(colors); }
    // One per vertex (ArgumentException otherwise), or none.
    void SetNormals(std::vector<glm::vec3> normals);
    // Each vertex the unit average of the triangles it belongs to, weighted by their area: vertices
    // shared by faces give smooth shading, a face of vertices of its own is flat.
    void RecalculateNormals();
    // One per vertex after RecalculateTangents: the direction in which u grows along the surface (xyz,
    // at right angles to the normal) and w = +1 or -1, the side on which v grows.
    const std::vector<glm::vec4>& tangents() const { return m_tangents; }
    // From the texture coordinates and the normals (a mesh without normals uses its faces' own, area
    // weighted); a vertex on no triangle, or whose u does not change, gets (1, 0, 0, 1).
    void RecalculateTangents();
    // Three indices per triangle; ArgumentException for an index past the vertices. The mesh is then
    // one sub-mesh of these triangles.
    void SetTriangles(std::vector<uint32_t> triangles);
    // Sub-meshes: triangle lists drawn each with a material of their own (MeshRenderer). A larger
    // count adds empty ones, a smaller drops the last; at least one.
    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // The same checks as above; ArgumentOutOfRangeException for a sub-mesh outside the count.
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh);
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    void Clear();

    Bounds bounds() const { return m_bounds; }
    void RecalculateBounds();

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec2> m_uv;
    std::vector<Color32> m_colors;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec4> m_tangents;
    std::vector<uint32_t> m_triangles;
    std::vector<std::vector<uint32_t>> m_subMeshes{1};
    Bounds m_bounds;
};

}  // namespace Platform
