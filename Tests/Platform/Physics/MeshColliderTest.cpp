/*
 * Casts rays at mesh colliders and checks whether they hit, how far away and at which texture
 * coordinate. Helper functions build small meshes, nodes place and scale them, and one engine step
 * runs before the first ray. Rays go either through Physics3D, which picks the nearest collider,
 * or straight to one collider, whose convex setting decides between its triangles and the hull of
 * its corners.
 */
#include <cmath>
#include <vector>
#include "Platform/Physics/MeshCollider.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace {

// A square from -1 to 1 at z 0 whose texture coordinates run from 0 to 1, so u = (x + 1) / 2 and v
// = (y + 1) / 2 in local space.
std::shared_ptr<Platform::Mesh> Quad() {
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshCollider, ARayFromTheCameraGivesTheTextureCoordinateOfTheHit) {
    Platform::Engine engine;
    Platform::Node* eye = Platform::Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Platform::Camera>();
    Platform::Node* surface = Platform::Node::Create("Surface");
    surface->SetLocalPosition({1, 0, 0});
    surface->SetLocalScale({2, 2, 1});  // world x -1..3, y -2..2
    surface->AddComponent<Platform::MeshRenderer>()->SetMesh(Quad());
    // Given no mesh of its own; the hits below depend on it using the one set on the renderer.
    surface->AddComponent<Platform::MeshCollider>();
    engine.Step();

    struct Case { glm::vec2 world; bool hit; glm::vec2 uv; };
    // For world (-0.5, 1.5), undoing the position and scale gives local (-0.75, 0.75), and so uv
    // (0.125, 0.875). The last two rows lie outside x -1..3 and y -2..2.
    for (const Case& c : {Case{{1, 0}, true, {0.5f, 0.5f}}, Case{{-0.5f, 1.5f}, true, {0.125f, 0.875f}},
                          Case{{2.9f, -1.9f}, true, {0.975f, 0.025f}}, Case{{-1.5f, 0}, false, {}}, Case{{1, 2.5f}, false, {}}}) {
        // Goes to the screen and back. Only x and y are handed on, so the ray has to find the
        // depth again by hitting the surface.
        const glm::vec3 screen = camera->WorldToScreenPoint({c.world, 0});
        Platform::RaycastHit hit;
        const bool found = Platform::Physics3D::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit);
        EXPECT_EQ(found, c.hit) << c.world.x << "," << c.world.y;
        if (found && c.hit) {
            EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
            EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
            EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f);
        }
    }
    // No step follows, so the change must count for the very next ray.
    surface->SetActive(false);
    Platform::RaycastHit hit;
    EXPECT_FALSE(Platform::Physics3D::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 0, 0})), hit))
        << "a disabled collider is not hit";
}

