/*
 * Cuts a node's mesh by a plane and builds a new node for each side. Slice takes the corners to
 * world space, sends whole triangles to the upper or lower Part and splits those that straddle the
 * plane, gathering the split points in cutEdges. FillCutFace closes both halves from that one
 * list, and CreateMesh turns each Part into a node with a renderer, collider and rigidbody. The
 * target is destroyed only after both halves are built; one without a filter, renderer or mesh is
 * left as it was.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"

namespace MyProject::CutSprite {

namespace {

// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
// GetIntersection then returns its first point unchanged.
glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

bool HasNaN(glm::vec3 p) { return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z); }

}  // namespace

// A point exactly on the plane counts as lower. For the normal (0, 1, 0) through y = 2 the
// distance is -2, so y = 3 gives 1 and is upper, while y = 2 gives 0 and is lower.
bool MeshSlicer::Plane::IsUpper(glm::vec3 p) const { return glm::dot(normal, p) + distance > 0.0f; }

MeshSlicer::Halves MeshSlicer::Slice(Platform::Node* target, glm::vec3 slicePosition, glm::vec3 sliceUp,
                                     std::shared_ptr<Platform::Material> slicedMaterial) {
    auto* filter = target->GetComponent<Platform::MeshFilter>();
    if (!filter) {
        Platform::Log::Error("MeshSlicer: " + target->Name() + " has no MeshFilter to slice");
        return {};
    }
    auto* renderer = target->GetComponent<Platform::MeshRenderer>();
    if (!renderer) {
        Platform::Log::Error("MeshSlicer: " + target->Name() + " has no MeshRenderer to slice");
        return {};
    }
    const std::shared_ptr<Platform::Mesh> mesh = filter->sharedMesh();
    // Nothing to cut: keep the target rather than replace it by two empty halves.
    if (!mesh) {
        Platform::Log::Error("MeshSlicer: the MeshFilter of " + target->Name() + " holds no mesh");
        return {};
    }

    Plane plane;
    plane.normal = Normalised(sliceUp);
    plane.distance = -glm::dot(plane.normal, slicePosition);
    const auto& vertices = mesh->vertices();
    const auto& uvs = mesh->uv();
    const auto& triangles = mesh->triangles();
    // The slice position and direction are compared with world points, so the corners are moved
    // there before the side test. The target's own scale and turn are thereby baked into the
    // halves.
    const glm::mat4 toWorld = target->LocalToWorldMatrix();
    auto uvOf = [&](uint32_t i) { return i < uvs.size() ? uvs[i] : glm::vec2(0.0f); };

    Part upper, lower;
    std::vector<Corner> cutEdges;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::array<glm::vec3, 3> v;
        std::array<glm::vec2, 3> uv;
        std::array<bool, 3> side;
        int above = 0;
        bool broken = false;
        for (int k = 0; k < 3; ++k) {
            const uint32_t i = triangles[t + static_cast<size_t>(k)];
            v[k] = glm::vec3(toWorld * glm::vec4(vertices[i], 1.0f));
            // A mesh with too few uvs gets (0, 0) for the missing ones, which keeps the uv list as
            // long as the vertex list.
            uv[k] = uvOf(i);
            broken = broken || HasNaN(v[k]);
            side[k] = plane.IsUpper(v[k]);
            above += side[k] ? 1 : 0;
        }
        // A corner nowhere would put not-a-number into the cut and so into every cap corner.
        if (broken) continue;
        // Counts of 0 and 3 keep the triangle whole; 1 or 2 corners above mean that the plane
        // passes through it.
        if (above == 0) AddTriangle(lower, v, uv);
        else if (above == 3) AddTriangle(upper, v, uv);
        else SliceTriangleStable(plane, v, uv, side, upper, lower, cutEdges);
    }
    // Each cap faces away from its own half: against the normal for the upper one, along it for
    // the lower one.
    FillCutFace(cutEdges, -plane.normal, upper.capVertices, upper.capTriangles, upper.capUvs);
    FillCutFace(cutEdges, plane.normal, lower.capVertices, lower.capTriangles, lower.capUvs);

    const std::shared_ptr<Platform::Material> base = renderer->sharedMaterial();
    Halves halves;
    halves.upper = CreateMesh("UpperHull", upper, base, slicedMaterial);
    halves.lower = CreateMesh("LowerHull", lower, base, slicedMaterial);
    Platform::Destroy(target);
    return halves;
}

// Walks from a along the edge to the plane. From (0, 2, 0) to (0, -2, 0) with the plane y = 0, den
// is -1 and along is 2, which gives (0, 0, 0). An edge almost parallel to the plane returns a,
// since the division would blow up.
glm::vec3 MeshSlicer::GetIntersection(const Plane& plane, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 direction = Normalised(b - a);
    const float den = glm::dot(direction, plane.normal);
    const float along = std::fabs(den) < std::numeric_limits<float>::epsilon() ? 0.0f : (-glm::dot(a, plane.normal) - plane.distance) / den;
    return a + direction * along;
}

// Goes round the triangle once, adding each corner to its side and each crossing to both. Both
// outlines keep the triangle's winding. With only corner 0 above, the upper outline is v0, p01,
// p20 and the lower one p01, v1, v2, p20.
void MeshSlicer::SliceTriangleStable(const Plane& plane, const std::array<glm::vec3, 3>& v, const std::array<glm::vec2, 3>& uv,
                                     const std::array<bool, 3>& upper, Part& upperPart, Part& lowerPart, std::vector<Corner>& cutEdges) {
    std::vector<Corner> above, below;
    std::array<Corner, 2> cut;
    size_t slot = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t j = (i + 1) % 3;
        (upper[i] ? above : below).push_back({v[i], uv[i]});
        if (upper[i] == upper[j]) continue;
        const glm::vec3 p = GetIntersection(plane, v[i], v[j]);
        // The share of the edge covered, used to blend the uv: a crossing 2 along an edge of 4
        // gives 0.5. Rounding can carry the point just past the far corner, so the share stops at
        // 1.
        const float t = std::min(glm::length(p - v[i]) / glm::length(v[j] - v[i]), 1.0f);
        const Corner crossing{p, uv[i] + (uv[j] - uv[i]) * t};
        above.push_back(crossing);
        below.push_back(crossing);
        if (slot < cut.size()) cut[slot++] = crossing;
    }
    // Both slots are filled, because a triangle with corners on both sides has exactly two edges
    // that change side.
    cutEdges.insert(cutEdges.end(), cut.begin(), cut.end());
    auto triangulate = [](Part& part, const std::vector<Corner>& polygon) {
        if (polygon.size() == 3) AddTriangle(part, polygon[0], polygon[1], polygon[2]);
        if (polygon.size() == 4) {
            // A four-cornered piece is split along the diagonal from corner 0 to corner 2, which
            // keeps its winding.
            AddTriangle(part, polygon[0], polygon[1], polygon[2]);
            AddTriangle(part, polygon[0], polygon[2], polygon[3]);
        }
    };
    triangulate(upperPart, above);
    triangulate(lowerPart, below);
}

// Closes the cut with a fan of triangles round the average of the cut points. The points arrive in
// triangle order, not in order round the cut, so they are sorted by angle first. The fan suits a
// cut whose rim can be seen whole from that average.
void MeshSlicer::FillCutFace(const std::vector<Corner>& cutEdges, glm::vec3 normal, std::vector<glm::vec3>& capVertices,
                             std::vector<unsigned>& capTriangles, std::vector<glm::vec2>& capUvs) {
    glm::vec3 centre(0.0f);
    for (const Corner& corner : cutEdges) centre += corner.position;
    // No cut at all gives 0 / 0: a centre that no triangle uses and that the mesh drops.
    centre /= static_cast<float>(cutEdges.size());
    glm::vec3 axis = glm::cross(normal, glm::vec3(0, 1, 0));
    // A normal along y makes the first cross product vanish, so z is used instead: the normal (0,
    // 1, 0) then gives the axis (1, 0, 0).
    if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(normal, glm::vec3(0, 0, 1));
    axis = Normalised(axis);

    std::vector<float> angles;
    angles.reserve(cutEdges.size());
    for (const Corner& corner : cutEdges) {
        const glm::vec3 d = corner.position - centre;
        // The angle is measured around the normal, so calls with opposite normals sort in opposite
        // directions and their caps get opposite windings.
        angles.push_back(std::atan2(glm::dot(normal, glm::cross(axis, d)), glm::dot(axis, d)));
    }
    std::vector<size_t> order(cutEdges.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angles[a] < angles[b]; });

    // Cap indices count from the start of capVertices, not from the surface vertices; CreateMesh
    // adds that offset later.
    const auto start = static_cast<unsigned>(capVertices.size());
    capVertices.push_back(centre);
    capUvs.emplace_back(0.5f, 0.5f);
    // Only x and z count, measured from the centre: a corner 0.5 along x and -1 along z gets
    // (0.75, 0).
    auto uvOf = [&](glm::vec3 p) { return glm::vec2((p.x - centre.x) * 0.5f + 0.5f, (p.z - centre.z) * 0.5f + 0.5f); };
    for (size_t k = 0; k < order.size(); ++k) {
        // The modulo joins the last point to the first, which closes the rim.
        const glm::vec3 a = cutEdges[order[k]].position, b = cutEdges[order[(k + 1) % order.size()]].position;
        const auto m = static_cast<unsigned>(capVertices.size());
        capVertices.push_back(a);
        capVertices.push_back(b);
        capUvs.push_back(uvOf(a));
        capUvs.push_back(uvOf(b));
        capTriangles.insert(capTriangles.end(), {start, m, m + 1});
    }
}

// Each triangle brings three vertices of its own, so its indices start at the current size.
// Vertices and uvs must grow together, because CreateMesh pairs them by position.
void MeshSlicer::AddTriangle(Part& part, const std::array<glm::vec3, 3>& v, const std::array<glm::vec2, 3>& uv) {
    const auto k = static_cast<unsigned>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), v.begin(), v.end());
    part.uvs.insert(part.uvs.end(), uv.begin(), uv.end());
    part.triangles.insert(part.triangles.end(), {k, k + 1, k + 2});
}

void MeshSlicer::AddTriangle(Part& part, const Corner& a, const Corner& b, const Corner& c) {
    AddTriangle(part, {a.position, b.position, c.position}, {a.uv, b.uv, c.uv});
}

Platform::Node* MeshSlicer::CreateMesh(const std::string& name, const Part& part, const std::shared_ptr<Platform::Material>& baseMaterial,
                                       const std::shared_ptr<Platform::Material>& slicedMaterial) {
    if (part.vertices.empty() && part.capVertices.empty()) {
        Platform::Log::Warning("[" + name + "] Mesh skipped: no vertices.");
        return nullptr;
    }
    Platform::Node* node = Platform::Node::Create(name);
    auto* filter = node->AddComponent<Platform::MeshFilter>();
    auto* renderer = node->AddComponent<Platform::MeshRenderer>();
    auto* collider = node->AddComponent<Platform::MeshCollider>();
    node->AddComponent<Platform::Rigidbody>();

    // Surface vertices first, cap vertices after them. The offset given to renumber for the cap
    // depends on this order.
    std::vector<glm::vec3> positions = part.vertices;
    positions.insert(positions.end(), part.capVertices.begin(), part.capVertices.end());
    std::vector<glm::vec2> uvs = part.uvs;
    uvs.insert(uvs.end(), part.capUvs.begin(), part.capUvs.end());
    // Kept vertices renumbered; a triangle on a dropped one goes with it, so no index points past the list.
    constexpr unsigned kDropped = std::numeric_limits<unsigned>::max();
    std::vector<unsigned> index(positions.size(), kDropped);
    std::vector<glm::vec3> keptPositions;
    std::vector<glm::vec2> keptUvs;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (HasNaN(positions[i])) continue;
        index[i] = static_cast<unsigned>(keptPositions.size());
        // The corners are in world space, so they are taken into the new node's space before they
        // become mesh vertices.
        keptPositions.push_back(glm::vec3(node->WorldToLocalMatrix() * glm::vec4(positions[i], 1.0f)));
        keptUvs.push_back(i < uvs.size() ? uvs[i] : glm::vec2(0.0f));
    }
    if (keptPositions.size() != positions.size()) Platform::Log::Warning("[" + name + "] Some vertices contained NaN and were removed.");
    auto renumber = [&](const std::vector<unsigned>& triangles, unsigned offset) {
        std::vector<uint32_t> out;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // Looks up the new number of each corner. With 12 surface vertices, cap index 0 reads
            // entry 12, which is the cap's centre.
            const unsigned a = index[triangles[t] + offset], b = index[triangles[t + 1] + offset], c = index[triangles[t + 2] + offset];
            if (a == kDropped || b == kDropped || c == kDropped) continue;
            out.insert(out.end(), {a, b, c});
        }
        return out;
    };

    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices(std::move(keptPositions));
    mesh->SetUVs(std::move(keptUvs));
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(renumber(part.triangles, 0), 0);
    // The cap is submesh 1, matching slicedMaterial as the second entry in SetMaterials below;
    // changing one order means changing the other.
    mesh->SetTriangles(renumber(part.capTriangles, static_cast<unsigned>(part.vertices.size())), 1);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();

    filter->SetSharedMesh(mesh);
    collider->SetConvex(true);
    collider->SetSharedMesh(mesh);
    renderer->SetMaterials({baseMaterial, slicedMaterial});
    return node;
}

}  // namespace MyProject::CutSprite
