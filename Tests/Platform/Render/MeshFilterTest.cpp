// Meshes handed to a node through its filter, drawn with the material's picture, sub-meshes drawn each
// with a material of their own, and mesh tangents.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "HeadlessRenderFixture.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"

namespace RenderTest {
namespace {

using MeshFilterRendering = HeadlessRender;

// A 1 x 1 square at the origin, counter-clockwise, its texture coordinates given per corner.
std::shared_ptr<Mesh> Square(std::vector<glm::vec2> uv) {
    auto mesh = Mesh::Create();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Texture2D> Plain(Color32 colour) {
    auto texture = Texture2D::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, colour);
    texture->Apply();
    return texture;
}

TEST_F(MeshFilterRendering, RendererWithoutMeshDrawsTheFiltersWithItsMaterialsPicture) {
    MakeCamera();
    Node* node = Node::Create("Piece");
    node->SetLocalPosition({-1, 0, 0});
    auto* filter = node->AddComponent<MeshFilter>();
    auto* renderer = node->AddComponent<MeshRenderer>();
    auto material = Material::Create();
    material->SetTexture("_MainTex", Plain(kGreen));
    renderer->SetMaterial(material);
    // World (-1, 0) is pixel (100, 150); the square covers pixels 50..150 across.
    EXPECT_TRUE(PixelIs(Frame(), 100, 150, kBlack)) << "no mesh yet";
    filter->SetSharedMesh(Square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 100, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 60, 110, kGreen));
    EXPECT_TRUE(PixelIs(frame, 160, 150, kBlack));
    // A picture of the renderer's own wins over the material's; a mesh of its own over the filter's.
    renderer->SetTexture(Plain(kRed));
    EXPECT_TRUE(PixelIs(Frame(), 100, 150, kRed));
    auto small = Mesh::Create();
    small->SetVertices({{0.3f, -0.1f, 0}, {0.5f, -0.1f, 0}, {0.5f, 0.1f, 0}});
    small->SetTriangles({0, 1, 2});
    renderer->SetMesh(small);
    frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 100, 150, kBlack));
    EXPECT_TRUE(PixelIs(frame, 146, 148, kRed));
}

// A picture cut by the knife is a mesh of the picture's sprite; before it is cut it must look as the
// sprite does, whatever normals the mesh carries and however the renderer is tinted.
TEST_F(MeshFilterRendering, FlatPictureMeshDrawsThePixelsOfTheSameSprite) {
    const Color32 apple{255, 81, 23, 255}, leaf{60, 170, 70, 255};
    auto texture = Texture2D::Create(2, 2);
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel32(0, 0, apple);
    texture->SetPixel32(1, 0, apple);
    texture->SetPixel32(0, 1, leaf);
    texture->SetPixel32(1, 1, apple);
    texture->Apply();
    struct Case {
        const char* what;
        bool normals;
        glm::vec3 euler;  // the mesh turned about its own centre
        Color tint;
    };
    const Case cases[] = {
        {"no normals", false, {0, 0, 0}, Color::White()},
        {"normals facing the camera", true, {0, 0, 0}, Color::White()},
        {"normals, turned in the picture's plane", true, {0, 0, 30}, Color::White()},
        {"normals, tinted", true, {0, 0, 0}, Color(0.5f, 1.0f, 1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScene();
        MakeCamera();
        Node* spriteNode = Node::Create("Sprite");
        spriteNode->SetLocalPosition({-1, 0, 0});
        spriteNode->SetLocalEulerAngles(c.euler);
        auto* sprite = spriteNode->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 2.0f));
        sprite->SetColor(c.tint);
        Node* meshNode = Node::Create("Mesh");
        meshNode->SetLocalPosition({1, 0, 0});
        meshNode->SetLocalEulerAngles(c.euler);
        auto mesh = Square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        if (c.normals) mesh->RecalculateNormals();
        auto* renderer = meshNode->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetTexture(texture);
        renderer->SetColor(c.tint);
        // The sprite stands 200 pixels left of the mesh; compare a point in each quarter and the middle.
        const Image frame = Frame();
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-25, -25}, {25, -25}, {-25, 25}, {25, 25}}) {
            const Color32 drawnSprite = frame.GetPixel(100 + dx, 150 + dy);
            EXPECT_NE(drawnSprite, kBlack) << "the sprite covers (" << dx << "," << dy << ")";
            EXPECT_TRUE(PixelIs(frame, 300 + dx, 150 + dy, drawnSprite, 2)) << "offset (" << dx << "," << dy << ")";
        }
    }
}

