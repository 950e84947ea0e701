// Renders the global instance headless: the error dialog over a scene, and the connecting spinner.
// MYPROJECT_SHELL_SHOTS=<folder> keeps the pictures there.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Support/ShotFolder.h"

namespace MyProject {
namespace {

// The same constant paints the backdrop and serves as the reference when pixels are compared, so
// the two cannot drift apart.
const Platform::Color kSceneColor = Platform::Color::FromBytes(0xFF, 0xF6, 0xE0);

// Draws the shell over a plain one-colour scene in an offscreen window and judges it by counting
// pixels that differ from that colour. The tests check where and roughly how much is drawn, not
// the exact picture.
class GlobalInstanceScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        Platform::WindowSettings settings;
        settings.headless = true;
        settings.width = 960;
        settings.height = 540;
        try {
            window = Platform::Window::Create(settings);
        } catch (const std::exception& e) {
            // FAIL leaves SetUp at once and the test body is skipped, but TearDown still runs, so
            // it has to cope with an engine and a window that were never made.
            FAIL() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
        }
        engine = std::make_unique<Platform::Engine>();
        // A plain scene behind the app's overlays.
        auto* scene = Platform::Node::Create("Scene");
        scene->AddComponent<Platform::RectTransform>();
        scene->AddComponent<Platform::Canvas>();
        auto* sky = Platform::Node::Create("Sky", scene);
        auto* rt = sky->AddComponent<Platform::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the sky over its whole parent, so
        // an untouched pixel has the scene's colour.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        sky->AddComponent<Platform::UI::Image>()->SetColor(kSceneColor);
        GlobalInstanceTemplate::Instantiate();
        folder = TestSupport::ShotFolder("MYPROJECT_SHELL_SHOTS");
    }
    // The wake-up switches managed logging off for the process, so it is switched on again for
    // later tests. The engine goes before the window, the reverse of the order in which they were
    // made.
    void TearDown() override {
        ErrorHandlingManager::Shutdown();
        Platform::Log::SetManagedLogEnabled(true);
        Platform::Log::SetEcho(true);
        engine.reset();
        window.reset();
    }
    // Runs 40 frames before reading the picture, so that what was just shown or hidden has time to
    // settle. The picture is also written to the shot folder under the given name.
    Platform::Image Shoot(const std::string& name) {
        for (int i = 0; i < 40; ++i) engine->Step();
        auto image = window->Device().ReadBackBuffer();
        image.WritePng((folder / (name + ".png")).string());
        return image;
    }
    // Pixels in a centred box (fractions of the screen) that are not the scene's colour.
    static int Changed(const Platform::Image& image, float halfWidth, float halfHeight) {
        const Platform::Color32 scene = Platform::Color32::FromColor(kSceneColor);
        int changed = 0;
        // The arguments are half sizes measured from the centre: on the 960 by 540 screen, 0.1 and
        // 0.15 give a box from about x 384 to 576 and y 189 to 351.
        const int x0 = static_cast<int>(image.width * (0.5f - halfWidth)), x1 = static_cast<int>(image.width * (0.5f + halfWidth));
        const int y0 = static_cast<int>(image.height * (0.5f - halfHeight)), y1 = static_cast<int>(image.height * (0.5f + halfHeight));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Platform::Color32 c = image.GetPixel(x, y);
                // The comparison adds 1 or 0. The three channel differences are summed first, so
                // 10 in each channel makes 30 and is not counted, while 31 in total is; this
                // ignores slight colour noise.
                changed += std::abs(c.r - scene.r) + std::abs(c.g - scene.g) + std::abs(c.b - scene.b) > 30;
            }
        return changed;
    }

    // Declared first and so destroyed last: the data folder is there for as long as the engine and
    // window are.
    SaveDataTest::DataFolder data;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::Engine> engine;
    std::filesystem::path folder;
};

TEST_F(GlobalInstanceScreenTest, NothingOfTheShellShowsWhileAllIsWell) {
    const auto image = Shoot("shell-idle");
    // A box of 0.45 each way covers the middle 90 percent of the width and height, and not one
    // pixel in it may differ.
    EXPECT_EQ(Changed(image, 0.45f, 0.45f), 0);
}

TEST_F(GlobalInstanceScreenTest, TheSpinnerShowsWhileTheNetworkCounterIsHeld) {
    auto hold = ReferenceCounters::Network().Refer("GlobalInstanceScreenTest");
    const auto image = Shoot("shell-connecting");
    // The box holds about 31,000 pixels, so 200 asks only for small marks and not for a filled
    // area.
    EXPECT_GT(Changed(image, 0.1f, 0.15f), 200) << "dots around the centre";
    hold->Dispose();
    // The second shot runs another 40 frames after the release, and the screen must then be as
    // empty as when idle.
    EXPECT_EQ(Changed(Shoot("shell-connected"), 0.45f, 0.45f), 0);
}

TEST_F(GlobalInstanceScreenTest, ANetworkFailureShowsTheErrorDialog) {
    engine->Step();
    Sorvel::MessageBroker::Send(ErrorSignal("NetworkErrorHasOccurredException"));
    const auto image = Shoot("shell-error-dialog");
    // The box holds about 83,000 pixels, so 5000 is some 6 percent of it: far more than the
    // spinner test asks for, yet independent of the dialog's exact look.
    EXPECT_GT(Changed(image, 0.2f, 0.2f), 5000) << "the dialog covers the middle of the screen";
}

}  // namespace
}  // namespace MyProject
