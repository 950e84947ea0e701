// The menus on screens of other shapes than the layouts' 16:9: what a child needs (Back, the mode
// buttons, the work search, the tabs and the grid) lies wholly on the screen. MYPROJECT_SCREENSHOT_DIR=<folder>
// keeps the pictures.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"

namespace MyProject::MenuTest {
namespace {

using Testing::ScreenShape;

class MenuScreenShape : public Testing::ShapedWindow, public MenuFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    MenuScreenShape() {
        UseWindowSize();
        RegisterFile("ModeSelectScene");
        RegisterFile("WorkSelectScene");
        RegisterFile("WorkSearchScene");
        RegisterStandIns();
    }
    void ExpectOnScreen(const std::string& screen, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) EXPECT_TRUE(Testing::WhollyOnScreen(path)) << screen;
    }
    void Shot(const std::string& screen) { ShapedWindow::Shot("MYPROJECT_SCREENSHOT_DIR", screen); }
};

TEST_P(MenuScreenShape, BackTheModeButtonsTheWorkSearchTheTestsAndTheGridAreOnScreen) {
    ASSERT_TRUE(window);
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitFor<MyProject::ModeSelectScene>("ModeSelectScene")) << Errors();
    engine.Step(60);
    Shot("ModeSelectScene");
    ExpectOnScreen("mode select", {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/PlayCount", "Canvas/Buttons/WorkSelectButton",
                                   "Canvas/Buttons/ThemeWorkSelectButton", "Canvas/Buttons/AchievementButton"});

    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, true, WorkId("number_addition_lack_1"), 0, nullptr, false));
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    engine.Step(90);
    Shot("WorkSelectScene");
    ExpectOnScreen("work select", {"Canvas/BackButton", "Canvas/WorkSearchButton", "Canvas/ComprehensionTestButton", "Canvas/Tabs", "Canvas/Grid"});

    SceneBaseLoader::Load(std::make_shared<WorkSearchSceneData>(child, true, "", nullptr));
    ASSERT_TRUE(WaitFor<MyProject::WorkSearchScene>("WorkSearchScene")) << Errors();
    engine.Step(60);
    Shot("WorkSearchScene");
    ExpectOnScreen("work search", {"Canvas/BackButton", "Canvas/Title", "Canvas/PlayerIcon", "Canvas/WorkCategoryButtonGridView"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreenShape, Testing::ScreenShapes(), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::MenuTest
