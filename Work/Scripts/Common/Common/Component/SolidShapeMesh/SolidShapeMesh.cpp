#include "Work/Scripts/Common/Common/Component/SolidShapeMesh/SolidShapeMesh.h"

#include <cmath>
#include <glm/common.hpp>
#include <vector>
#include <glm/geometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SolidShapeMesh, SolidShapeMesh);

namespace {

constexpr float kPi = 3.14159265358979f;
// Round solids: faces around, and rings of a sphere.
constexpr int kRoundSides = 48;
constexpr int kSphereRings = 24;

// Vertices with the normals they are lit by: a flat face gets vertices of its own.
struct Builder {
    std::vector<glm::vec3> vertices, normals;
    std::vector<uint32_t> triangles;

    uint32_t Add(glm::vec3 position, glm::vec3 normal) {
        vertices.push_back(position);
        normals.push_back(glm::normalize(normal));
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }
    // A flat polygon, fanned from its first corner.
    void Face(const std::vector<glm::vec3>& corners) {
        glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (const glm::vec3& c : corners) Add(c, normal);
        for (uint32_t k = 1; k + 1 < corners.size(); ++k) Triangle(first, first + k, first + k + 1);
    }
    std::shared_ptr<Platform::Mesh> Build() {
        // Centred on the node, so a solid turns about its middle (a triangle is not centred on its corners' circle).
        glm::vec3 lo = vertices.front(), hi = vertices.front();
        for (const glm::vec3& v : vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
        const glm::vec3 centre = (lo + hi) * 0.5f;
        for (glm::vec3& v : vertices) v -= centre;
        auto mesh = Platform::Mesh::Create();
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->SetNormals(std::move(normals));
        return mesh;
    }
};

glm::vec3 Around(int k, int sides, float radius, float y) {
    // The first corner at the front, so a square stands edge-on and a triangle points at the viewer.
    const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides) - kPi * 0.5f;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

std::shared_ptr<Platform::Mesh> Box(glm::vec3 size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = side * h[axis];
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            v[(axis + 2) % 3] = h[(axis + 2) % 3];
            // Corners turn so the face's normal points out of the box.
            if (side < 0) std::swap(u, v);
            b.Face({n - u - v, n + u - v, n + u + v, n - u + v});
        }
    return b.Build();
}

// Two caps joined by sides (prism, cylinder), or a base and an apex (pyramid, cone).
std::shared_ptr<Platform::Mesh> Around(glm::vec3 size, int sides, bool pointed, bool round) {
    Builder b;
    const float r = size.x * 0.5f, h = size.y * 0.5f;
    const float topRadius = pointed ? 0.0f : r;
    std::vector<glm::vec3> bottom, top;
    for (int k = 0; k < sides; ++k) bottom.push_back(Around(k, sides, r, -h));
    for (int k = 0; k < sides; ++k) top.push_back(Around(k, sides, topRadius, h));
    // Corners going round this way face down; the top looks up, its corners the other way round.
    b.Face(bottom);
    if (!pointed) b.Face(std::vector<glm::vec3>(top.rbegin(), top.rend()));
    // A side's outward normal leans up by the slope of a pointed solid.
    const float lean = pointed ? r / size.y : 0.0f;
    for (int k = 0; k < sides; ++k) {
        const int next = (k + 1) % sides;
        if (round) {
            auto normal = [&](int i) {
                const glm::vec3 out = Around(i, sides, 1.0f, 0.0f);
                return glm::vec3(out.x, lean, out.z);
            };
            // A cone's apex takes the normal of the middle of its side.
            const glm::vec3 middle = normal(k) + normal(next);
            const uint32_t a = b.Add(bottom[k], normal(k)), c = b.Add(bottom[next], normal(next));
            const uint32_t d = b.Add(top[next], pointed ? middle : normal(next)), e = b.Add(top[k], pointed ? middle : normal(k));
            b.Triangle(a, d, c);
            if (!pointed) b.Triangle(a, e, d);
        } else if (pointed) {
            b.Face({bottom[k], top[k], bottom[next]});
        } else {
            b.Face({bottom[k], top[k], top[next], bottom[next]});
        }
    }
    return b.Build();
}

std::shared_ptr<Platform::Mesh> Sphere(float diameter) {
    Builder b;
    const float r = diameter * 0.5f;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / kSphereRings;
        for (int k = 0; k <= kRoundSides; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / kRoundSides;
            const glm::vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
            b.Add(n * r, n);
        }
    }
    const uint32_t row = kRoundSides + 1;
    for (uint32_t ring = 0; ring < kSphereRings; ++ring)
        for (uint32_t k = 0; k < kRoundSides; ++k) {
            const uint32_t a = ring * row + k, c = a + row;
            b.Triangle(a, a + 1, c + 1);
            b.Triangle(a, c + 1, c);
        }
    return b.Build();
}

}  // namespace

std::shared_ptr<Platform::Mesh> SolidShapeMesh::Make(const std::string& shape, glm::vec3 size, int sides) {
    if (shape == "box") return Box(size);
    if (shape == "sphere") return Sphere(size.x);
    if (shape == "cylinder") return Around(size, kRoundSides, false, true);
    if (shape == "cone") return Around(size, kRoundSides, true, true);
    if (shape != "prism" && shape != "pyramid") throw Platform::InvalidDataException("no solid shape \"" + shape + "\"");
    if (sides < 3) throw Platform::InvalidDataException("a " + shape + " of " + std::to_string(sides) + " sides");
    return Around(size, sides, shape == "pyramid", false);
}

void SolidShapeMesh::Awake() {
    auto* renderer = GetNode()->GetComponent<Platform::MeshRenderer>();
    if (!renderer) throw Platform::NullReferenceException("a solid shape without a mesh renderer");
    renderer->SetMesh(Make(m_shape, m_size, m_sides));
    renderer->SetDepthTest(true);
}

}  // namespace MyProject
