// Renders the title headless without and with children; MYPROJECT_TITLE_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::TitleTest {
namespace {

// The window comes before the engine, so the engine draws into it.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};

class TitleScreenshot : public WindowFirst, public TitleFixture {
protected:
    // Reference units from the screen's centre, y up.
    static Platform::Color32 At(const Platform::Image& image, float x, float y) {
        return image.GetPixel(static_cast<int>(image.width / 2 + x), static_cast<int>(image.height / 2 + y));
    }
    static int Count(const Platform::Image& image, float x, float y, float w, float h, bool (*test)(Platform::Color32)) {
        int n = 0;
        for (int py = static_cast<int>(image.height / 2 + y - h / 2); py < image.height / 2 + y + h / 2; ++py)
            for (int px = static_cast<int>(image.width / 2 + x - w / 2); px < image.width / 2 + x + w / 2; ++px) n += test(image.GetPixel(px, py));
        return n;
    }
    Platform::Image Shot(const std::string& name) {
        Platform::Image image = window->Device().ReadBackBuffer();
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_TITLE_SHOTS") / name).string());
        return image;
    }
};

TEST_F(TitleScreenshot, WithoutChildrenTheNameAndTheFirstRunButtonsShowOverTheSky) {
    ASSERT_TRUE(window);
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    engine.Step(120);
    const Platform::Image image = Shot("TitleScene_first_run.png");
    // Falling stars may cross any one pixel: most of a patch is sky.
    EXPECT_GT(Count(image, -600, 150, 100, 100, [](Platform::Color32 c) { return c.b > 200 && c.b > c.r; }), 8000) << "the sky";
    EXPECT_GT(Count(image, 0, 350, 1000, 200, [](Platform::Color32 c) { return c.r > 220 && c.g < 160 && c.b < 120; }), 2000) << "the orange name";
    const Platform::Color32 start = At(image, -200, -170);
    EXPECT_TRUE(start.r > 220 && start.b < 120) << "the orange start button";
    EXPECT_GT(Count(image, 0, -350, 560, 90, [](Platform::Color32 c) { return c.r < 120; }), 200) << "the have-an-account label";
}

TEST_F(TitleScreenshot, WithChildrenOneButtonPerChildAndTheParentPageButtonShow) {
    ASSERT_TRUE(window);
    layer.SignIn();
    auto user = UserDataManagerWrapper::GetUser();
    // Children as the setup makes them: a name, the default title and an avatar each.
    const auto& icons = PlayerIconMasterTable::All();
    int n = 0;
    for (const char* name : {"はな", "たろう", "ゆき"}) {
        auto added = user->AddPlayerAsync(Asker(), name, *PlayerTitleMasterTable::DefaultMaster(), icons[static_cast<size_t>(n++) % icons.size()]);
        ASSERT_TRUE(engine.RunUntil([&] { return added.IsCompleted(); }, 60));
        ASSERT_NE(added.GetResult(), nullptr);
    }
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, user, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    engine.Step(120);
    const Platform::Image image = Shot("TitleScene_children.png");
    // Three white cards in a row under the name, each with its avatar and the name in dark ink.
    for (float x : {-336.0f, 0.0f, 336.0f}) {
        const Platform::Color32 card = At(image, x - 135.0f, -20);
        EXPECT_TRUE(card.r > 230 && card.g > 230 && card.b > 230) << "a child's card at " << x;
        EXPECT_GT(Count(image, x, -245, 260, 60, [](Platform::Color32 c) { return c.r < 120 && c.g < 120; }), 100) << "a name at " << x;
        EXPECT_GT(Count(image, x, 0, 200, 200, [](Platform::Color32 c) { return c.r > 200 && c.b < 170; }), 800) << "an avatar at " << x;
    }
    const Platform::Color32 parentPage = At(image, 740, 490);
    EXPECT_TRUE(parentPage.r > 230 && parentPage.b > 230) << "the parent-page button";
    const Platform::Color32 noStart = At(image, -200, -170);
    EXPECT_FALSE(noStart.r > 220 && noStart.b < 120 && noStart.g < 170) << "no start button";
}

}  // namespace
}  // namespace MyProject::TitleTest
