// The shipped trace-with-sample screen with か half traced: the stroke-order model on the left, the
// field on the right with stroke 1 inked, stroke 2 inked to the cursor and stroke 3 bare.
// MYPROJECT_WORK_SHOTS=<folder> keeps the picture.
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShotFolder.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject {
namespace {

using TraceCharacterSampleCore::TraceCharacterSampleCoreController;

// Wants strong red, middling green and low blue, the orange of a traced stroke. A white or grey
// pixel fails on green and blue, a blue one on red.
bool IsInk(Platform::Color32 p) { return p.r > 200 && p.g > 90 && p.g < 180 && p.b < 80; }
// Light, nearly neutral grey: red strictly between 180 and 235, with green and blue each less than
// 10 away from it. (210, 205, 214) passes, while white fails because 255 is over the upper limit,
// so bare background is never taken for a guide.
bool IsGuide(Platform::Color32 p) { return p.r > 180 && p.r < 235 && std::abs(p.r - p.g) < 10 && std::abs(p.r - p.b) < 10; }

TEST(TraceCharacterSampleCoreScreenshot, HalfTracedBesideItsModel) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    {
        Platform::Engine engine;
        MasterTest::RootScope root{MasterTest::ShippedRoot()};
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Camera* camera = SplineFigureTest::MakeMainCamera();
        // The colour tests below depend on this white: the model count takes a pixel as drawn as
        // soon as one channel is under 200, so a darker background would count everywhere.
        camera->SetBackgroundColor(Platform::Color(1, 1, 1, 1));
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/TraceCharacterSampleCore/TraceCharacterSampleCore");
        ASSERT_NE(asset, nullptr);
        auto* screen = Platform::Instantiate(*asset)->GetComponent<TraceCharacterSampleCoreController>();
        engine.Step();

        // The model comes from the stroke-order bundle in the app; here the built picture stands in.
        auto model = Platform::Resources::Load<Platform::Sprite>("Sprites/stroke_order/hiragana/ka");
        ASSERT_NE(model, nullptr);
        screen->m_strokeOrderSpriteRenderer->SpriteRenderer()->SetSprite(model);
        // Calls the trace component directly and not the screen's own setup, so that the picture
        // set above stays and no bundle is needed. The area of 19.2 by 10.8 has the same shape as
        // the 1920 by 1080 window.
        auto setup = screen->m_traceComponent->SetupAsync("か", false, camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }, nullptr);
        ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 20));
        setup.GetResult();

        SplineGroup::SplineGroupRenderer* renderer = screen->m_traceComponent->m_splineGroupRenderer.Get();
        Platform::Node* frame = renderer->GetNode();
        const auto& strokes = renderer->GetSplineGroup()->PointsList();
        // Strokes 0 to 2 are indexed below, so a template with fewer must stop the test here.
        ASSERT_EQ(strokes.size(), 3u);
        SplineFigureTest::FollowWithFinger(engine, frame, strokes[0]);
        const size_t half = strokes[1].size() / 2;
        // The end of the range is exclusive, hence the + 1: for a stroke of 9 points half is 4,
        // points 0 to 4 are followed, and the finger ends on strokes[1][4], the point where the
        // cursor is looked for below.
        SplineFigureTest::FollowWithFinger(engine, frame, {strokes[1].begin(), strokes[1].begin() + static_cast<long>(half) + 1}, false);
        engine.Step(15);  // the cursor's swell settles

        engine.Step();
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "TraceCharacterSampleCore_half.png").string());
        // Takes a point in the field's own space, moves it to world space through the renderer's
        // node, then to the screen, and cuts it to a whole pixel. Skipping the node's transform
        // would miss the strokes whenever the field is moved or scaled.
        auto pixel = [&](glm::vec3 local) {
            const glm::vec2 s = SplineFigureTest::Screen(frame->TransformPoint(local));
            return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        };
        EXPECT_TRUE(IsInk(pixel(strokes[0][strokes[0].size() / 2]))) << "stroke 1 is inked";
        // Half of the traced half: with 9 points this reads point 2, while the cursor sits on
        // point 4 and would otherwise cover the ink.
        EXPECT_TRUE(IsInk(pixel(strokes[1][half / 2]))) << "stroke 2 is inked to the cursor";
        EXPECT_TRUE(IsGuide(pixel(strokes[2][strokes[2].size() / 2]))) << "stroke 3 shows only its guide";
        // Low red sets the cursor apart from both ink and guide, whose tests need red above 200
        // and above 180.
        const Platform::Color32 cursor = pixel(strokes[1][half]);
        EXPECT_TRUE(cursor.b > 150 && cursor.r < 120) << "the blue cursor on the current point";
        int modelInk = 0;
        // Scans a square of about 4.4 by 4.4 world units in steps of 0.05, some 88 by 88 samples,
        // left of the field. Over 100 of these roughly 7,700 must be darker than the background,
        // which proves that a picture is there but not which one.
        for (float x = -7.0f; x < -2.6f; x += 0.05f)
            for (float y = -1.5f; y < 2.9f; y += 0.05f) {
                const glm::vec2 s = SplineFigureTest::Screen({x, y, 0});
                const Platform::Color32 c = shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
                // Each comparison gives a bool that adds 0 or 1, so a sample counts once even if
                // all three channels are dark.
                modelInk += c.r < 200 || c.g < 200 || c.b < 200;
            }
        EXPECT_GT(modelInk, 100) << "the model picture on the left";
    }
}

}  // namespace
}  // namespace MyProject
