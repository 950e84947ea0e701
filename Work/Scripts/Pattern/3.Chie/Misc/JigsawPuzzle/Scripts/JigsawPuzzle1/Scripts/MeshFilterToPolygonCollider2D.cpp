/*
 * Turns a triangle mesh into a collider path by finding its outline. Update runs the helpers in a
 * fixed order: list all directed edges, drop the pairs shared by two triangles, then chain the
 * rest. Edges are matched by vertex index, not by position, so neighbouring triangles must share
 * their vertices.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/MeshFilterToPolygonCollider2D.h"

#include <utility>
#include <glm/vec2.hpp>
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"

namespace MyProject::JigsawPuzzle {

namespace EdgeHelpers {

// A square cut into triangles 0 1 2 and 0 2 3 yields 2-0 and 0-2, which FindBoundary cancels,
// leaving its four sides.
std::vector<Edge> GetEdges(const std::vector<uint32_t>& triangles) {
    std::vector<Edge> edges;
    edges.reserve(triangles.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        edges.push_back({a, b});
        edges.push_back({b, c});
        edges.push_back({c, a});
    }
    return edges;
}

std::vector<Edge> FindBoundary(std::vector<Edge> edges) {
    for (long i = static_cast<long>(edges.size()) - 1; i > 0; --i)
        for (long j = i - 1; j >= 0; --j)
            if (edges[j].v1 == edges[i].v2 && edges[j].v2 == edges[i].v1) {
                // The neighbouring triangle walks the same edge back: an inner edge.
                edges.erase(edges.begin() + i);
                // The later edge went first, so j still points at its partner. With two entries
                // gone, the extra step down lands on the next unchecked edge.
                edges.erase(edges.begin() + j);
                --i;
                break;
            }
    return edges;
}

std::vector<Edge> SortEdges(std::vector<Edge> edges) {
    // Each step pulls the follower of edge i into place i + 1: 0-1, 2-3, 1-2, 3-0 becomes 0-1,
    // 1-2, 2-3, 3-0. The last edge needs no search.
    for (size_t i = 0; i + 2 < edges.size(); ++i)
        for (size_t n = i + 1; n < edges.size(); ++n)
            if (edges[n].v1 == edges[i].v2) {
                if (n != i + 1) std::swap(edges[n], edges[i + 1]);
                break;
            }
    return edges;
}

}  // namespace EdgeHelpers

void MeshFilterToPolygonCollider2D::Update(Platform::MeshFilter* meshFilter, Platform::PolygonCollider2D* polygonCollider2D) {
    const Platform::Mesh* mesh = meshFilter ? meshFilter->sharedMesh().get() : nullptr;
    if (!mesh || !polygonCollider2D) return;
    polygonCollider2D->SetPathCount(1);
    const auto& vertices = mesh->vertices();
    std::vector<glm::vec2> path;
    for (const EdgeHelpers::Edge& e : EdgeHelpers::SortEdges(EdgeHelpers::FindBoundary(EdgeHelpers::GetEdges(mesh->triangles()))))
        path.emplace_back(vertices[e.v1].x, vertices[e.v1].y);
    polygonCollider2D->SetPath(0, std::move(path));
}

}  // namespace MyProject::JigsawPuzzle
