// The shipped handwriting canvas half written: the first two strokes of "あ" over the pale model that a
// second try shows. The frame is written to $MYPROJECT_SCREENSHOT_DIR (else the test's data folder).
#include <filesystem>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintOriginalText.h"

using namespace RenderTest;

namespace {

constexpr int kShotWidth = 960;
constexpr int kShotHeight = 540;

// The canvas needs a wider frame than the shared fixture's: 960 x 540 at 50 pixels per world unit.
class CanvasShot : public HeadlessRender {
protected:
    CanvasShot() : HeadlessRender(kShotWidth, kShotHeight) {}
};

bool IsInk(Color32 p) { return p.r < 60 && p.g < 60 && p.b < 60; }
bool IsModel(Color32 p) { return p.r > 200 && p.r < 236 && p.b > 225 && p.b < 245; }

}  // namespace

TEST_F(CanvasShot, AHalfWrittenCharacterOverItsModel) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    camera->SetOrthographicSize(5.4f);
    const auto work = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "Resources" / "Work";
    auto library = Platform::TemplateLibrary::FromFolder(work.string());
    Node* canvas = Platform::Instantiate(*library->GetTemplate("Common/DrawCharacter/DrawCharacter"));
    auto* manager = canvas->Find("Root/Paint")->GetComponent<MyProject::PaintManager>();
    manager->SetData(camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; });
    auto* model = canvas->Find("Root/OriginalText")->GetComponent<MyProject::PaintOriginalText>();
    model->Setup("あ");
    model->PlayInAsync().Forget();
    engine().Step(40);

    // World points on the 7.2-unit sheet; the first bar and the long down stroke of "あ".
    auto screen = [&](float x, float y) {
        const glm::vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return glm::vec2(s.x, s.y);
    };
    auto stroke = [&](std::initializer_list<glm::vec2> points) {
        bool first = true;
        glm::vec2 last{};
        for (glm::vec2 p : points) {
            if (first) manager->OnStarted(screen(p.x, p.y)); else manager->OnMoved(screen(p.x, p.y));
            first = false;
            last = p;
        }
        manager->OnEnded(screen(last.x, last.y));
    };
    stroke({{-2.3f, 1.9f}, {-1.0f, 2.0f}, {0.4f, 2.1f}, {1.9f, 2.2f}});
    stroke({{-0.5f, 3.0f}, {-0.45f, 1.2f}, {-0.35f, -0.6f}, {-0.2f, -2.4f}, {0.1f, -2.9f}});
    ASSERT_EQ(manager->Records().size(), 11u);
    engine().Step(2);

    const Image shot = Frame();
    const std::filesystem::path file = TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "draw_character_half_written.png";
    shot.WritePng(file.string());

    int ink = 0, modelPixels = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            ink += IsInk(shot.GetPixel(x, y));
            modelPixels += IsModel(shot.GetPixel(x, y));
        }
    EXPECT_GT(ink, 2000) << "the two strokes are drawn";
    EXPECT_GT(modelPixels, 2000) << "the pale model shows behind them";
    // The middle of the first bar is ink; the sheet's lower right corner, far from both strokes, is not.
    const glm::vec2 bar = screen(-0.3f, 2.05f);
    EXPECT_TRUE(IsInk(shot.GetPixel(static_cast<int>(bar.x), static_cast<int>(bar.y))));
    const glm::vec2 corner = screen(3.2f, -3.2f);
    EXPECT_FALSE(IsInk(shot.GetPixel(static_cast<int>(corner.x), static_cast<int>(corner.y))));
}
