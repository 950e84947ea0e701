// The unlock effect as drawn at two window sizes: the condition banner, the card and the button keep
// their rounded shape whole (drawn by their borders, not the picture stretched, which cuts the ends of
// a long banner off into a lens), inside the screen and clear of each other. MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementConditionPanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/EventSystem.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

// The window comes before the engine, so the engine draws into it.
struct WindowFirst : ::testing::WithParamInterface<TestSupport::WindowSize> {
    // gtest sets the parameter before it constructs the fixture, so GetParam can already be used
    // in a member initializer.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(GetParam().width, GetParam().height);
};

// The order of the bases matters: they are constructed left to right and destroyed in reverse, so
// the window exists before the engine and outlives it.
class UnlockLayout : public WindowFirst, public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_TRUE(window);
        // The screen takes the window's size before any node is made, so the layout is worked out
        // for the size that is drawn.
        Platform::Screen::SetSize(GetParam().width, GetParam().height);
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        player = Platform::Node::Create("Screen")->AddComponent<AchievementUnlockEffectPlayer>();
        const char* path = "UI/AchievementUnlockEffect/AchievementUnlockEffect";
        player->m_template.Set(path, Platform::Resources::Load<Platform::TemplateAsset>(path));
    }
    static float Scale() { return GetParam().Scale(); }

    // Along the top and bottom edge of a rounded shape, away from its corners, the shape is painted:
    // a stretched picture curves away from its edges long before its ends.
    void ExpectStraightEdges(const Platform::Image& shot, const TestSupport::ScreenBox& box, const std::string& what, bool (*painted)(Platform::Color32)) {
        // At scale 1 a box from (0, 0) to (400, 100) is sampled at x = 60, 64, ... 340 on y = 95
        // and y = 5: 71 columns, 142 points. Both distances grow with the scale, while the step
        // stays 4 pixels.
        const float corner = 60 * Scale(), inset = 5 * Scale();
        int unpainted = 0, samples = 0;
        for (float x = box.min.x + corner; x <= box.max.x - corner; x += 4, samples += 2) {
            unpainted += !painted(shot.GetPixel(static_cast<int>(x), static_cast<int>(box.max.y - inset)));
            unpainted += !painted(shot.GetPixel(static_cast<int>(x), static_cast<int>(box.min.y + inset)));
        }
        // Guards against passing with hardly any points: more than 20 takes 11 columns, so at
        // scale 1 a box narrower than 160 fails here.
        ASSERT_GT(samples, 20) << what;
        EXPECT_EQ(unpainted, 0) << what << " " << box << ": " << unpainted << " of " << samples << " edge points unpainted";
    }

    AchievementUnlockEffectPlayer* player = nullptr;
};

// The limits are strict and overlap: white passes as banner and as card, while a cream such as
// (240, 220, 180) passes only as banner.
bool IsBanner(Platform::Color32 c) { return c.r > 230 && c.g > 210 && c.b > 170; }
bool IsCard(Platform::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool IsButton(Platform::Color32 c) { return c.b > 180 && c.r < 150; }

TEST_P(UnlockLayout, TheBannerTheCardAndTheButtonAreWholeAndOnTheScreen) {
    auto task = player->SendAndPlayAsync(child, {"achievement_001", "achievement_002"});
    ASSERT_TRUE(engine.RunUntil([&] { return player->Current() && player->Current()->IsWaitingForTap(); }, 900));
    // The wait for a tap may begin before everything has come to rest; these frames let it settle.
    // No frame may run between the picture below and the boxes read after it, or the sampled
    // points would no longer match what was drawn.
    engine.Step(60);
    Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") /
                   ("AchievementUnlock_" + std::to_string(GetParam().width) + ".png")).string());
    const TestSupport::ScreenBox screen = GetParam().Whole();

    AchievementConditionPanel* panel = nullptr;
    for (auto* p : player->Current()->MainPanel()->GetComponentsInChildren<AchievementConditionPanel>())
        if (!p->GetNode()->IsDestroyQueued()) panel = p;
    ASSERT_NE(panel, nullptr);
    // The panel has two frames; the work frame is measured when it is active, otherwise the theme
    // work frame.
    Platform::Node* frame = panel->m_workFrame->ActiveSelf() ? panel->m_workFrame.Get() : panel->m_themeWorkFrame.Get();
    const TestSupport::ScreenBox banner = TestSupport::BoxOf(frame);
    EXPECT_TRUE(screen.Holds(banner, 4 * Scale())) << "the banner " << banner;
    EXPECT_TRUE(banner.Holds(TestSupport::GlyphBox(panel->m_conditionText->GetNode()), 8 * Scale())) << "the condition line in its banner";
    ExpectStraightEdges(shot, banner, "the banner", IsBanner);

    // The loop keeps the last match, which is the front card, since the one waiting behind comes
    // earlier in the list.
    AchievementCard* card = nullptr;
    for (auto* c : player->Current()->CardPanel()->GetComponentsInChildren<AchievementCard>())
        if (!c->GetNode()->IsDestroyQueued() && c->Master()) card = c;
    ASSERT_NE(card, nullptr);
    const TestSupport::ScreenBox cardBox = TestSupport::BoxOf(card->GetNode());
    EXPECT_TRUE(screen.Holds(cardBox, 4 * Scale())) << "the card " << cardBox;
    ExpectStraightEdges(shot, cardBox, "the card", IsCard);

    // Two achievements are played so that the first card offers next; with a single one only close
    // would be shown.
    ButtonEvent* next = player->Current()->NextButton();
    ASSERT_TRUE(next && next->GetNode()->ActiveInHierarchy());
    const TestSupport::ScreenBox button = TestSupport::BoxOf(next->GetNode());
    EXPECT_TRUE(screen.Holds(button, 4 * Scale())) << "the next button " << button;
    EXPECT_FALSE(button.Overlaps(banner)) << "the next button " << button << " on the banner " << banner;
    ExpectStraightEdges(shot, button, "the next button", IsButton);
}

// A TEST_P body runs only through an instantiation: this makes one test per window size in the
// list, with names from SizeName.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, UnlockLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
