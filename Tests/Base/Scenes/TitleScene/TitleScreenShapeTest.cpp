// The title on screens of other shapes than its 16:9 layout: the first-run buttons, the links and the
// version lie wholly on the screen, and the ground still meets the rainbow. MYPROJECT_TITLE_SHOTS=<folder>
// keeps the pictures.
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Core/RectTransform.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"

namespace MyProject::TitleTest {
namespace {

using Testing::ScreenShape;

class TitleScreenShape : public Testing::ShapedWindow, public TitleFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    TitleScreenShape() { UseWindowSize(); }
    // The top and bottom of a node's rectangle in screen pixels.
    static glm::vec2 Span(const char* path) {
        Platform::Node* node = Platform::UITestInput::Find(path);
        auto* canvas = node->GetComponentInParent<Platform::Canvas>()->rootCanvas();
        const auto corners = node->Rect()->GetWorldCorners();
        return {canvas->WorldToScreen(corners[0]).y, canvas->WorldToScreen(corners[1]).y};
    }
};

TEST_P(TitleScreenShape, TheFirstRunButtonsTheLinksAndTheVersionAreOnScreen) {
    ASSERT_TRUE(window);
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle()) << Errors();
    engine.Step(120);
    Shot("MYPROJECT_TITLE_SHOTS", "TitleScene_first_run");
    for (const char* path : {"FrontCanvas/StartButton", "FrontCanvas/HaveAccountButton", "FrontCanvas/ContactButton", "FrontCanvas/XButton",
                             "FrontCanvas/InstagramButton", "FrontCanvas/Version", "BackCanvas/DefaultScenery/Sun"})
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
    // The ground meets the foot of the rainbow on any shape as on the 16:9 layout, where its top edge is
    // 290 units above the rainbow picture's bottom edge, and reaches down to the screen's bottom edge.
    const glm::vec2 ground = Span("BackCanvas/DefaultScenery/Ground"), rainbow = Span("BackCanvas/DefaultScenery/Rainbow");
    const float unit = (rainbow.y - rainbow.x) / 1100.0f;
    EXPECT_NEAR(ground.y - rainbow.x, 290.0f * unit, 2.0f) << "the ground's top edge against the rainbow's foot";
    EXPECT_NEAR(ground.x, 0.0f, 1.0f) << "the ground's bottom edge";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleScreenShape, Testing::ScreenShapes(), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::TitleTest
