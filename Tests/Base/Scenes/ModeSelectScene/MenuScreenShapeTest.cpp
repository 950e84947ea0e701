// The menus on screens of other shapes than the layouts' 16:9: what a child needs (Back, the mode
// buttons, the work search, the tabs and the grid) lies wholly on the screen. MYPROJECT_SCREENSHOT_DIR=<folder>
// keeps the pictures.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Canvas.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::MenuTest {
namespace {

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The window comes before the engine, so the engine draws into it.
struct ShapedWindow {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(::testing::WithParamInterface<Shape>::GetParam().width,
                                                                           ::testing::WithParamInterface<Shape>::GetParam().height);
};

class MenuScreenShape : public ShapedWindow, public MenuFixture, public ::testing::WithParamInterface<Shape> {
protected:
    MenuScreenShape() {
        // The shared resources scope gives the screen the other menu tests' 1920 x 1080; this window's is the one.
        if (window) window->RefreshSize();
        RegisterFile("ModeSelectScene");
        RegisterFile("WorkSelectScene");
        RegisterFile("WorkSearchScene");
        RegisterStandIns();
    }

    // Each named node's rectangle in screen pixels lies inside the screen.
    void ExpectOnScreen(const std::string& screen, const std::vector<std::string>& paths) {
        const Shape s = GetParam();
        for (const std::string& path : paths) {
            Platform::Node* node = Platform::UITestInput::Find(path);
            ASSERT_TRUE(node && node->ActiveInHierarchy() && node->Rect()) << screen << ": " << path << " is not shown";
            Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>();
            ASSERT_TRUE(canvas) << path;
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const glm::vec3& corner : node->Rect()->GetWorldCorners()) {
                const glm::vec2 p = canvas->rootCanvas()->WorldToScreen(corner);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            const std::string where = screen + " " + path + " spans x " + std::to_string(x0) + ".." + std::to_string(x1) + ", y " +
                                      std::to_string(y0) + ".." + std::to_string(y1);
            EXPECT_GT(x1 - x0, 1.0f) << where;
            EXPECT_GE(x0, -0.5f) << where;
            EXPECT_GE(y0, -0.5f) << where;
            EXPECT_LE(x1, s.width + 0.5f) << where;
            EXPECT_LE(y1, s.height + 0.5f) << where;
        }
    }
    void Shot(const std::string& screen) {
        const Shape s = GetParam();
        Platform::Image image = window->Device().ReadBackBuffer();
        ASSERT_EQ(image.width, s.width);
        ASSERT_EQ(image.height, s.height);
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") /
                        (screen + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png"))
                           .string());
    }
};

TEST_P(MenuScreenShape, BackTheModeButtonsTheWorkSearchAndTheGridAreOnScreen) {
    ASSERT_TRUE(window);
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitFor<MyProject::ModeSelectScene>("ModeSelectScene")) << Errors();
    engine.Step(60);
    Shot("ModeSelectScene");
    ExpectOnScreen("mode select", {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/PlayCount", "Canvas/Buttons/WorkSelectButton",
                                   "Canvas/Buttons/ThemeWorkSelectButton", "Canvas/Buttons/AchievementButton"});

    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, true, WorkId("addition_1digit_1"), 0, nullptr, false));
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    engine.Step(90);
    Shot("WorkSelectScene");
    ExpectOnScreen("work select", {"Canvas/BackButton", "Canvas/WorkSearchButton", "Canvas/Tabs", "Canvas/Grid"});

    SceneBaseLoader::Load(std::make_shared<WorkSearchSceneData>(child, true, "", nullptr));
    ASSERT_TRUE(WaitFor<MyProject::WorkSearchScene>("WorkSearchScene")) << Errors();
    engine.Step(60);
    Shot("WorkSearchScene");
    ExpectOnScreen("work search", {"Canvas/BackButton", "Canvas/Title", "Canvas/PlayerIcon", "Canvas/WorkCategoryButtonGridView"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreenShape,
                         ::testing::Values(Shape{1280, 720}, Shape{1920, 1080}, Shape{1024, 768}, Shape{2560, 1080}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace MyProject::MenuTest
