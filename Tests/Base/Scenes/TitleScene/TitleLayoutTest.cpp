// Where the title's buttons stand against the pictures on the ground, at two window sizes.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Render/Screen.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"

namespace MyProject::TitleTest {
namespace {

// The window size is the test parameter, so each test below runs once for each size in
// kSixteenByNine.
class TitleLayout : public TitleFixture, public ::testing::WithParamInterface<TestSupport::WindowSize> {
protected:
    // The size is set before a test body opens the title, so the scene is laid out for it from the
    // start.
    void SetUp() override { Platform::Screen::SetSize(GetParam().width, GetParam().height); }

    // The draggable pictures standing on the ground.
    static std::vector<Platform::Node*> Pictures() {
        std::vector<Platform::Node*> out;
        Platform::Node* friends = Platform::UITestInput::Find("BackCanvas/DefaultScenery/Friends");
        // A missing Friends node gives an empty list here, which ExpectNoButtonOnAPicture then
        // reports as a failure.
        for (int i = 0; friends && i < friends->ChildCount(); ++i) out.push_back(friends->GetChild(i));
        return out;
    }
    // Every button the child sees in front.
    static std::vector<Platform::Node*> Buttons() {
        std::vector<Platform::Node*> out;
        // Needs an open title, as the FrontCanvas node is used right away. A button queued for
        // destruction is still in the tree, so it is filtered out along with the inactive ones.
        for (ButtonEvent* button : Platform::UITestInput::Find("FrontCanvas")->GetComponentsInChildren<ButtonEvent>())
            if (button->GetNode()->ActiveInHierarchy() && !button->GetNode()->IsDestroyQueued()) out.push_back(button->GetNode());
        return out;
    }
    // The two size checks keep the loops from passing with nothing to compare. A failed ASSERT
    // leaves this function only, not the test, so the tests call it as their last statement.
    void ExpectNoButtonOnAPicture() {
        const TestSupport::ScreenBox screen = GetParam().Whole();
        const auto pictures = Pictures();
        ASSERT_FALSE(pictures.empty());
        const auto buttons = Buttons();
        ASSERT_GE(buttons.size(), 3u);
        for (Platform::Node* picture : pictures) {
            const TestSupport::ScreenBox at = TestSupport::BoxOf(picture);
            EXPECT_TRUE(screen.Holds(at)) << picture->Name() << " " << at << " leaves the screen";
            for (Platform::Node* button : buttons)
                EXPECT_FALSE(at.Overlaps(TestSupport::BoxOf(button)))
                    << button->Name() << " " << TestSupport::BoxOf(button) << " covers " << picture->Name() << " " << at;
        }
    }
};

TEST_P(TitleLayout, OnTheFirstRunNoButtonCoversAPictureOnTheGround) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle()) << Errors();
    engine.Step(120);
    // This button is active only on a title without child buttons, so the check proves that the
    // first-run layout is the one being measured.
    ASSERT_TRUE(Active("FrontCanvas/HaveAccountButton"));
    ExpectNoButtonOnAPicture();
}

TEST_P(TitleLayout, WithFiveChildrenNoChildsButtonCoversAPictureOnTheGround) {
    // The list of children is passed as nullopt, so the five buttons must come from the account
    // itself.
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, AccountWith({"はな", "たろう", "ゆき", "けん", "みく"}), true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle()) << Errors();
    engine.Step(120);
    ASSERT_EQ(ChildButtons().size(), 5u);
    ExpectNoButtonOnAPicture();
}

// The version line stands in the bottom-left corner, clear of both edges (it touched the left one).
TEST_P(TitleLayout, TheVersionLineKeepsClearOfTheScreensEdges) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle()) << Errors();
    engine.Step(120);
    Platform::Node* version = Platform::UITestInput::Find("FrontCanvas/Version");
    ASSERT_NE(version, nullptr);
    const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(version);
    ASSERT_FALSE(glyphs.IsEmpty()) << "no version shown";
    // The margin grows with the window: where Scale is 2, the 16 becomes 32 pixels.
    const float margin = 16.0f * GetParam().Scale();
    EXPECT_TRUE(GetParam().Whole().Holds(glyphs, margin)) << glyphs << " not " << margin << " px inside the screen";
    // Screen y counts up from the bottom edge, so on a window 720 high the top of the text must
    // lie below 120.
    EXPECT_LT(glyphs.max.y, GetParam().height / 6.0f) << "at the bottom";
    EXPECT_LT(glyphs.min.x, GetParam().width / 4.0f) << "at the left";
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, TitleLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::TitleTest
