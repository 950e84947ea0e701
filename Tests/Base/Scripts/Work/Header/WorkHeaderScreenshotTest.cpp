// Renders the shipped work header headless; MYPROJECT_WORK_SHELL_SHOTS=<folder> keeps the picture
// there (otherwise the test process's own data folder).
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

// Reports task 3 as current, so tasks 1 and 2 count as answered and those after 3 as still to
// come; the dot checks in the test rest on that split.
struct ThirdTask final : IHasWorkStatus {
    MyProject::WorkId WorkId() const override { return MyProject::WorkId("kazu_01"); }
    MyProject::MissionNumber MissionNumber() const override { return MyProject::MissionNumber(1); }
    int CurrentTaskNumber() const override { return 3; }
};

// In 8 bits red is about 140 (0.55 * 255): too bright to count as ink, whose limit is 120, yet
// under the 160 that the check below the header allows.
const Platform::Color kScreenColor(0.55f, 0.8f, 0.95f, 1.0f);

// Reads at a point given in reference units from the screen's centre (y up).
Platform::Color32 At(const Platform::Image& image, float x, float y) {
    // At 1280 pixels wide the scale is 2/3, so (0, 525) reads pixel (640, 710) of a 1280 by 720
    // picture.
    const float scale = image.width / 1920.0f;
    return image.GetPixel(static_cast<int>(image.width / 2 + x * scale), static_cast<int>(image.height / 2 + y * scale));
}

// Pixels in a box (reference units around a centre) that pass a test.
template <class F>
int Count(const Platform::Image& image, float x, float y, float w, float h, F test) {
    const float scale = image.width / 1920.0f;
    int n = 0;
    // The box is not clipped to the picture, so callers must keep it inside. Counts are in picture
    // pixels: at scale 2/3 a 100 by 100 box holds about 4,400 of them, which is what the
    // thresholds in the test compare with.
    for (int py = static_cast<int>(image.height / 2 + (y - h / 2) * scale); py < image.height / 2 + (y + h / 2) * scale; ++py)
        for (int px = static_cast<int>(image.width / 2 + (x - w / 2) * scale); px < image.width / 2 + (x + w / 2) * scale; ++px)
            if (test(image.GetPixel(px, py))) ++n;
    return n;
}
bool IsInk(Platform::Color32 c) { return c.r < 120; }
bool IsOrange(Platform::Color32 c) { return c.r > 200 && c.b < 100; }

TEST(WorkHeaderScreenshot, TheHeaderShowsTitleSpeakerBackButtonAndTheThirdTasksProgress) {
    Platform::WindowSettings settings;
    settings.headless = true;
    settings.width = 1280;
    settings.height = 720;
    std::unique_ptr<Platform::Window> window;
    try {
        window = Platform::Window::Create(settings);
    } catch (const std::exception& e) {
        // FAIL returns from the test here, so nothing further down runs with an empty window.
        FAIL() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
    }
    DialogTest::DialogScreen screen(false);
    // The engine is set by hand once the window exists and before Build; the canvas is first used
    // after both.
    screen.engine = std::make_unique<Platform::Engine>();
    screen.Build();
    Node* sky = Node::Create("Sky", screen.canvas);
    auto* rt = sky->AddComponent<Platform::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the sky over the whole canvas, so a
    // pixel the header leaves open shows this known colour.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    sky->AddComponent<Platform::UI::Image>()->SetColor(kScreenColor);

    Node* header = screen.Instantiate("Work/Shell/WorkHeader", screen.canvas);
    ThirdTask status;
    auto* bar = header->GetComponent<WorkHeaderProgressBar>();
    bar->Setup(&status);
    bar->CompleteIn();
    bar->Play();
    header->GetComponent<WorkHeaderTitleText>()->SetTitleText("リンゴを 3こ えらんでね", "");
    screen.Step(40);  // the number of task 3 has grown in
    // The picture is saved before the checks, so it is there to look at when one of them fails.
    auto image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHELL_SHOTS") / "WorkHeader.png").string());

    const auto band = At(image, 0, 525);
    EXPECT_GT(band.r, 230);
    EXPECT_GT(band.g, 225);
    EXPECT_GT(band.b, 200) << "a light band across the top";
    const auto below = At(image, 0, 200);
    EXPECT_LT(below.r, 160) << "the screen shows below the header";
    EXPECT_GT(Count(image, 40, 449, 900, 130, IsInk), 400) << "the title's letters";
    // The dots of tasks 1 and 2: high red with low blue tells a lit dot from the pale band, whose
    // blue is above 200.
    for (float dotX : {600.0f, 670.0f}) {
        const auto lit = At(image, dotX, 455);
        EXPECT_GT(lit.r, 200) << dotX;
        EXPECT_LT(lit.b, 120) << "answered tasks' dots are lit: " << dotX;
    }
    // 880 is four steps of 70 to the right of the dot at 600, well past task 3; blue stays high
    // here, where a lit dot has less than 120.
    const auto toCome = At(image, 880, 455);
    EXPECT_GT(toCome.b, 180) << "a task still to come shows only its ring";
    EXPECT_GT(Count(image, 490, 455, 100, 100, IsOrange), 100) << "the task's number is shown";
    EXPECT_GT(Count(image, -520, 455, 100, 100, [](Platform::Color32 c) { return c.r < 200; }), 200) << "the speaker";
    EXPECT_GT(Count(image, -810, 455, 220, 110, [](Platform::Color32 c) { return c.b > 200 && c.r < 150; }), 500) << "the back button";
}

}  // namespace
}  // namespace MyProject
