#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform {
class Material;
class Node;
}  // namespace Platform

namespace MyProject::CutSprite {

// Cuts the mesh of a node in two along a world plane and makes each half a node of its own
// ("UpperHull", "LowerHull"): at the world origin, with a mesh filter, renderer, convex mesh collider and
// rigid body. Sub-mesh 0 is the hull in the target's material, sub-mesh 1 the cut face in the given one.
// No state: every call works on what it is handed.
class MeshSlicer final {
public:
    MeshSlicer() = delete;

    struct Halves {
        Platform::Node* upper = nullptr;
        Platform::Node* lower = nullptr;
    };

    // The upper half is the side sliceUp points to (strictly; points on the plane are lower). On success
    // the target node is destroyed; a target without mesh filter or renderer is left as it is and nothing
    // comes back. Triangles of the source that hold a not-a-number corner are left out.
    static Halves Slice(Platform::Node* target, glm::vec3 slicePosition, glm::vec3 sliceUp, std::shared_ptr<Platform::Material> slicedMaterial);

private:
    struct Plane {
        glm::vec3 normal{0.0f};
        float distance = 0.0f;
        bool IsUpper(glm::vec3 p) const;
    };
    struct Corner {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
    };
    // One half's growing lists; each hull triangle owns its three vertices.
    struct Part {
        std::vector<glm::vec3> vertices;
        std::vector<unsigned> triangles;
        std::vector<glm::vec2> uvs;
        std::vector<glm::vec3> capVertices;
        std::vector<unsigned> capTriangles;
        std::vector<glm::vec2> capUvs;
    };

    // Where the line through a and b meets the plane (not clamped to the segment).
    static glm::vec3 GetIntersection(const Plane& plane, glm::vec3 a, glm::vec3 b);
    // Splits a triangle with corners on both sides, keeping its corner order in both pieces; the two
    // crossing corners go to cutEdges.
    static void SliceTriangleStable(const Plane& plane, const std::array<glm::vec3, 3>& v, const std::array<glm::vec2, 3>& uv,
                                    const std::array<bool, 3>& upper, Part& upperPart, Part& lowerPart, std::vector<Corner>& cutEdges);
    // A fan round the mean of the cut corners, sorted by their angle about normal.
    static void FillCutFace(const std::vector<Corner>& cutEdges, glm::vec3 normal, std::vector<glm::vec3>& capVertices,
                            std::vector<unsigned>& capTriangles, std::vector<glm::vec2>& capUvs);

    static void AddTriangle(Part& part, const std::array<glm::vec3, 3>& v, const std::array<glm::vec2, 3>& uv);
    static void AddTriangle(Part& part, const Corner& a, const Corner& b, const Corner& c);
    static Platform::Node* CreateMesh(const std::string& name, const Part& part, const std::shared_ptr<Platform::Material>& baseMaterial,
                                      const std::shared_ptr<Platform::Material>& slicedMaterial);
};

}  // namespace MyProject::CutSprite
