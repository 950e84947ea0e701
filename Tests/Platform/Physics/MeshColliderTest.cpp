#include "Platform/Physics/MeshCollider.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace {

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
    surface->AddComponent<Platform::MeshCollider>();
    engine.Step();

    struct Case { glm::vec2 world; bool hit; glm::vec2 uv; };
    for (const Case& c : {Case{{1, 0}, true, {0.5f, 0.5f}}, Case{{-0.5f, 1.5f}, true, {0.125f, 0.875f}},
                          Case{{2.9f, -1.9f}, true, {0.975f, 0.025f}}, Case{{-1.5f, 0}, false, {}}, Case{{1, 2.5f}, false, {}}}) {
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
    make("Far", 5);
    Platform::Node* near = make("Near", 1);
    engine.Step();
    Platform::RaycastHit hit;
    ASSERT_TRUE(Platform::Physics3D::Raycast(Platform::Ray{{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->GetNode(), near);
    EXPECT_NEAR(hit.distance, 11.0f, 1e-4f);
}

}  // namespace
