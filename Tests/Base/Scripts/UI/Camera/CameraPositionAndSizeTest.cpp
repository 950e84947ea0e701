/*
 * Checks how cameras get their orthographic size and position from the screen shape, the safe area
 * and the work area. The static size functions are tested with plain numbers, the camera rules on
 * single cameras, and the fitting component first with hand-wired references and then inside the
 * real work scenes. A fit runs over two frames: the first sets the size, the second places the
 * camera. The tests step frame by frame to see each stage, and resize the screen at awkward
 * moments in between.
 */
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/Camera/CameraSizeNotWorkArea.h"
#include "Base/Scripts/UI/Camera/MainCameraRule.h"
#include "Base/Scripts/UI/Camera/WorkCameraRule.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/ScreenSafeArea.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

TEST(CameraSize, FollowsTheScreenShapeAndTheWorkAreaWidth) {
    struct Case { float screenRect, area; int w, h; float expected; };
    // The expected values follow 9.6 * (screen rect / area) * (height / width). For the tablet
    // that is 9.6 * 1536 / 2048 = 7.2, and for the half-width area 9.6 * 2 * 1080 / 1920 = 10.8.
    for (const Case& c : {Case{1920, 1920, 1920, 1080, 5.4f},        // design screen, full-width area
                          Case{2400, 2400, 2400, 1080, 4.32f},       // wide phone
                          Case{1440, 1440, 2048, 1536, 7.2f},        // 4:3 tablet
                          Case{1920, 960, 1920, 1080, 10.8f}}) {     // area half the screen width
        EXPECT_NEAR(CameraSize::OrthographicSize(c.screenRect, c.area, c.w, c.h), c.expected, 1e-3f) << c.w << "x" << c.h;
    }
}

TEST(CameraSizeNotWorkArea, FollowsTheSafeAreaWidth) {
    EXPECT_NEAR(CameraSizeNotWorkArea::OrthographicSize(2400, 1080, 2400), 4.32f, 1e-3f);
    // A narrower safe area needs a larger view to fit the same width: 2400 / 2300 * 4.32 is about
    // 4.508.
    EXPECT_NEAR(CameraSizeNotWorkArea::OrthographicSize(2400, 1080, 2300), 2400.0f / 2300.0f * 4.32f, 1e-3f);
}

class CameraRulesTest : public Testing::UITestCanvas {
protected:
    Platform::Camera* MakeCamera(const char* name, float size) {
        auto* camera = Platform::Node::Create(name)->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(CameraRulesTest, MainCameraRuleSnapsOnlyClearlyDifferentSizes) {
    Platform::Camera* nearly = MakeCamera("Near", 5.4005f);
    Platform::Camera* off = MakeCamera("Off", 5.0f);
    nearly->GetNode()->AddComponent<MainCameraRule>();
    off->GetNode()->AddComponent<MainCameraRule>();
    // A difference of 0.0005 from 5.4 is left as it is, while 0.4 is corrected. Both happen as the
    // rule is added, without a frame.
    EXPECT_FLOAT_EQ(nearly->orthographicSize(), 5.4005f);
    EXPECT_FLOAT_EQ(off->orthographicSize(), 5.4f);
}

TEST_F(CameraRulesTest, WorkCameraRuleSetsTheTransparentWorksheetBlue) {
    Platform::Camera* camera = MakeCamera("Work", 5.4f);
    camera->GetNode()->AddComponent<WorkCameraRule>();
    const Platform::Color c = camera->backgroundColor();
    // The colour is 159, 220, 226 out of 255, with zero alpha.
    EXPECT_NEAR(c.r, 0.62352943f, 1e-6f);
    EXPECT_NEAR(c.g, 0.8627451f, 1e-6f);
    EXPECT_NEAR(c.b, 0.8862745f, 1e-6f);
    EXPECT_EQ(c.a, 0.0f);
}

TEST_F(CameraRulesTest, NotWorkAreaCameraTracksTheSafeAreaEveryFrame) {
    Platform::Screen::SetSize(2400, 1080);
    auto t = Platform::Template::Parse(R"({"name": "Menu", "components": [
        {"type": "Camera"}, {"type": "CameraSizeNotWorkArea", "m_camera": {"node": ""}}]})", "menu camera");
    Platform::Node* node = Platform::Instantiate(*t);
    auto* camera = node->GetComponent<Platform::Camera>();
    Step();
    EXPECT_NEAR(camera->orthographicSize(), 4.32f, 1e-3f);
    Platform::Screen::SetSafeArea({50, 0, 2300, 1080});
    // The safe area changed without any call to the component, so it has to pick up the new width
    // by itself within one frame.
    Step();
    EXPECT_NEAR(camera->orthographicSize(), 2400.0f / 2300.0f * 4.32f, 1e-3f);
    // The safe area is global to the screen, so the override is taken back here.
    Platform::Screen::ResetSafeArea();
}

