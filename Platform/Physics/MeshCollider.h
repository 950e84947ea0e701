#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"

namespace Platform {

class Mesh;
struct Ray;

// What a 3D ray cast hit: the world point, the distance along the ray, the texture coordinate
// interpolated over the hit triangle, and the collider.
struct RaycastHit {
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    glm::vec2 textureCoord{0.0f};
    class MeshCollider* collider = nullptr;
};

// Triangles that 3D ray casts can hit, in the node's local space: its own mesh, else the mesh of a
// MeshRenderer on the same node. Both faces count. A convex collider stands for the convex hull of the
// mesh's corners instead: a ray hits where it enters the hull (a ray starting inside hits nothing), and
// the hit has no texture coordinate. Its cast is cubic in the distinct corners, meant for small pieces.
class MeshCollider final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // The mesh the casts use, or nullptr.
    const Mesh* EffectiveMesh() const;
    bool convex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }

    // The nearest hit of the ray within maxDistance, if any.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool RaycastHull(const Mesh& mesh, const Ray& ray, RaycastHit& hit, float maxDistance) const;

    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
};

// 3D ray casts against the enabled mesh colliders of the running engine.
class Physics3D final {
public:
    Physics3D() = delete;
    // The nearest hit over all colliders; false when none is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);
};

}  // namespace Platform
