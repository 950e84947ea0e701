// The shipped handwriting canvas half written: the first two strokes of "あ" over the pale model that a
// second try shows; and a stroke that overshoots the sheet's edge. The frames are written to
// $MYPROJECT_SCREENSHOT_DIR (else the test's data folder).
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

    // The shipped canvas, its paint manager on the camera, the whole screen its work area.
    Node* OpenCanvas() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
        camera->SetOrthographicSize(5.4f);
        // The whole resource folder: the canvas nests templates from outside the works' folder.
        const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "Resources";
        library = Platform::TemplateLibrary::FromFolder(resources.string());
        Node* canvas = Platform::Instantiate(*library->GetTemplate("Work/Common/DrawCharacter/DrawCharacter"));
        canvas->Find("Root/Paint")->GetComponent<MyProject::PaintManager>()->SetData(camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; });
        return canvas;
    }
    Camera* camera = nullptr;
    std::shared_ptr<Platform::TemplateLibrary> library;
};

bool IsInk(Color32 p) { return p.r < 60 && p.g < 60 && p.b < 60; }
bool IsModel(Color32 p) { return p.r > 200 && p.r < 236 && p.b > 225 && p.b < 245; }

}  // namespace

TEST_F(CanvasShot, AHalfWrittenCharacterOverItsModel) {
    Node* canvas = OpenCanvas();
    auto* manager = canvas->Find("Root/Paint")->GetComponent<MyProject::PaintManager>();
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

// A child's bar that runs past the sheet's right edge and turns back stays one stroke: one start, one
// end, and ink on the way out and on the way back.
TEST_F(CanvasShot, AStrokeOvershootingTheSheetIsOneUnbrokenStroke) {
    Node* canvas = OpenCanvas();
    auto* manager = canvas->Find("Root/Paint")->GetComponent<MyProject::PaintManager>();
    engine().Step(2);

    auto screen = [&](float x, float y) {
        const glm::vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return glm::vec2(s.x, s.y);
    };
    // World points; the sheet reaches 3.6 units from its centre.
    const glm::vec2 path[] = {{-2.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, {3.3f, 0.0f}, {4.2f, -0.4f}, {4.6f, -0.8f}, {3.2f, -1.2f}, {2.0f, -1.6f}};
    manager->OnStarted(screen(path[0].x, path[0].y));
    for (size_t i = 1; i < std::size(path); ++i) manager->OnMoved(screen(path[i].x, path[i].y));
    manager->OnEnded(screen(path[std::size(path) - 1].x, path[std::size(path) - 1].y));
    engine().Step(2);

    int starts = 0, ends = 0;
    for (const MyProject::PaintRecord& r : manager->Records()) {
        EXPECT_EQ(r.TouchIndex(), 0u) << "one stroke";
        starts += r.RecordType() == MyProject::PaintRecordType::STARTED;
        ends += r.RecordType() == MyProject::PaintRecordType::ENDED;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    const Image shot = Frame();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "draw_character_overshoot.png").string());
    for (glm::vec2 on : {glm::vec2{1.0f, 0.0f}, glm::vec2{3.0f, 0.0f}, glm::vec2{2.6f, -1.4f}}) {
        const glm::vec2 p = screen(on.x, on.y);
        EXPECT_TRUE(IsInk(shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)))) << "ink at " << on.x << ", " << on.y;
    }
}