TEST_F(MeshFilterRendering, EachSubMeshDrawsWithItsOwnMaterial) {
    MakeCamera();
    auto* renderer = Node::Create("Solid")->AddComponent<MeshRenderer>();
    // A 2 x 1 strip round the origin: its left square sub-mesh 0, its right square sub-mesh 1.
    auto mesh = Mesh::Create();
    mesh->SetVertices({{-1, -0.5f, 0}, {0, -0.5f, 0}, {1, -0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 4, 0, 4, 3}, 0);
    mesh->SetTriangles({1, 2, 5, 1, 5, 4}, 1);
    EXPECT_EQ(mesh->triangles().size(), 12u) << "all triangles, sub-mesh by sub-mesh";
    EXPECT_THROW(mesh->SetTriangles({0, 1, 9}, 1), ArgumentException);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(mesh->SetSubMeshCount(0), ArgumentOutOfRangeException);
    renderer->SetMesh(mesh);
    auto material = [](Color32 c) {
        auto m = Material::Create();
        m->SetTexture("_MainTex", Plain(c));
        return m;
    };
    renderer->SetMaterials({material(kGreen), material(kRed)});
    // World x -0.5 is pixel 150, x 0.5 pixel 250.
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 150, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 250, 150, kRed));
    // One material for two sub-meshes: the second draws with the first.
    renderer->SetMaterials({material(kBlue)});
    frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 150, 150, kBlue));
    EXPECT_TRUE(PixelIs(frame, 250, 150, kBlue));
    // Setting one sub-mesh's triangles leaves the other's.
    mesh->SetTriangles({}, 0);
    frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 150, 150, kBlack));
    EXPECT_TRUE(PixelIs(frame, 250, 150, kBlue));
    // Plain triangles make one sub-mesh again.
    mesh->SetTriangles({0, 1, 4});
    EXPECT_EQ(mesh->subMeshCount(), 1);
}

TEST(MeshTangents, FollowGrowingUAndTellWhichSideVGrowsOn) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> uv;
        glm::vec4 expected;
    };
    const std::vector<Case> cases = {
        {"u along x, v along y", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0, 0, 1}},
        {"u stretched", {{0, 0}, {3, 0}, {3, 1}, {0, 1}}, {1, 0, 0, 1}},
        {"u mirrored", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {-1, 0, 0, -1}},
        {"v mirrored", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {1, 0, 0, -1}},
        {"u along y, v along x", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = Square(c.uv);
        mesh->RecalculateTangents();
        ASSERT_EQ(mesh->tangents().size(), 4u);
        for (const glm::vec4& t : mesh->tangents()) EXPECT_LT(glm::distance(t, c.expected), 1e-5f);
    }
    // Given normals win over the faces': the tangent is made square to them.
    auto tilted = Square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const glm::vec3 n = glm::normalize(glm::vec3(1, 0, 1));
    tilted->SetNormals({n, n, n, n});
    tilted->RecalculateTangents();
    const glm::vec4 t = tilted->tangents()[0];
    EXPECT_NEAR(glm::dot(glm::vec3(t), n), 0.0f, 1e-5f);
    EXPECT_LT(glm::distance(glm::vec3(t), glm::normalize(glm::vec3(1, 0, -1))), 1e-5f);
    // A vertex on no triangle, and a face whose u never changes, get the default.
    auto loose = Square({{0, 0}, {0, 0}, {0, 1}, {0, 1}});
    loose->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {2, 2, 0}});
    loose->RecalculateTangents();
    ASSERT_EQ(loose->tangents().size(), 5u);
    for (const glm::vec4& d : loose->tangents()) EXPECT_EQ(d, glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace RenderTest
