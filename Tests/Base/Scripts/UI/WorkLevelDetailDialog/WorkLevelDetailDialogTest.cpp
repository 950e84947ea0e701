/*
 * Opens the level detail dialog on a test screen, closes it in each supported way, and checks the
 * picture, the active state and the number of Back key holders. A test places the hidden dialog,
 * calls OpenAsync, runs frames until IsWaiting, lets the screen settle, then closes and steps
 * until the task is done. The Back key count is static state shared between tests, so each opening
 * is followed by a close that brings it back to 0. The screenshot test renders the same dialog in
 * a headless window and judges it by pixel colours.
 */
#include "Base/Scripts/UI/WorkLevelDetailDialog/WorkLevelDetailDialog.h"
#include <filesystem>
#include <gtest/gtest.h>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

constexpr const char* kTemplate = "UI/WorkLevelDetailDialog/WorkLevelDetailDialog";

// Unpacked by structured bindings as root, dialog, so the order of the fields matters to the
// callers.
struct Opened {
    Platform::Node* root = nullptr;
    WorkLevelDetailDialog* dialog = nullptr;
};

// Needs a screen whose canvas is already built; the screenshot test therefore calls Build before
// it.
Opened Place(DialogTest::DialogScreen& screen) {
    Opened o;
    o.root = screen.Instantiate(kTemplate);
    o.dialog = o.root->GetComponent<WorkLevelDetailDialog>();
    return o;
}

Platform::UI::Image* PictureOf(Platform::Node* root) { return root->Find("Window/Picture")->GetComponent<Platform::UI::Image>(); }

TEST(WorkLevelDetailDialog, TheBackdropTheCloseButtonAndTheBackKeyEachCloseItOnceAndGiveTheKeyBack) {
    enum class Way { Backdrop, CloseButton, BackKey };
    // A new screen for each way, but the Back key count is static: the count of 1 below holds only
    // if the previous pass gave its key back.
    for (Way way : {Way::Backdrop, Way::CloseButton, Way::BackKey}) {
        // The trace shows 0 for the backdrop, 1 for the close button and 2 for the Back key.
        SCOPED_TRACE(static_cast<int>(way));
        DialogTest::DialogScreen screen;
        auto [root, dialog] = Place(screen);
        ASSERT_FALSE(root->ActiveSelf()) << "hidden until opened";

        auto open = dialog->OpenAsync();
        EXPECT_EQ(AndroidBackKey::Count(), 1) << "the Back key is taken at once";
        // Closing is accepted once the dialog is waiting; a press before that is refused, as the
        // next test shows.
        ASSERT_TRUE(screen.engine->RunUntil([&] { return dialog->IsWaiting(); }, 120));
        screen.Settle();
        ASSERT_TRUE(root->ActiveInHierarchy());
        ASSERT_NE(PictureOf(root)->sprite(), nullptr) << "the level picture is shown";
        EXPECT_EQ(AndroidBackKey::Count(), 1);

        switch (way) {
            case Way::Backdrop: screen.TapBackdrop(); break;
            case Way::CloseButton: screen.Tap(root->Find("Window/CloseButton")); break;
            case Way::BackKey: screen.PressBack(); break;
        }
        screen.StepUntilDone(open, 120);
        ASSERT_TRUE(open.IsCompleted());
        open.GetResult();
        EXPECT_FALSE(root->ActiveSelf()) << "closed";
        EXPECT_EQ(PictureOf(root)->sprite(), nullptr) << "the picture is let go";
        EXPECT_EQ(AndroidBackKey::Count(), 0) << "the Back key is given back";

        // A second close does nothing further, and the dialog opens again.
        screen.PressBack();
        auto again = dialog->OpenAsync();
        ASSERT_TRUE(screen.engine->RunUntil([&] { return dialog->IsWaiting(); }, 120));
        screen.Settle();
        // Still 1 after settling, so the press made while the dialog was closed did not carry over
        // into this opening.
        EXPECT_EQ(AndroidBackKey::Count(), 1);
        screen.PressBack();
        screen.StepUntilDone(again, 120);
        EXPECT_TRUE(again.IsCompleted());
        EXPECT_EQ(AndroidBackKey::Count(), 0);
    }
}