TEST_F(CameraRulesTest, ApplySizesOneFrameAndPlacesTheNextSoTheAreaCentreIsTheOrigin) {
    Platform::Screen::SetSize(1920, 1080);
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta({1920, 1080});
    Platform::Node* screenRect = MakeRect("Screen", {0, 0}, {1920, 1080});
    Platform::Node* area = MakeRect("Area", {0, 0}, {960, 1080});
    // With the pivot in the middle, the node's position is the centre of the area, which the final
    // checks compare with the camera.
    area->GetComponent<Platform::RectTransform>()->SetPivot({0.5f, 0.5f});
    area->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({480, 540});
    Platform::Camera* work = MakeCamera("Work", 5.4f);
    // The depth has to survive the fit; the last check looks for the same -10.
    work->GetNode()->SetPosition({0, 0, -10});

    auto t = Platform::Template::Parse(R"({"name": "Fit", "components": [{"type": "CameraPositionAndSize"}]})", "fit");
    auto* fit = Platform::Instantiate(*t)->GetComponent<CameraPositionAndSize>();
    // The references are scene objects here, as the work scene's file would give them.
    struct Wiring : Platform::FieldVisitor {
        Platform::Camera* camera; Platform::Node* cameraNode; Platform::RectTransform* screen; Platform::RectTransform* area; Platform::Canvas* canvas;
        // Called for each field of the component. It matches references by field name and leaves
        // other fields alone.
        void Visit(const char* name, Platform::Value v) override {
            std::string n = name;
            // Goes into nested records with the same visitor, so references declared inside them
            // are wired as well.
            if (v.kind == Platform::ValueKind::Record) { static_cast<const Platform::RecordOps*>(v.ops)->Visit(v.ptr, *this); return; }
            // The kind has to be checked before the cast below, because it decides which type the
            // operations pointer has.
            if (v.kind != Platform::ValueKind::Ref) return;
            auto* ops = static_cast<const Platform::RefOps*>(v.ops);
            if (n == "m_camera") ops->Set(v.ptr, camera);
            if (n == "m_cameraTransform") ops->Set(v.ptr, cameraNode);
            if (n == "m_screenRectTransform") ops->Set(v.ptr, screen);
            if (n == "m_aspectRectTransform") ops->Set(v.ptr, area);
            if (n == "m_canvas") ops->Set(v.ptr, canvas);
        }
    } wiring;
    wiring.camera = work;
    wiring.cameraNode = work->GetNode();
    wiring.screen = screenRect->GetComponent<Platform::RectTransform>();
    wiring.area = area->GetComponent<Platform::RectTransform>();
    wiring.canvas = canvas->GetComponent<Platform::Canvas>();
    static_cast<Platform::Component*>(fit)->VisitFields(wiring);

    auto task = fit->ApplyAsync();
    EXPECT_FLOAT_EQ(work->orthographicSize(), 5.4f) << "nothing before the next frame";
    Step();
    // The area is half as wide as the screen rect, so the size doubles from 5.4 to 10.8.
    EXPECT_NEAR(work->orthographicSize(), 10.8f, 1e-3f);
    const glm::vec3 before = work->GetNode()->Position();
    EXPECT_FLOAT_EQ(before.x, 0.0f) << "the position waits one more frame";
    Step();
    ASSERT_TRUE(task.IsCompleted());
    // Read after the fit has finished, because the area's world position may depend on the
    // camera's new size.
    const glm::vec3 areaWorld = area->Position();
    EXPECT_NEAR(work->GetNode()->Position().x, -areaWorld.x, 1e-2f);
    EXPECT_NEAR(work->GetNode()->Position().y, -areaWorld.y, 1e-2f);
    EXPECT_FLOAT_EQ(work->GetNode()->Position().z, -10.0f);
}

