// One canvas with the common controls; MYPROJECT_UI_SHOWCASE=<file.png> also saves it.
#include <cmath>
#include <cstdlib>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Text/Text.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UILineRenderer.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

// A rounded panel: rim colour, face colour, corners cut round; 8-pixel border for slicing.
std::shared_ptr<Sprite> RoundedPanel(Color32 rim, Color32 face) {
    const int n = 32;
    auto tex = Texture2D::Create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // cx and cy measure from the pixel's centre to the nearest side, so one formula serves
            // all four corners. r is the corner radius.
            const float cx = std::min(x, n - 1 - x) + 0.5f, cy = std::min(y, n - 1 - y) + 0.5f, r = 8.0f;
            // Inside a corner square d is the distance from the arc's centre; elsewhere it is how
            // far the pixel sits from the 8-pixel inner line, at most 7.5, so straight sides are
            // never cut away. Pixel (0, 0) gives hypot(7.5, 7.5) = 10.6 and turns transparent,
            // while (16, 0) gives 7.5 and becomes rim.
            const float d = (cx < r && cy < r) ? std::hypot(r - cx, r - cy) : std::max(r - std::min(cx, r), r - std::min(cy, r));
            tex->SetPixel32(x, y, d > r ? Color32(0, 0, 0, 0) : d > r - 2.5f ? rim : face);
        }
    tex->Apply();
    // The border of 10 on each side takes in the whole 8-pixel arc and the rim, so sliced drawing
    // stretches only flat colour.
    return Sprite::Create(tex, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, glm::vec4(10));
}

std::shared_ptr<Sprite> Disc() {
    auto tex = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre is (32, 32) and the radius 31, which leaves a transparent margin: the
            // pixel at (0, 32) lies 31.5 away. The disc is white so that an image's colour can
            // tint it.
            const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
            tex->SetPixel32(x, y, Color32(255, 255, 255, d < 31 ? 255 : 0));
        }
    tex->Apply();
    return Sprite::Create(tex);
}

RectTransform* Stretch(Node* node, float inset = 0) {
    RectTransform* rt = node->Rect() ? node->Rect() : node->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors at the parent's corners the size delta is relative to the parent's size: an
    // inset of 4 gives -8, so a 240 x 70 parent yields a 232 x 62 rect.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Adds a child that fills the parent less 4 units a side, so the parent's rect decides where the
// text lands. The Text is returned for callers that hand it on, as the input field does.
Text* Label(Node* parent, const std::string& s, float size, Color color, HorizontalAlignment align = HorizontalAlignment::Center) {
    Node* node = Node::Create("Label", parent);
    Stretch(node, 4);
    auto* t = node->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align, VerticalAlignment::Middle);
    return t;
}

class CanvasShowcase : public UIRender {
protected:
    // Must equal the scaler's reference resolution in the test below: at scale 1 a canvas unit is
    // one pixel, and the pixel checks use canvas coordinates directly.
    glm::ivec2 WindowSize() const override { return {800, 600}; }
};