TEST(WorkLevelDetailDialog, APressWhileItOpensIsRefusedAndKeepsItsKey) {
    DialogTest::DialogScreen screen;
    auto [root, dialog] = Place(screen);
    // Without the app's gate the press reaches the dialog while the open animation blocks taps.
    AndroidBackKey::CanClick() = nullptr;
    auto open = dialog->OpenAsync();
    for (int frame = 0; frame < 3; ++frame) {
        // Set again in each pass so that each Update sees a press. The two Click calls go straight
        // to the buttons, without a tap on the screen.
        AndroidBackKey::IsPressedVirtual() = true;
        AndroidBackKey::Update();
        root->Find("Fade")->GetComponent<ButtonEvent>()->Click();
        root->Find("Window/CloseButton")->GetComponent<ButtonEvent>()->Click();
        screen.Step();
    }
    EXPECT_EQ(AndroidBackKey::Count(), 1) << "a refused press keeps the dialog's key";

    ASSERT_TRUE(screen.engine->RunUntil([&] { return dialog->IsWaiting(); }, 120));
    screen.Settle();
    // The refused presses are not remembered either: the dialog stays open after it settles and
    // needs a new press to close.
    EXPECT_FALSE(open.IsCompleted()) << "an early close is not taken";
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    screen.PressBack();
    screen.StepUntilDone(open, 120);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(AndroidBackKey::Count(), 0);
}

TEST(WorkLevelDetailDialogScreenshot, ShowsTheLevelPictureInAPanelOverADimmedScreen) {
    auto window = DialogTest::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    // With false, the test supplies the engine and calls Build itself. The window is declared
    // first and so outlives the screen.
    DialogTest::DialogScreen screen(false);
    screen.engine = std::make_unique<Platform::Engine>();
    screen.Build();
    DialogTest::AddBackdrop(screen.canvas);
    auto [root, dialog] = Place(screen);
    auto open = dialog->OpenAsync();
    ASSERT_TRUE(screen.engine->RunUntil([&] { return dialog->IsWaiting(); }, 120));
    screen.Step(30);
    const auto image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "WorkLevelDetailDialog.png").string());

    // Takes an offset from the image centre in units of a 1920-wide layout. At 1280 wide the scale
    // is 2/3, so (-900, -500) reads pixel (40, 26), close to a corner and outside the panel.
    auto at = [&](float x, float y) {
        const float scale = static_cast<float>(image.width) / 1920.0f;
        return image.GetPixel(static_cast<int>(image.width / 2 + x * scale), static_cast<int>(image.height / 2 + y * scale));
    };
    EXPECT_LT(at(-900, -500).b, 140) << "the screen behind is dimmed";
    // The level badges down the picture's left side: level 1 green, level 2 blue.
    int green = 0, blue = 0;
    const float scale = static_cast<float>(image.width) / 1920.0f;
    // At 1280x720 this scans columns 266 to 466 and rows 126 to 593, about 94,000 pixels, of which
    // over 200 must match each badge colour.
    for (int py = static_cast<int>(image.height / 2 - 350 * scale); py < image.height / 2 + 350 * scale; ++py) {
        for (int px = static_cast<int>(image.width / 2 - 560 * scale); px < image.width / 2 - 260 * scale; ++px) {
            const auto c = image.GetPixel(px, py);
            // Each comparison adds 0 or 1. The limits on the other channels keep white and light
            // grey pixels from counting as green or blue.
            green += c.g > 150 && c.r < 140 && c.b < 140;
            blue += c.b > 200 && c.r < 100;
        }
    }
    EXPECT_GT(green, 200) << "level 1's badge";
    EXPECT_GT(blue, 200) << "level 2's badge";
    screen.PressBack();
    screen.StepUntilDone(open, 120);
}

}  // namespace
}  // namespace MyProject