TEST(MeshCollider, TheNearestColliderWins) {
    Platform::Engine engine;
    auto make = [](const char* name, float z) {
        Platform::Node* n = Platform::Node::Create(name);
        n->SetLocalPosition({0, 0, z});
        n->AddComponent<Platform::MeshCollider>()->SetSharedMesh(Quad());
        return n;
    };
    // The far quad is created first, so taking the first collider found would give the wrong node.
    make("Far", 5);
    Platform::Node* near = make("Near", 1);
    engine.Step();
    Platform::RaycastHit hit;
    ASSERT_TRUE(Platform::Physics3D::Raycast(Platform::Ray{{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->GetNode(), near);
    // From z -10 to the near quad at z 1.
    EXPECT_NEAR(hit.distance, 11.0f, 1e-4f);
}


// A U of three squares' width cut down in its middle square, flat at z 0: x -1.5..1.5, y -1.5..1.5,
// the notch x -0.5..0.5, y -0.5..1.5.
std::shared_ptr<Platform::Mesh> FlatU() {
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices({{-1.5f, -1.5f, 0}, {1.5f, -1.5f, 0}, {1.5f, -0.5f, 0}, {-1.5f, -0.5f, 0}, {-1.5f, 1.5f, 0}, {-0.5f, 1.5f, 0},
                       {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 1.5f, 0}, {1.5f, 1.5f, 0}});
    // Two triangles each for the bottom bar, the left arm and the right arm; none covers the
    // notch.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 3, 6, 5, 3, 5, 4, 7, 2, 9, 7, 9, 8});
    return mesh;
}

// A unit cube round the origin, its eight corners shared.
std::shared_ptr<Platform::Mesh> Cube() {
    auto mesh = Platform::Mesh::Create();
    std::vector<glm::vec3> v;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is binary
    // 101 and so (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(v);
    // Two triangles per face, in the order z -0.5, z 0.5, y -0.5, y 0.5, x -0.5, x 0.5.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    return mesh;
}

TEST(MeshCollider, AConvexColliderIsHitWhereTheRayEntersTheHullOfItsCorners) {
    Platform::Engine engine;
    Platform::Node* u = Platform::Node::Create("U");
    u->SetLocalPosition({10, 0, 0});
    auto* flat = u->AddComponent<Platform::MeshCollider>();
    flat->SetSharedMesh(FlatU());
    Platform::Node* box = Platform::Node::Create("Box");
    box->SetLocalPosition({0, 0, 2});
    box->SetLocalScale({2, 2, 2});  // world -1..1 across, z 1..3
    auto* cube = box->AddComponent<Platform::MeshCollider>();
    cube->SetSharedMesh(Cube());
    cube->SetConvex(true);
    engine.Step();

    // The notch of the U is no surface; its hull covers it.
    Platform::RaycastHit hit;
    // Local x 0, y 0.5, in the middle of the notch. The same ray misses the triangles and hits the
    // hull, with no step between the two casts, although this hull is flat and has no volume.
    const Platform::Ray intoNotch{{10, 0.5f, -4}, {0, 0, 1}};
    EXPECT_FALSE(flat->Raycast(intoNotch, hit, 100));
    flat->SetConvex(true);
    ASSERT_TRUE(flat->Raycast(intoNotch, hit, 100));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_EQ(hit.collider, flat);
    // Local x 2 lies beyond the hull's edge at 1.5.
    EXPECT_FALSE(flat->Raycast({{12, 0, -4}, {0, 0, 1}}, hit, 100)) << "beside the U";

    struct Case { const char* what; Platform::Ray ray; float maxDistance; bool hit; float distance; };
    // Equals about 5.196 in world units. The ray's direction (1, 1, 1) is not of unit length, and
    // the distance must not be counted in multiples of it.
    const float corner = std::sqrt(3.0f) * 3.0f;  // from (-4, -4, -2) to the near corner (-1, -1, 1)
    // Distances run to the point of entry: 6 from z -5 to the near face at z 1, and 8 from x -9 to
    // the side at x -1. A ray that starts inside never enters and so misses, and a limit of 5.5
    // ends short of the face at 6.
    for (const Case& c : {Case{"straight at the near face", {{0.3f, -0.6f, -5}, {0, 0, 1}}, 100, true, 6},
                          Case{"along the diagonal: the corner that stands in the middle of the view", {{-4, -4, -2}, {1, 1, 1}}, 100, true, corner},
                          Case{"sideways through the cube", {{-9, 0.9f, 2.9f}, {1, 0, 0}}, 100, true, 8},
                          Case{"from inside", {{0, 0, 2}, {0, 0, 1}}, 100, false, 0},
                          Case{"past the cube", {{0, 1.2f, -5}, {0, 0, 1}}, 100, false, 0},
                          Case{"away from it", {{0, 0, -5}, {0, 0, -1}}, 100, false, 0},
                          Case{"short of it", {{0, 0, -5}, {0, 0, 1}}, 5.5f, false, 0}}) {
        SCOPED_TRACE(c.what);
        Platform::RaycastHit got;
        ASSERT_EQ(cube->Raycast(c.ray, got, c.maxDistance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(got.distance, c.distance, 1e-4f);
        }
    }
}

}  // namespace