TEST_F(CanvasShowcase, DrawsButtonsPanelListAndSlider) {
    const Color32 sky(120, 190, 240, 255);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetNode()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    auto panelSprite = RoundedPanel(Color32(40, 60, 140, 255), Color32(235, 240, 252, 255));
    auto buttonSprite = RoundedPanel(Color32(200, 90, 20, 255), Color32(255, 170, 60, 255));

    MakeImage("Sky", canvas->GetNode(), 0, 0, 800, 600, sky.ToColor());
    // Children of the panel are placed from its lower left corner, so add 20 to their x and y to
    // get the pixel positions checked at the end.
    UI::Image* panel = MakeImage("Panel", canvas->GetNode(), 20, 20, 760, 560);
    panel->SetSprite(panelSprite);
    panel->SetType(UI::Image::Type::Sliced);
    Text* title = Label(MakeRect("Title", panel->GetNode(), 20, 490, 720, 60), "どうぶつの もり", 40, Color(0.15f, 0.2f, 0.5f));

    // Two buttons.
    const char* names[2] = {"はじめる", "もどる"};
    for (int i = 0; i < 2; ++i) {
        UI::Image* b = MakeImage(i == 0 ? "Start" : "Back", panel->GetNode(), 40, 390 - 90.0f * i, 240, 70);
        b->SetSprite(buttonSprite);
        b->SetType(UI::Image::Type::Sliced);
        b->GetNode()->AddComponent<Button>();
        Label(b->GetNode(), names[i], 30, Color::White());
    }

    // A list of rows in a clipped viewport.
    UI::Image* view = MakeImage("List", panel->GetNode(), 320, 180, 280, 290, Color(0.85f, 0.9f, 1.0f));
    view->GetNode()->AddComponent<RectMask2D>();
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    auto* content = Node::Create("Content", view->GetNode())->AddComponent<RectTransform>();
    // Anchored and pivoted at the viewport's top edge, the content keeps the viewport's width and
    // grows downwards as its height increases.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->GetNode()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({8, 8, 8, 8});
    column->SetSpacing(6);
    // Without this the column could stretch rows beyond their preferred 56 units. The fitter then
    // makes the content 8 + 8 x 56 + 7 x 6 + 8 = 506 units high, against a viewport of 290.
    column->SetChildForceExpandHeight(false);
    content->GetNode()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const char* animals[8] = {"いぬ", "ねこ", "うさぎ", "きりん", "ぞう", "ぱんだ", "らいおん", "さる"};
    for (int i = 0; i < 8; ++i) {
        Node* row = Node::Create("Row", content->GetNode());
        row->AddComponent<RectTransform>();
        auto* img = row->AddComponent<UI::Image>();
        img->SetSprite(buttonSprite);
        img->SetType(UI::Image::Type::Sliced);
        img->SetColor(i % 2 ? Color(0.6f, 0.85f, 0.6f) : Color(1.0f, 0.95f, 0.6f));
        row->AddComponent<LayoutElement>()->SetPreferredHeight(56);
        Label(row, std::to_string(i + 1) + ". " + animals[i], 26, Color(0.2f, 0.2f, 0.2f), HorizontalAlignment::Left);
    }
    scroll->SetContent(content);
    scroll->SetHorizontal(false);

    // A slider at 60 %.
    UI::Image* track = MakeImage("Slider", panel->GetNode(), 320, 110, 280, 24, Color(0.7f, 0.7f, 0.75f));
    auto* slider = track->GetNode()->AddComponent<Slider>();
    Node* fillArea = Node::Create("Fill Area", track->GetNode());
    Stretch(fillArea);
    Node* fill = Node::Create("Fill", fillArea);
    Stretch(fill);
    fill->AddComponent<UI::Image>()->SetColor(Color(0.2f, 0.75f, 0.3f));
    Node* handleArea = Node::Create("Handle Slide Area", track->GetNode());
    Stretch(handleArea);
    Node* handle = Node::Create("Handle", handleArea);
    // The slider places the handle through its horizontal anchors, so 36 is the knob's full width;
    // vertically it stays stretched, giving 24 + 16 = 40 units.
    Stretch(handle)->SetSizeDelta({36, 16});
    auto* knob = handle->AddComponent<UI::Image>();
    knob->SetSprite(Disc());
    knob->SetColor(Color(0.95f, 0.4f, 0.3f));
    slider->SetFillRect(fill->Rect());
    slider->SetHandleRect(handle->Rect());
    slider->SetValue(0.6f);

    // A toggle, a radial gauge, a line and an input field.
    UI::Image* box = MakeImage("Toggle", panel->GetNode(), 40, 200, 40, 40, Color(0.3f, 0.3f, 0.4f));
    UI::Image* check = MakeImage("Check", box->GetNode(), 8, 8, 24, 24, Color(0.3f, 0.9f, 0.4f));
    auto* toggle = box->GetNode()->AddComponent<Toggle>();
    toggle->SetGraphic(check);
    toggle->SetIsOn(true);
    UI::Image* gauge = MakeImage("Gauge", panel->GetNode(), 110, 180, 80, 80, Color(0.95f, 0.55f, 0.2f));
    gauge->SetSprite(Disc());
    gauge->SetType(UI::Image::Type::Filled);
    gauge->SetFillAmount(0.7f);
    auto* line = MakeRect("Line", panel->GetNode(), 200, 180, 100, 80)->AddComponent<UILineRenderer>();
    line->SetPoints({{10, 10}, {50, 70}, {90, 10}});
    line->SetLineThickness(6);
    // Joins the last point back to the first, closing the three points into a triangle.
    line->SetLoop(true);
    line->SetColor(Color(0.5f, 0.3f, 0.8f));
    UI::Image* fieldBg = MakeImage("Name", panel->GetNode(), 40, 40, 260, 60, Color::White());
    auto* field = fieldBg->GetNode()->AddComponent<InputField>();
    field->SetTextComponent(Label(fieldBg->GetNode(), "", 28, Color::Black(), HorizontalAlignment::Left));
    field->SetText("はなこ");

    // The content starts with no height and gets it from layout, so one frame runs before the
    // scroll position is set. The second frame draws the scrolled list.
    Frame();
    scroll->SetVerticalNormalizedPosition(0.7f);
    auto img = Frame();
    // Saved before the checks, so the picture is there to look at when one of them fails.
    if (const char* path = std::getenv("MYPROJECT_UI_SHOWCASE")) img.WritePng(path);

    // The panel's rim shows at its edge and its rounded corner lets the sky through.
    EXPECT_TRUE(PixelIs(img, 21, 21, sky, 12));
    EXPECT_TRUE(PixelIs(img, 400, 21, Color32(40, 60, 140, 255), 12));
    // Text is drawn: dark pixels in the title, white ones on the first button.
    int titleInk = 0, buttonInk = 0;
    // The title's colour is about (38, 51, 128), which passes both limits; the panel's pale face
    // passes neither. The scanned box lies inside the title's rect, y 510 to 570.
    for (int y = 515; y < 565; ++y)
        for (int x = 200; x < 600; ++x)
            if (img.GetPixel(x, y).b < 170 && img.GetPixel(x, y).r < 120) ++titleInk;
    // The button's face and rim have blue values of 60 and 20, so only the white label can count
    // here.
    for (int y = 420; y < 470; ++y)
        for (int x = 80; x < 300; ++x)
            if (img.GetPixel(x, y).r > 245 && img.GetPixel(x, y).g > 245 && img.GetPixel(x, y).b > 245) ++buttonInk;
    EXPECT_GT(titleInk, 200) << title->text();
    EXPECT_GT(buttonInk, 100);
    // The slider is filled to 60 % of its track.
    EXPECT_TRUE(PixelIs(img, 350, 132, Color32(51, 191, 77, 255), 4));
    EXPECT_TRUE(PixelIs(img, 590, 132, Color32(179, 179, 191, 255), 4));
    // The list is cut at its viewport's bottom edge (y 200): a row above it, the panel's face below.
    EXPECT_TRUE(PixelIs(img, 470, 203, Color32(153, 145, 36, 255), 6));
    // The same row would still cover this pixel if the mask did not clip it.
    EXPECT_TRUE(PixelIs(img, 470, 197, Color32(235, 240, 252, 255), 4));
}

}  // namespace
}  // namespace UITest
