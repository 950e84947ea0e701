// Renders the rest dialog headless; MYPROJECT_DIALOG_SHOTS=<folder> keeps the picture there (otherwise a
// temporary folder).
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Support/ShotFolder.h"

namespace MyProject {
namespace {

// Runs in a fixed order: window, engine, screen, backdrop, then the dialog opened for five
// minutes. The picture is written to disk before the first pixel check, so it is there to look at
// even when a check fails.
TEST(RestStartDialogScreenshot, ShowsThePictureTheMessageAndTheButtonOverADimmedScreen) {
    auto window = DialogTest::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    DialogTest::DialogScreen screen(false);
    screen.engine = std::make_unique<Platform::Engine>();
    screen.Build();
    DialogTest::AddBackdrop(screen.canvas);

    auto* dialog = screen.Instantiate("UI/RestStartDialog/RestStartDialog")->GetComponent<RestStartDialog>();
    auto open = dialog->OpenAsync(5);
    screen.Step(30);
    // A dialog still waiting after 30 frames is what the picture must show; one that had already
    // ended would make the pixel checks meaningless.
    ASSERT_FALSE(open.IsCompleted());
    const auto image = window->Device().ReadBackBuffer();
    const std::filesystem::path folder = TestSupport::ShotFolder("MYPROJECT_DIALOG_SHOTS");
    image.WritePng((folder / "RestStartDialog.png").string());

    // Reference units from the screen's centre, y up.
    auto at = [&](float x, float y) {
        // One reference unit is width / 1920 pixels, so 1280 / 1920 = 0.667 here. at(-900, -500)
        // reads pixel (640 - 600, 360 - 333.3), which truncates to (40, 26).
        const float scale = static_cast<float>(image.width) / 1920.0f;
        return image.GetPixel(static_cast<int>(image.width / 2 + x * scale), static_cast<int>(image.height / 2 + y * scale));
    };
    // Counts the pixels of a w by h box centred on (x, y) that pass the test. The message box
    // spans y -200 to -20 and the picture box -20 to 360, so the two counts hardly share a row.
    auto count = [&](float x, float y, float w, float h, auto&& test) {
        const float scale = static_cast<float>(image.width) / 1920.0f;
        int n = 0;
        for (int py = static_cast<int>(image.height / 2 + (y - h / 2) * scale); py < image.height / 2 + (y + h / 2) * scale; ++py)
            for (int px = static_cast<int>(image.width / 2 + (x - w / 2) * scale); px < image.width / 2 + (x + w / 2) * scale; ++px)
                n += test(image.GetPixel(px, py));
        return n;
    };
    const auto corner = at(-900, -500);
    EXPECT_LT(corner.b, 140) << "the screen behind is dimmed";
    EXPECT_GT(count(0, -110, 1000, 180, [](Platform::Color32 c) { return c.r < 160; }), 300) << "the message is drawn";
    // The picture's yellow face and blue blanket stand out from the pale panel.
    EXPECT_GT(count(0, 170, 380, 380, [](Platform::Color32 c) { return c.b < 120 || c.r < 120; }), 500) << "the picture is drawn";
    const auto button = at(0, -300);
    EXPECT_GT(button.g, button.r) << "the green button";
}

}  // namespace
}  // namespace MyProject
