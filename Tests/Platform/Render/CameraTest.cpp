/*
 * Checks the camera's conversions between world, screen and viewport space, and how the main
 * camera and the camera list are chosen. No window is opened, so pixel sizes come from the
 * reference screen or from a target texture. Each test constructs its own Engine before making
 * cameras, and the nodes it creates live in that engine. In screen and viewport points, z is the
 * distance along the camera's forward axis.
 */
#include <string>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Screen.h"

using namespace Platform;

namespace {

// Uses EXPECT rather than ASSERT, so the remaining components and cases still run. Failures are
// reported at these lines, and the label tells which case was involved.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, tolerance) << label;
    EXPECT_NEAR(got.y, want.y, tolerance) << label;
    EXPECT_NEAR(got.z, want.z, tolerance) << label;
}

Camera* MakeCamera(const char* name, glm::vec3 position = {0, 0, -10}, glm::vec3 euler = {0, 0, 0}) {
    Node* node = Node::Create(name);
    node->SetLocalPosition(position);
    node->SetLocalEulerAngles(euler);
    return node->AddComponent<Camera>();
}

}  // namespace

// No window: the screen is the 1920x1080 reference, 100 pixels per unit at the default size.
TEST(Camera, DefaultOrthographicViewMapsTheReferenceScreen) {
    Engine engine;
    // The expected values below hold only for this screen size, so the test stops here if it
    // differs.
    ASSERT_EQ(Screen::width(), 1920);
    Camera* camera = MakeCamera("Main");
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {960, 540, 10}},
        {{-9.6f, -5.4f, 0}, {0, 0, 10}},
        {{9.6f, 5.4f, 0}, {1920, 1080, 10}},
        {{1, -2, 5}, {1060, 340, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f, "world to screen");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f, "screen to world");
    }
    ExpectNear(camera->WorldToViewportPoint({9.6f, 0, 0}), {1, 0.5f, 10}, 1e-5f, "viewport");
    EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
}

TEST(Camera, ConversionsRoundTripForEverySetup) {
    Engine engine;
    struct Case {
        const char* label;
        glm::vec3 position, euler;
        bool orthographic;
        Rect rect;
    };
    const Case cases[] = {
        {"orthographic", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}},
        {"moved and rolled", {3, -1, -4}, {0, 0, 30}, true, {0, 0, 1, 1}},
        {"in a viewport rect", {0, 2, -10}, {0, 0, 0}, true, {0.25f, 0.1f, 0.5f, 0.6f}},
        {"perspective, turned", {1, 2, -10}, {10, 20, 0}, false, {0, 0, 1, 1}},
    };
    // Depths start at 1 because in perspective all screen points at depth 0 fall together on the
    // eye and could not be mapped back.
    const glm::vec3 screenPoints[] = {{0, 0, 1}, {960, 540, 10}, {1919, 1, 3.5f}, {123, 987, 50}};
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.label, c.position, c.euler);
        camera->SetOrthographic(c.orthographic);
        camera->SetRect(c.rect);
        for (const glm::vec3& s : screenPoints) {
            glm::vec3 world = camera->ScreenToWorldPoint(s);
            ExpectNear(camera->WorldToScreenPoint(world), s, 2e-3f, c.label);
            glm::vec3 viewport = camera->ScreenToViewportPoint(s);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f, c.label);
            ExpectNear(camera->WorldToViewportPoint(world), viewport, 1e-5f, c.label);
            // The point lies s.z in front of the camera.
            EXPECT_NEAR(glm::dot(world - c.position, camera->transform()->Forward()), s.z, 1e-3f) << c.label;
        }
        Ray ray = camera->ScreenPointToRay({960, 540, 0});
        // The screen's middle is not the camera's middle when it has a viewport rect. For {0.25,
        // 0.1, 0.5, 0.6} the centre is at (0.5, 0.4) of the screen, pixel (960, 432), so the
        // forward ray is taken from the viewport centre.
        glm::vec3 centreScreen = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
        Ray centre = camera->ScreenPointToRay(centreScreen);
        ExpectNear(centre.direction, camera->transform()->Forward(), 1e-4f, std::string(c.label) + ": centre ray");
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << c.label;
        // Removes the node with its camera so that the next case starts without it.
        DestroyImmediate(camera->transform());
    }
}

// Size 1 shows 2 units over 100 pixels, or 50 pixels per unit. The texture is twice as wide as
// high, so the view reaches x = 2 and world (2, 1) is its top-right corner.
TEST(Camera, TargetTextureSetsThePixelSpace) {
    Engine engine;
    Camera* camera = MakeCamera("ToTexture");
    camera->SetTargetTexture(RenderTexture::Create(200, 100));
    camera->SetOrthographicSize(1);
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_EQ(camera->pixelHeight(), 100);
    ExpectNear(camera->WorldToScreenPoint({2, 1, 0}), {200, 100, 10}, 1e-4f, "corner of the texture");
}

// A tagged camera wins over one enabled earlier, but only while it is enabled. Deactivating a
// camera's node rules it out just as disabling the component does, and null is returned when none
// is left.
TEST(Camera, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    second->transform()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->transform()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second);
}

TEST(Camera, AllCamerasComeInDepthOrderThenEnableOrder) {
    Engine engine;
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    a->SetDepth(2);
    b->SetDepth(-1);
    c->SetDepth(2);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
    // Enabling again moves A behind C, which has the same depth of 2. B stays first through its
    // lower depth.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c, a}));
}
