// The title's idle animation drawn frame by frame, only where it changed, against a full redraw.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Window.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::TitleTest {
namespace {

struct SmallWindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1280, 720);
};

class TitleRedraw : public SmallWindowFirst, public TitleFixture {};

// The real pictures (mipmapped, with transparent margins, batched on the canvases), the movers, the
// clouds, the rocking name: each frame drawn only where it changed equals the same frame drawn whole.
TEST_F(TitleRedraw, TheIdleAnimationDrawnWhereItChangedMatchesAFullRedraw) {
    ASSERT_TRUE(window);
    // Every frame drawn as it comes, as in a window; read-backs would otherwise draw the frame whole.
    window->Device().SetDrawOnRead(false);
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    // Past the rainbow's growth and the stars' bursts.
    engine.Step(240);
    auto& render = engine.GetSystem<Platform::RenderSystem>();
    int partial = 0;
    for (int i = 0; i < 150; ++i) {
        engine.Step();
        if (!render.DrewLastFrame()) continue;
        if (!render.LastFrame().full) ++partial;
        const Platform::Image kept = window->Device().ReadBackBuffer();
        // The same frame drawn whole; the next frame is drawn against it, as the app would.
        render.Invalidate();
        render.RenderFrame();
        ASSERT_TRUE(RenderTest::SameImage(kept, window->Device().ReadBackBuffer())) << "frame " << i;
    }
    EXPECT_GT(partial, 100) << "the idle title draws most frames in part";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace MyProject::TitleTest