// The work scenes' own files: the camera fitted to the work area shows the whole 1920 x 1080 layout
// (19.2 x 10.8 world units) on every screen shape, as large as the screen allows, and fits again when
// the screen changes size in the middle of the work.
TEST_F(CameraRulesTest, TheWorkScenesCameraSeesTheWholeWorkAreaOnEveryShapeAndAfterAResize) {
    struct Shape { int w, h; };
    const Shape shapes[] = {{1920, 1080}, {1024, 768}, {2560, 1080}, {1280, 720}};
    // The scenes' pictures are made by the build.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    for (const char* sceneName : {"WorkMixScene", "WorkCanvasScene", "ComprehensionTestWorkScene"}) {
        Platform::Screen::SetSize(1280, 720);
        engine->Scenes().Register(sceneName, Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + sceneName));
        engine->Scenes().LoadScene(sceneName);
        Step();
        CameraPositionAndSize* fit = nullptr;
        Platform::Node* eye = nullptr;
        // The fitting component may sit anywhere below a root, even on an inactive node, while the
        // camera is looked for among the roots themselves.
        for (Platform::Node* root : engine->Scenes().GetActiveScene()->GetRootNodes()) {
            if (!fit) fit = root->GetComponentInChildren<CameraPositionAndSize>(true);
            if (root->Name() == "Main Camera") eye = root;
        }
        ASSERT_TRUE(fit && eye) << sceneName;
        auto* camera = eye->GetComponent<Platform::Camera>();
        // As the scene's start routine does.
        fit->ApplyAsync().Forget();
        // The fit is requested once, before this loop, so the sizes after it also test that the
        // component follows later screen changes.
        for (const Shape& s : shapes) {
            const std::string what = std::string(sceneName) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
            Platform::Screen::SetSize(s.w, s.h);
            // Leaves room for the two frames of a fit after the resize.
            Step(4);
            const float halfHeight = camera->orthographicSize();
            // The orthographic size is half the view height; the half width follows from the
            // screen shape.
            const float halfWidth = halfHeight * s.w / s.h;
            EXPECT_GE(halfWidth, 9.6f - 1e-3f) << what << ": the sides are cut off";
            EXPECT_GE(halfHeight, 5.4f - 1e-3f) << what << ": the top or bottom is cut off";
            // The smaller ratio must be 1, so the area touches one pair of screen edges. At 1024 x
            // 768 the half sizes are 9.6 and 7.2, with ratios 1 and 1.33; at 2560 x 1080 they are
            // 12.8 and 5.4, with ratios 2560 / 1920 = 1.33 and 1.
            EXPECT_NEAR(std::min(halfWidth / 9.6f, halfHeight / 5.4f), 1.0f, 1e-3f) << what << ": the area is smaller than the screen allows";
        }
        // A resize between a fit's sizing frame and its placing frame is fitted again.
        Platform::Screen::SetSize(1024, 768);
        Step(4);
        fit->ApplyAsync().Forget();
        // Runs the sizing frame alone, so the resize below falls between sizing and placing.
        Step();
        Platform::Screen::SetSize(2560, 1080);
        Step(6);
        // The size for 1024 x 768 is 7.2, so a fit that kept its first result would be caught
        // here.
        EXPECT_NEAR(camera->orthographicSize(), 5.4f, 1e-3f) << sceneName << ": resized while a fit was under way";
        // A resize just before a fit's sizing frame: the size is taken from this screen's rectangles.
        Platform::Screen::SetSize(1024, 768);
        Step(4);
        fit->ApplyAsync().Forget();
        // No frame lies between the request and this resize, so the fit starts at one shape and
        // takes its size at another.
        Platform::Screen::SetSize(2560, 1080);
        Step(6);
        EXPECT_NEAR(camera->orthographicSize(), 5.4f, 1e-3f) << sceneName << ": resized in the frame of a fit's sizing";
    }
}

}  // namespace
}  // namespace MyProject
