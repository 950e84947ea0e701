// Renders the keypad headless; MYPROJECT_KEYPAD_SHOTS=<folder> keeps the picture there (otherwise the
// test process's data folder).
#include <gtest/gtest.h>
#include <filesystem>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Common/Component/NumberKeypad/NumberKeypadTestSupport.h"

namespace MyProject {
namespace {

// Judges the picture by counting pixels of a colour within a rectangle, so slightly different
// edges or glyph shapes do not fail it. The places are checked as text first, which separates a
// wrong state from wrong drawing.
TEST(NumberKeypadScreenshot, ShowsTheKeysTheTypedDigitAndTheHintOfTheTensPlace) {
    auto window = DialogTest::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    DialogTest::DialogScreen screen(false);
    // The engine is made after the window and before Build.
    screen.engine = std::make_unique<Platform::Engine>();
    screen.Build();
    DialogTest::AddBackdrop(screen.canvas);

    KeypadTest::KeypadScreen k(screen);
    k.Setup(35);
    // One miss: the tens place shows its 3 as a hint under a fresh entry.
    k.keypad->Clear();
    // Lasts longer than the pause after Clear, which has to end before the hint appears.
    k.Seconds(1.6);
    k.Press("5");
    k.Seconds(0.5);
    ASSERT_EQ(k.Places(), (std::vector<std::string>{"5", "-"}));
    // Takes the 5 away again, so the picture shows the hint.
    k.Press("clear");
    k.Seconds(0.5);
    ASSERT_EQ(k.Places(), (std::vector<std::string>{"h3", "-"}));

    const auto image = window->Device().ReadBackBuffer();
    const std::filesystem::path folder = TestSupport::ShotFolder("MYPROJECT_KEYPAD_SHOTS");
    image.WritePng((folder / "NumberKeypad.png").string());

    // The layout is 1920 units wide, so an image 1280 pixels wide gives 2/3 pixel per unit.
    const float scale = static_cast<float>(image.width) / 1920.0f;
    // Reference units from the screen's centre, y up.
    auto count = [&](float x, float y, float w, float h, auto&& test) {
        int n = 0;
        // y is added without a flip, so row 0 of the image is its bottom row. At 1280 x 720, key 1
        // at y 165 with height 150 covers rows 420 to 520.
        for (int py = static_cast<int>(image.height / 2 + (y - h / 2) * scale); py < image.height / 2 + (y + h / 2) * scale; ++py)
            for (int px = static_cast<int>(image.width / 2 + (x - w / 2) * scale); px < image.width / 2 + (x + w / 2) * scale; ++px)
                n += test(image.GetPixel(px, py));
        return n;
    };
    auto blue = [](Platform::Color32 c) { return c.b > 180 && c.r < 120; };
    auto dark = [](Platform::Color32 c) { return c.r < 110 && c.g < 110 && c.b < 160; };
    // The upper limit on red keeps white out, and the small gap between red and blue keeps tinted
    // pixels out.
    auto grey = [](Platform::Color32 c) { return c.r > 150 && c.r < 215 && std::abs(c.r - c.b) < 20; };
    EXPECT_GT(count(-170, 165, 150, 150, blue), 300) << "key 1: a blue ring with a blue digit";
    EXPECT_GT(count(170, -165, 150, 150, blue), 300) << "key 9";
    EXPECT_GT(count(-170, -330, 150, 150, grey), 300) << "the 0 key looks disabled while nothing is typed";
    EXPECT_GT(count(85, -330, 320, 150, [](Platform::Color32 c) { return c.r > 200 && c.g < 170 && c.b < 80; }), 200) << "the orange clear key";
    // Pale blue passes because red stays below 200, which white would not. The next check uses the
    // same rectangle to rule out the dark colour of a typed digit.
    EXPECT_GT(count(-70, 335, 110, 130, [](Platform::Color32 c) { return c.b > 200 && c.r < 200; }), 100) << "the pale blue hint 3";
    EXPECT_LT(count(-70, 335, 110, 130, dark), 20) << "the hint is not drawn as a typed digit";
    EXPECT_GT(count(70, 335, 110, 130, grey), 50) << "the dash of the ones place";
    EXPECT_GT(count(0, 440, 500, 60, dark), 100) << "the prompt over an empty entry";
}

}  // namespace
}  // namespace MyProject
