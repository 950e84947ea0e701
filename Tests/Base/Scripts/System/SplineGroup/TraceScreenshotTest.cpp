// The shipped あ half traced: pale guides under every stroke, the first stroke inked whole, the second
// inked to the cursor (blue), the rest of it and the third stroke still bare. The frame is written to
// $MYPROJECT_SCREENSHOT_DIR (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"

using namespace RenderTest;

namespace {

// Both width fields get the same value, so the line does not taper. Name and colour go into the
// JSON unescaped and must not contain quotes or backslashes. The sorting order decides which line
// covers the other where they overlap.
std::shared_ptr<TemplateAsset> Line(const std::string& name, float width, const std::string& color, int order) {
    const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "LineRenderer", "m_useWorldSpace": false, "m_startWidth": )" +
                             std::to_string(width) + R"(, "m_endWidth": )" + std::to_string(width) + R"(, "m_numCapVertices": 6,
        "m_startColor": ")" + color + R"(", "m_endColor": ")" + color + R"(", "m_sortingOrder": )" + std::to_string(order) +
                             R"(}, {"type": "LineRendererController"}]})";
    return std::make_shared<TemplateAsset>(name, Template::Parse(json, name));
}

// The ranges leave room for blending around the colours set below. The ink #F08C1E is (240, 140,
// 30) and falls inside this one.
bool IsInk(Color32 p) { return p.r > 200 && p.g > 90 && p.g < 180 && p.b < 80; }
// The guide #DCDCDC is 220 in each channel. The upper limit of 235 keeps the white background, at
// 255, from passing as guide, and the near-equal channels keep ink out.
bool IsGuide(Color32 p) { return p.r > 180 && p.r < 235 && std::abs(p.r - p.g) < 10 && std::abs(p.r - p.b) < 10; }
// The cursor's tint is about (26, 77, 242). White has enough blue too, so the limit on red is what
// rules it out.
bool IsCursor(Color32 p) { return p.b > 180 && p.r < 90; }

}  // namespace

TEST_F(HeadlessRender, ACharacterHalfTracedShowsInkUpToTheCursor) {
    Camera* camera = MakeCamera({0, 0, -10}, Color(1, 1, 1, 1));
    camera->SetOrthographicSize(4.5f);  // 12 by 9 units: the whole 8-unit character square
    // The orthographic size is half the height, so 4.5 gives 9 units from bottom to top.
    const float pixelsPerUnit = kHeight / 9.0f;
    // Serves both for touches and for reading pixels. The origin falls on the centre of the frame
    // and y = 4.5 on its top edge. Stroke points can be passed straight in because the renderer's
    // node stays at the origin.
    auto at = [&](glm::vec3 p) -> glm::vec2 { return {kWidth / 2.0f + p.x * pixelsPerUnit, kHeight / 2.0f + p.y * pixelsPerUnit}; };

    // The guide is wider than the ink and sorted below it, so a traced stroke keeps a pale rim and
    // an untraced one shows the guide alone.
    auto guide = Line("Guide", 0.55f, "#DCDCDC", 0);
    auto ink = Line("Ink", 0.4f, "#F08C1E", 1);
    Node* node = Node::Create("Renderer");
    node->SetActive(false);
    auto* renderer = node->AddComponent<SplineGroup::SplineGroupRenderer>();
    renderer->rendererTemplates.resize(2);
    renderer->rendererTemplates[0].Set("Guide", guide);
    renderer->rendererTemplates[1].Set("Ink", ink);
    auto* tracer = node->AddComponent<SplineGroup::SplineGroupTracer>();
    // The tracer gets the same ink asset as the renderer's second slot, while the guide goes to
    // the renderer only.
    tracer->rendererTemplate.Set("Ink", ink);
    // A plain white sprite takes on the tint set below unchanged.
    tracer->cursorSprite.Set("Cursor", Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
    tracer->cursorSize = 0.45f;
    const std::string path = MyProject::SplineGroupTemplateUtils::GetTemplatePath("あ");
    auto character = Resources::Load<TemplateAsset>(path.substr(0, path.size() - kTemplateExtension.size()));
    ASSERT_NE(character, nullptr);
    node->SetActive(true);
    renderer->SetSplineGroupTemplate(*character);
    // The cursor can be reached as soon as the template is set, before the first frame, so its
    // colour and order are in place for the whole trace.
    auto* cursor = tracer->CursorObject()->GetComponent<SpriteRenderer>();
    cursor->SetColor(Color(0.1f, 0.3f, 0.95f, 1));
    cursor->SetSortingOrder(3);
    engine().Step();

    // The finger follows stroke 1 whole, then stroke 2 to its middle.
    const auto& strokes = renderer->GetSplineGroup()->PointsList();
    // The code below indexes the first three strokes, so a wrong count has to stop the test here.
    ASSERT_EQ(strokes.size(), 3u);
    UITestInput::Press(at(strokes[0].front()));
    // The press gets a frame of its own before the finger moves; then each point gets one frame.
    engine().Step();
    for (const glm::vec3& p : strokes[0]) {
        UITestInput::MoveTo(at(p));
        engine().Step();
    }
    UITestInput::Release(at(strokes[0].back()));
    engine().Step(2);
    const size_t half = strokes[1].size() / 2;
    UITestInput::Press(at(strokes[1].front()));
    engine().Step();
    // The bound is inclusive: with 11 points half is 5 and the finger ends on point 5. There is no
    // release afterwards, so the frame is taken in the middle of a stroke.
    for (size_t i = 0; i <= half; ++i) {
        UITestInput::MoveTo(at(strokes[1][i]));
        engine().Step();
    }
    engine().Step(2);
    // The position counts points across strokes. If stroke 1 has 20 points and half is 5, the
    // expected value is 25.
    ASSERT_EQ(tracer->CurrentPosition(), static_cast<int>(strokes[0].size() + half));
    const glm::vec3 cursorAt = strokes[1][half];

    const Image shot = Frame();
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "trace_half_way.png").string());
    auto pixel = [&](glm::vec3 p) {
        const glm::vec2 s = at(p);
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(IsInk(pixel(strokes[0][strokes[0].size() / 2]))) << "stroke 1 is inked";
    // A quarter of the way along, well behind the cursor, so that its square does not cover the
    // sample.
    EXPECT_TRUE(IsInk(pixel(strokes[1][half / 2]))) << "stroke 2 is inked to the cursor";
    EXPECT_TRUE(IsCursor(pixel(cursorAt))) << "the cursor sits on the current point";
    EXPECT_TRUE(IsGuide(pixel(strokes[1][strokes[1].size() - 3]))) << "the rest of stroke 2 shows only its guide";
    EXPECT_TRUE(IsGuide(pixel(strokes[2][strokes[2].size() / 3]))) << "so does stroke 3";
}
