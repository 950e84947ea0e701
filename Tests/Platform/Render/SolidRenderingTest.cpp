// Solids drawn off screen: mesh normals and their light, a camera's depth-and-normals texture, its
// post-process pass through a material, and a UI raw image showing the picture with a tint.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

using SolidRendering = UIRender;

constexpr int kSolidLayer = 7;

// A unit cube of flat faces: four vertices of its own per face, wound either way (the normals are
// worked out from the triangles, so each face is turned to face outwards here).
std::shared_ptr<Mesh> Cube() {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = side;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const auto first = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {n - u - v, n + u - v, n + u + v, n - u + v});
            const bool outwards = glm::dot(glm::cross(u, v), n) > 0.0f;
            for (uint32_t k : outwards ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2})
                triangles.push_back(first + k);
        }
    auto mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

struct SolidScene {
    Camera* camera;
    MeshRenderer* solid;
    RawImage* image;
};

// A cube turned 45 degrees about y, far from the screen's own content, seen by a camera of the solid
// layer that draws into a 200x200 texture on a transparent background; a raw image shows the texture at
// pixels (100, 50)-(300, 250) over a white panel. The texture shows 3 x 3 world units, so the cube
// spans x 100 +- 47 and y 100 +- 33 of it, its two faces meeting in the middle column.
SolidScene MakeSolidScene(Color tint) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Panel", canvas->GetNode(), 0, 0, 400, 300, Color::White());
    Node* cameraNode = Node::Create("SolidCamera");
    cameraNode->SetLocalPosition({100, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->SetOrthographicSize(1.5f);
    camera->SetCullingMask(1u << kSolidLayer);
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    auto texture = RenderTexture::Create(200, 200, 24);
    camera->SetTargetTexture(texture);
    Node* solidNode = Node::Create("Cube");
    solidNode->SetLayer(kSolidLayer);
    solidNode->SetLocalPosition({100, 0, 0});
    solidNode->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    auto* solid = solidNode->AddComponent<MeshRenderer>();
    solid->SetMesh(Cube());
    solid->SetDepthTest(true);
    auto* image = MakeRect("Solid", canvas->GetNode(), 100, 50, 200, 200)->AddComponent<RawImage>();
    image->SetTexture(texture);
    image->SetColor(tint);
    return {camera, solid, image};
}

bool IsDark(Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }

TEST_F(SolidRendering, OutlinePassDrawsTheSilhouetteAndTheCreaseOfACube) {
    // Screen pixels: the crease at x 200; the left face around x 170, the right around 230; the left
    // silhouette at x 153, the top edge at y 183; the background beyond at x 140.
    struct Case {
        const char* label;
        bool outline;
    };
    for (const Case& c : {Case{"plain", false}, Case{"outlined", true}}) {
        SCOPED_TRACE(c.label);
        SolidScene scene = MakeSolidScene(Color(1.0f, 0.5f, 0.0f, 1.0f));
        if (c.outline) {
            scene.camera->SetDepthTextureMode(scene.camera->depthTextureMode() | DepthTextureMode::DepthNormals);
            auto material = Material::Create("MyProject/SolidOutline");
            material->SetBlendMode(BlendMode::Opaque);
            material->SetFloat("_OutlineWidth", 2.0f);
            scene.camera->SetPostProcessMaterial(material);
        }
        Platform::Image img = Frame();
        const Color32 left = img.GetPixel(170, 150), right = img.GetPixel(230, 150);
        // Lit from above left: the left face is brighter; both carry the raw image's orange tint.
        EXPECT_GT(left.r, right.r + 20) << "left " << int(left.r) << ", right " << int(right.r);
        for (Color32 face : {left, right}) {
            EXPECT_NEAR(face.g * 2, face.r, 6);
            EXPECT_EQ(face.b, 0);
        }
        EXPECT_TRUE(PixelIs(img, 140, 150, kWhite)) << "the texture's transparent background shows the panel";
        EXPECT_EQ(IsDark(img.GetPixel(200, 150)), c.outline) << "the crease";
        EXPECT_EQ(IsDark(img.GetPixel(153, 150)), c.outline) << "the left silhouette";
        EXPECT_EQ(IsDark(img.GetPixel(200, 183)), c.outline) << "the top edge";
        for (Node* root : engine().Scenes().GetActiveScene()->GetRootNodes()) DestroyImmediate(root);
    }
}

TEST_F(SolidRendering, DepthNormalsTextureHoldsTheViewNormalsAndNothingOffTheSolid) {
    SolidScene scene = MakeSolidScene(Color::White());
    scene.camera->SetDepthTextureMode(DepthTextureMode::DepthNormals);
    Frame();
    const auto& texture = scene.camera->depthNormalsTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 200);
    EXPECT_EQ(texture->height(), 200);
    Platform::Image dn = texture->ReadPixels();
    auto normalAt = [&](int x, int y) {
        const Color32 c = dn.GetPixel(x, y);
        return glm::vec3(c.r, c.g, c.b) / 255.0f * 2.0f - 1.0f;
    };
    // In the camera's frame (+z ahead) the left face looks left and back at the camera, the right one right.
    const glm::vec3 s = glm::normalize(glm::vec3(1, 0, 1));
    EXPECT_LT(glm::distance(normalAt(70, 100), glm::vec3(-s.x, 0, -s.z)), 0.05f);
    EXPECT_LT(glm::distance(normalAt(130, 100), glm::vec3(s.x, 0, -s.z)), 0.05f);
    EXPECT_GT(dn.GetPixel(70, 100).a, 0);
    EXPECT_EQ(dn.GetPixel(20, 100).a, 0) << "no solid there";
    EXPECT_EQ(dn.GetPixel(100, 180).a, 0) << "above the cube";
}

