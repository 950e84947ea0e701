#pragma once
#include <cstdint>
#include <vector>

namespace Platform {
class MeshFilter;
class PolygonCollider2D;
}  // namespace Platform

namespace MyProject::JigsawPuzzle {

// The outline of a triangle mesh: the edges only one triangle walks.
namespace EdgeHelpers {

// A directed edge of a triangle, by vertex index.
struct Edge {
    uint32_t v1 = 0;
    uint32_t v2 = 0;
    bool operator==(const Edge&) const = default;
};

// (a, b), (b, c), (c, a) of every triangle, in order.
std::vector<Edge> GetEdges(const std::vector<uint32_t>& triangles);
// The edges with no partner walking them the other way.
std::vector<Edge> FindBoundary(std::vector<Edge> edges);
// Reorders the edges so each starts where the one before ends.
std::vector<Edge> SortEdges(std::vector<Edge> edges);

}  // namespace EdgeHelpers

class MeshFilterToPolygonCollider2D final {
public:
    MeshFilterToPolygonCollider2D() = delete;
    // Gives the collider one path, the mesh's outline in walking order; nothing without a mesh.
    static void Update(Platform::MeshFilter* meshFilter, Platform::PolygonCollider2D* polygonCollider2D);
};

}  // namespace MyProject::JigsawPuzzle
