/*
 * Casts rays against meshes on the CPU, testing triangles one by one. Enabled colliders list
 * themselves in a registry held by the engine, and the scene-wide cast walks that list, narrowing
 * the allowed distance with each hit. A single collider tests either the triangles of its mesh or,
 * when convex, the hull of its vertices. Both paths work in world space and write to the hit only
 * when they find one.
 */
#include "Platform/Physics/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(MeshCollider, MeshCollider);

namespace {

// The list does not own its colliders: OnEnable adds a pointer and OnDisable must remove it before
// the collider dies.
class MeshColliderRegistry final : public EngineSystem {
public:
    std::vector<MeshCollider*> colliders;
};

}  // namespace

// An assigned mesh wins over the renderer's. The renderer is asked on every call, so nothing is
// cached, and the result may be null.
const Mesh* MeshCollider::EffectiveMesh() const {
    if (m_mesh) return m_mesh.get();
    if (auto* renderer = GetNode()->GetComponent<MeshRenderer>()) return renderer->DrawnMesh();
    return nullptr;
}

void MeshCollider::OnEnable() { Engine::Current().GetSystem<MeshColliderRegistry>().colliders.push_back(this); }

void MeshCollider::OnDisable() {
    // Disabling can happen when no engine or registry exists; there is then no list to leave.
    Engine* engine = Engine::CurrentOrNull();
    auto* registry = engine ? engine->FindSystem<MeshColliderRegistry>() : nullptr;
    if (!registry) return;
    auto& list = registry->colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Mesh* mesh = EffectiveMesh();
    if (!mesh) return false;
    if (m_convex) return RaycastHull(*mesh, ray, hit, maxDistance);
    if (mesh->triangles().empty()) return false;
    const glm::mat4& toWorld = transform()->LocalToWorldMatrix();
    const auto& vertices = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& triangles = mesh->triangles();
    // With a unit direction the solved ray parameter is a world distance; the incoming direction
    // must not be zero.
    const glm::vec3 dir = glm::normalize(ray.direction);
    bool found = false;
    float best = maxDistance;
    // World-space triangles, so a scaled node still reports world distances.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        const glm::vec3 a = glm::vec3(toWorld * glm::vec4(vertices[i0], 1.0f));
        const glm::vec3 b = glm::vec3(toWorld * glm::vec4(vertices[i1], 1.0f));
        const glm::vec3 c = glm::vec3(toWorld * glm::vec4(vertices[i2], 1.0f));
        const glm::vec3 e1 = b - a, e2 = c - a;
        const glm::vec3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area. The sign is not tested, so both faces can be hit.
        if (std::fabs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = ray.origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float distance = glm::dot(e2, q) * inv;
        if (distance < 0.0f || distance > best) continue;
        auto uvOf = [&](uint32_t i) { return i < uv.size() ? uv[i] : glm::vec2(0.0f); };
        best = distance;
        found = true;
        hit.distance = distance;
        hit.point = ray.origin + dir * distance;
        // u and v weigh the second and third corners, the first gets the rest: u = v = 0.25 leaves
        // it 0.5.
        hit.textureCoord = uvOf(i0) * (1.0f - u - v) + uvOf(i1) * u + uvOf(i2) * v;
        hit.collider = const_cast<MeshCollider*>(this);
    }
    return found;
}

// Tries every triple of distinct corners, so the cost grows with the cube of their number: 8
// corners make 56 triples, 100 make 161700.
bool MeshCollider::RaycastHull(const Mesh& mesh, const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const glm::mat4& toWorld = transform()->LocalToWorldMatrix();
    std::vector<glm::vec3> corners;
    corners.reserve(mesh.vertices().size());
    for (const glm::vec3& v : mesh.vertices()) corners.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    // Ordering by x, then y, then z puts equal corners side by side, as std::unique needs to
    // remove them all.
    auto less = [](const glm::vec3& a, const glm::vec3& b) { return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z; };
    std::sort(corners.begin(), corners.end(), less);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() < 3) return false;

    // Seen along the ray, the hull's near surface over the ray's foot is made of triangles of corners,
    // and every triangle of corners lies in the hull: the nearest such triangle over the foot is where
    // the ray enters.
    const glm::vec3 dir = glm::normalize(ray.direction);
    // The helper axis must not be nearly parallel to the ray, or the cross product below would be
    // too short to normalize.
    const glm::vec3 side = std::fabs(dir.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 e1 = glm::normalize(glm::cross(dir, side)), e2 = glm::cross(dir, e1);
    std::vector<glm::vec2> across(corners.size());
    std::vector<float> along(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 d = corners[i] - ray.origin;
        // In this plane across the ray, the ray itself is the point (0, 0); along holds the depth
        // of the corner.
        across[i] = {glm::dot(d, e1), glm::dot(d, e2)};
        along[i] = glm::dot(d, dir);
    }
    auto cross2 = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    // The slightly negative limit keeps rounding from losing a ray that passes exactly through an
    // edge shared by two triangles.
    constexpr float kEdge = -1e-6f;
    bool found = false;
    float nearest = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j)
            for (size_t k = j + 1; k < corners.size(); ++k) {
                const glm::vec2 a = across[i], b = across[j], c = across[k];
                const float area = cross2(b - a, c - a);
                if (std::fabs(area) < 1e-12f) continue;
                // Weights of the point (0, 0) in the triangle. For a = (-1, -1), b = (2, -1), c =
                // (-1, 2) the area term is 9 and each cross product 3, so each weight is 1/3;
                // depths 4, 5 and 6 then give t = 5.
                const float la = cross2(b, c) / area, lb = cross2(c, a) / area, lc = cross2(a, b) / area;
                if (la < kEdge || lb < kEdge || lc < kEdge) continue;
                const float t = la * along[i] + lb * along[j] + lc * along[k];
                if (!found || t < nearest) nearest = t;
                found = true;
            }
    // A negative entry depth means the ray starts inside the hull or beyond it, and neither counts
    // as a hit.
    if (!found || nearest < 0.0f || nearest > maxDistance) return false;
    hit.distance = nearest;
    hit.point = ray.origin + dir * nearest;
    hit.textureCoord = glm::vec2(0.0f);
    hit.collider = const_cast<MeshCollider*>(this);
    return true;
}

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    Engine* engine = Engine::CurrentOrNull();
    auto* registry = engine ? engine->FindSystem<MeshColliderRegistry>() : nullptr;
    if (!registry) return false;
    bool found = false;
    float best = maxDistance;
    for (MeshCollider* collider : registry->colliders) {
        RaycastHit candidate;
        // Passing best as the limit makes later colliders compete with the nearest hit so far:
        // after a hit at 7, one at 9 is refused and one at 4 replaces it.
        if (collider->Raycast(ray, candidate, best)) {
            best = candidate.distance;
            hit = candidate;
            found = true;
        }
    }
    return found;
}

}  // namespace Platform