TEST_F(SolidRendering, RenderTextureIsMadeReleasedAndMadeAgainByItsNextUse) {
    SolidScene scene = MakeSolidScene(Color::White());
    RenderTexture& texture = *scene.camera->targetTexture();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.Create());
    EXPECT_TRUE(texture.IsCreated());
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    Platform::Image img = Frame();
    EXPECT_TRUE(texture.IsCreated());
    EXPECT_FALSE(IsDark(img.GetPixel(170, 150))) << "the cube is drawn into the texture made again";
    EXPECT_TRUE(PixelIs(img, 140, 150, kWhite));
}

TEST(RenderTexture, DepthBitsAreZeroSixteenOrTwentyFourAndCreateNeedsADevice) {
    Engine engine;
    for (int bits : {0, 16, 24}) EXPECT_EQ(RenderTexture::Create(8, 8, bits)->depth(), bits);
    for (int bits : {8, 32, -1}) EXPECT_THROW(RenderTexture::Create(8, 8, bits), ArgumentOutOfRangeException) << bits;
    EXPECT_FALSE(RenderTexture::Create(8, 8)->Create());
}

TEST(MeshNormals, RecalculatedPerVertexFromTheTrianglesAroundIt) {
    // Two triangles folded at right angles along the x axis share vertices 0 and 1.
    auto mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
    mesh->SetTriangles({0, 2, 1, 0, 1, 3});
    mesh->RecalculateNormals();
    const auto& n = mesh->normals();
    ASSERT_EQ(n.size(), 4u);
    const glm::vec3 folded = glm::normalize(glm::vec3(0, 1, -1));
    struct Case {
        int vertex;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{0, folded}, Case{1, folded}, Case{2, {0, 0, -1}}, Case{3, {0, 1, 0}}})
        EXPECT_LT(glm::distance(n[c.vertex], c.expected), 1e-5f) << "vertex " << c.vertex;
    EXPECT_THROW(mesh->SetNormals({{0, 0, 1}}), ArgumentException);
    mesh->SetNormals({});
    EXPECT_TRUE(mesh->normals().empty());
}

}  // namespace
}  // namespace UITest
