// Renders mode select and work select headless; MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::MenuTest {
namespace {

// The window comes before the engine, so the engine draws into it.
struct WindowFirst {
    // Both tests assert that this is not null before Shot dereferences it. At 1920 by 1080, one
    // unit passed to At is one pixel.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};

// Bases are built left to right and destroyed in reverse order, so the window also outlives the
// MenuFixture part.
class MenuScreenshot : public WindowFirst, public MenuFixture {
protected:
    MenuScreenshot() {
        RegisterFile("ModeSelectScene");
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
    }
    // Reference units from the screen's centre, y up.
    static Platform::Color32 At(const Platform::Image& image, float x, float y) {
        // The centre of a 1920 by 1080 picture is (960, 540), so the works button's (-560, -200)
        // reads pixel (400, 340).
        return image.GetPixel(static_cast<int>(image.width / 2 + x), static_cast<int>(image.height / 2 + y));
    }
    // The returned image comes straight from the back buffer, so the pixel checks do not go
    // through the PNG on disk.
    Platform::Image Shot(const std::string& name) {
        Platform::Image image = window->Device().ReadBackBuffer();
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / name).string());
        return image;
    }
};

TEST_F(MenuScreenshot, ModeSelectShowsTheThreeModeButtonsUnderTheChildsHeader) {
    ASSERT_TRUE(window);
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitFor<MyProject::ModeSelectScene>("ModeSelectScene")) << Errors();
    engine.Step(60);
    const Platform::Image image = Shot("ModeSelectScene.png");
    const Platform::Color32 works = At(image, -560, -200);
    // A white pixel would also pass the red and green bounds; the upper bound on blue is what
    // tells orange from it.
    EXPECT_TRUE(works.r > 220 && works.g > 120 && works.b < 130) << "the orange works button";
    const Platform::Color32 theme = At(image, 0, -200);
    EXPECT_TRUE(theme.b > 200 && theme.r < 140) << "the blue theme button";
    const Platform::Color32 album = At(image, 560, -200);
    EXPECT_TRUE(album.g > 170 && album.r < 160 && album.b < 130) << "the green achievement button";
}

TEST_F(MenuScreenshot, WorkSelectShowsTheTabsTheGridAndAnOpenFolder) {
    ASSERT_TRUE(window);
    auto child = Child();
    // Completes the work that the second load below names, ahead of both loads.
    UserDataTest::Done(child->CompleteSelectionWorkForDebugAsync(Asker(), {"number_addition_lack_1"}, {10}));
    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, true, WorkId("number_addition_and_1"), 0, nullptr, false));
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    engine.Step(90);
    const Platform::Image grid = Shot("WorkSelectScene.png");
    const Platform::Color32 selectedTab = At(grid, -440, 300);  // the face beside its label
    EXPECT_TRUE(selectedTab.r > 220 && selectedTab.b < 130) << "the all-levels tab is selected";
    const Platform::Color32 background = At(grid, 0, -400);
    EXPECT_TRUE(background.r > 240 && background.g > 220) << "the cream ground under an empty row";

    // Same scene and child, but with false as the second argument and the completed work's id;
    // this is the picture with the folder open.
    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, false, WorkId("number_addition_lack_1"), 0, nullptr, false));
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    engine.Step(90);
    const Platform::Image folder = Shot("WorkSelectScene_folder.png");
    const Platform::Color32 dimmed = At(folder, -900, -500);
    // The plain ground was held to a red above 240 in the first picture, so a red below 200 at
    // pixel (60, 40), near the lower left corner, cannot be that ground undimmed.
    EXPECT_LT(dimmed.r, 200) << "the backdrop dims the grid behind the folder";
}

}  // namespace
}  // namespace MyProject::MenuTest
