// Every shipped template's buttons keep their numerals, texts and plain marks (dots) readable on the
// face they are drawn on: a contrast ratio (relative luminance) of at least 4.5. A button whose first
// colour marker is such a face is checked again in each of the strong colours, painted as the cores
// paint it; the balloons, which colour themselves, likewise.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDot.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
namespace {

using Platform::Color;
using Platform::Node;

constexpr float kMinimumContrast = 4.5f;

using Sorvel::ColorExtensionMethods::ContrastRatio;

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The texel under the middle of a sprite: the colour a face shows under its label.
std::optional<Color> MiddleTexel(const Platform::Sprite* sprite) {
    const Platform::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) return std::nullopt;
    const Platform::Rect r = sprite->rect();
    const Color c = texture->GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    if (c.a < 0.5f) return std::nullopt;
    return c;
}

// The colour a plain mark draws in: most of its opaque texels alike (a dot in its thin rim), not a picture.
std::optional<Color> PlainColour(const Platform::Sprite* sprite) {
    const Platform::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) return std::nullopt;
    const Platform::Rect r = sprite->rect();
    std::map<uint32_t, int> counts;
    int opaque = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const Platform::Color32 c = texture->GetPixel32(x, y);
            if (c.a < 230) continue;
            ++opaque;
            ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
        }
    if (opaque == 0) return std::nullopt;
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    if (most->second * 4 < opaque * 3) return std::nullopt;
    return Platform::Color32(static_cast<uint8_t>(most->first >> 16), static_cast<uint8_t>(most->first >> 8), static_cast<uint8_t>(most->first), 255).ToColor();
}

bool IsButton(const Node& node) { return node.GetComponent<ButtonEvent>() || node.GetComponent<Platform::Button>(); }

// The nodes a button draws, without the buttons nested in it (each is a button of its own).
std::vector<Node*> OwnNodes(Node* button) {
    std::vector<Node*> nodes{button};
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int c = 0; c < nodes[i]->ChildCount(); ++c)
            if (Node* child = nodes[i]->GetChild(c); !IsButton(*child)) nodes.push_back(child);
    return nodes;
}

// A picture or a text a button draws, in draw order: world renderers by sorting order, a canvas in
// tree order; a tie draws the later node on top.
struct Drawn {
    Node* node = nullptr;
    std::pair<int, int> order;
    TestSupport::ScreenBox box;
    glm::vec2 place{0.0f};
    std::optional<Color> texel;  // a picture's, under its middle: what it shows behind a label
    std::optional<Color> plain;  // a plain mark's one colour
    bool text = false;
    bool slot = false;  // a picture the screen fills in later (a sprite slot, a raw texture)
};

Color TintOf(Node* node) {
    if (auto* sprite = node->GetComponent<Platform::SpriteRenderer>()) return sprite->color();
    if (auto* image = node->GetComponent<Platform::UI::Image>()) return image->color();
    return node->GetComponent<Platform::TextBase>()->color();
}

// A point of a node laid out as the test reads places, with no camera: the world.
glm::vec2 PlaceOf(Node* node) { return TestSupport::ScreenBoxDetail::ToScreen(node, node->TransformPoint(glm::vec3(0.0f))); }

// Pictures whose colour or picture their component sets when the screen fills them in (a category's
// colour, a work's thumbnail, a level or medal icon), and the parts of a slide switch, which is a control
// and not a label: none of them is read as the template makes it.
constexpr std::string_view kSetWhenShown[] = {"WorkCategoryColorImage", "WorkFileImage", "LevelIcon", "MedalIcon"};

bool SetWhenShown(const Node& node) {
    for (std::string_view type : kSetWhenShown)
        if (node.GetComponent(type)) return true;
    for (const Node* n = &node; n; n = n->Parent())
        if (n->GetComponent("SlideToggle") || n->Name() == "Switch") return true;
    return false;
}

// A picture glyph (outside the Basic Multilingual Plane: the colour emoji) draws in its own colours.
bool IsPictureGlyphs(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80 || static_cast<unsigned char>(c) >= 0xF0; });
}

std::vector<Drawn> DrawnBy(const std::vector<Node*>& nodes) {
    std::vector<Drawn> drawn;
    int index = 0;
    for (Node* node : nodes) {
        ++index;
        if (node->GetComponent<TweenCheckmark>()) continue;  // the answer's tick, shown at the rim once the task is over
        if (SetWhenShown(*node)) continue;
        Drawn d;
        d.node = node;
        d.order = {0, index};
        d.box = TestSupport::BoxOf(node);
        d.place = PlaceOf(node);
        if (auto* renderer = node->GetComponent<Platform::Renderer>()) d.order.first = renderer->sortingOrder();
        if (auto* text = node->GetComponent<Platform::TextBase>()) {
            if (IsPictureGlyphs(text->text())) continue;
            d.text = true;
        } else if (auto* sprite = node->GetComponent<Platform::SpriteRenderer>(); sprite && sprite->sprite()) {
            d.texel = MiddleTexel(sprite->sprite().get());
            d.plain = PlainColour(sprite->sprite().get());
        } else if (auto* image = node->GetComponent<Platform::UI::Image>()) {
            d.texel = image->sprite() ? MiddleTexel(image->sprite().get()) : std::optional<Color>(Color::White());
            d.plain = image->sprite() ? PlainColour(image->sprite().get()) : std::nullopt;
        } else if (node->GetComponent("SetSpriteComponent") || node->GetComponent("RawImage")) {
            d.slot = true;
        } else {
            continue;
        }
        drawn.push_back(d);
    }
    return drawn;
}

// The ground's texel under the label's origin: a sprite's own pixel there (none where it is clear),
// else the texel under its middle.
std::optional<Color> TexelUnder(const Drawn& ground, Node* label) {
    auto* sprite = ground.node->GetComponent<Platform::SpriteRenderer>();
    const Platform::Sprite* picture = sprite ? sprite->sprite().get() : nullptr;
    if (!picture || !picture->texture() || sprite->drawMode() != Platform::SpriteDrawMode::Simple) return ground.texel;
    const glm::vec3 local = ground.node->InverseTransformPoint(label->TransformPoint(glm::vec3(0.0f)));
    const glm::vec2 pixel = glm::vec2(local) * picture->pixelsPerUnit() + picture->pivotPixels();
    const Platform::Rect r = picture->rect();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= r.width || pixel.y >= r.height) return std::nullopt;
    const Color c = picture->texture()->GetPixel(static_cast<int>(r.x + pixel.x), static_cast<int>(r.y + pixel.y));
    if (c.a < 0.5f) return std::nullopt;
    return c;
}

bool IsAncestorOrSelf(const Node* a, const Node* n) {
    for (; n; n = n->Parent())
        if (n == a) return true;
    return false;
}

// A face switched off on its own (one state of a button: selected, pressed, locked) lies under the
// labels of that state only.
bool ShownWith(const Node* ground, const Node* label) {
    for (const Node* n = ground; n; n = n->Parent())
        if (!n->ActiveSelf() && !IsAncestorOrSelf(n, label)) return false;
    return true;
}

float Area(const TestSupport::ScreenBox& b) { return b.IsEmpty() ? 0.0f : (b.max.x - b.min.x) * (b.max.y - b.min.y); }
bool Contains(const TestSupport::ScreenBox& b, glm::vec2 p) { return !b.IsEmpty() && p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y; }

// A node's place in its tree, root first, as a layout names it.
std::string PathOf(const Node* node) {
    std::string path = node->Name();
    for (const Node* n = node->Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

std::string Rgb(const Color& c) {
    std::ostringstream out;
    out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return out.str();
}

// Each text and plain mark (a picture of one colour, smaller than half the button's largest picture)
// against what it is drawn on: the last picture under its place drawn before it that is no mark itself
// (marks that touch are strokes of one drawing), or its own outline.
// Returns the grounds found.
std::vector<Node*> ExpectReadable(Node* button, const std::vector<Node*>& nodes, const std::string& how, bool marks = true) {
    const std::vector<Drawn> drawn = DrawnBy(nodes);
    float largest = 0.0f;
    for (const Drawn& d : drawn)
        if (!d.text) largest = std::max(largest, Area(d.box));
    // A small picture of one colour is a mark, unless a text or a picture the screen fills in is drawn on
    // it: then it is their plate.
    auto isMark = [&](const Drawn& d) {
        if (d.text || !d.plain || Area(d.box) * 2 >= largest) return false;
        return std::ranges::none_of(drawn, [&](const Drawn& t) { return (t.text || t.slot) && d.order < t.order && Contains(d.box, t.place); });
    };
    std::vector<Node*> grounds;
    for (const Drawn& label : drawn) {
        if (!label.text && (!marks || !isMark(label))) continue;
        const Color colour = label.text ? TintOf(label.node) : Times(TintOf(label.node), *label.plain);
        if (colour.a < 0.5f) continue;
        if (auto* text = label.node->GetComponent<Platform::TextBase>(); text && text->outlineWidth() > 0) {
            EXPECT_GE(ContrastRatio(colour, text->outlineColor()), kMinimumContrast)
                << button->Name() << " / text " << label.node->Name() << " " << Rgb(colour) << " on its outline " << Rgb(text->outlineColor());
            continue;
        }
        const Drawn* ground = nullptr;
        std::optional<Color> under;
        for (const Drawn& d : drawn) {
            // A ground is a face of the button's own colour, not a picture of a thing.
            if (d.text || isMark(d) || !d.plain || TintOf(d.node).a < 0.5f || d.order >= label.order || !Contains(d.box, label.place) || !ShownWith(d.node, label.node) || (ground && d.order < ground->order))
                continue;
            if (const std::optional<Color> texel = TexelUnder(d, label.node)) {
                ground = &d;
                under = texel;
            }
        }
        if (!ground) continue;
        grounds.push_back(ground->node);
        const Color back = Times(TintOf(ground->node), *under);
        EXPECT_GE(ContrastRatio(colour, back), kMinimumContrast) << PathOf(label.node) << " (" << (label.text ? "text" : "mark") << ") "
                                                                 << Rgb(colour) << " on " << PathOf(ground->node) << " " << how << " " << Rgb(back);
    }
    return grounds;
}

// The buttons of one built template, as made and, where the random colouring paints a label's ground,
// in each of its colours; a failure names the button, its label and both colours.
void ExpectReadableButtons(Node* root, const std::vector<Color>& paints, bool marks = true) {
    std::vector<Node*> buttons;
    root->VisitDepthFirst(true, [&](const Node& n) {
        if (IsButton(n)) buttons.push_back(const_cast<Node*>(&n));
        return false;
    });
    for (Node* button : buttons) {
        const std::vector<Node*> grounds = ExpectReadable(button, OwnNodes(button), "as made", marks);
        if (!button->GetComponentInChildren<SetColorComponent>(true)) continue;
        // A source button is painted once it is copied out and shown: a copy on its own, shown.
        Node* copy = Platform::Instantiate(button);
        copy->SetActive(true);
        auto* marker = copy->GetComponentInChildren<SetColorComponent>(false);
        const std::vector<Node*> copyNodes = OwnNodes(copy);
        if (!marker || std::ranges::find(copyNodes, marker->GetNode()) == copyNodes.end()) continue;
        const size_t at = std::ranges::find(copyNodes, marker->GetNode()) - copyNodes.begin();
        if (std::ranges::find(grounds, OwnNodes(button)[at]) == grounds.end()) continue;  // it paints no label's ground
        for (const Color& paint : paints) {
            NumberButtonExtensionMethods::Paint(copy->Components().front().get(), paint);
            ExpectReadable(button, copyNodes, "painted", marks);
        }
    }
}

TEST(ShippedButtonContrast, EveryButtonLabelStandsOutFromItsFace) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(MasterTest::ShippedRoot());
    MasterTest::RootScope root{resources.string()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    const std::vector<Color> paints = NumberButtonColors::COLORS();
    ASSERT_FALSE(paints.empty());
    auto library = Platform::TemplateLibrary::FromFolder(resources.string());
    const std::string extension(Platform::kTemplateExtension);
    int built = 0;
    for (auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string rel = fs::relative(entry.path(), resources).generic_string();
        if (!entry.is_regular_file() || !rel.ends_with(extension)) continue;
        const std::string path = rel.substr(0, rel.size() - extension.size());
        SCOPED_TRACE(path);
        Platform::Engine engine;
        Node* node = Platform::Instantiate(*library->GetTemplate(path));
        ASSERT_NE(node, nullptr);
        ExpectReadableButtons(node, paints);
        ++built;
    }
    EXPECT_GT(built, 0);
}

// The menus' button texts likewise: every shipped scene as laid out, before its screen fills it in. A
// menu's small pictures are decorations (stars, empty seal places, bars), not numerals' dots.
TEST(ShippedButtonContrast, EveryMenuButtonLabelStandsOutFromItsFace) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(MasterTest::ShippedRoot());
    MasterTest::RootScope root{resources.string()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    auto library = Platform::TemplateLibrary::FromFolder(resources.string());
    const std::string extension(Platform::kSceneExtension);
    int built = 0;
    for (auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string rel = fs::relative(entry.path(), resources).generic_string();
        if (!entry.is_regular_file() || !rel.ends_with(extension)) continue;
        SCOPED_TRACE(rel);
        Platform::Engine engine;
        for (Node* node : Platform::InstantiateScene(*library->GetScene(rel.substr(0, rel.size() - extension.size())))) ExpectReadableButtons(node, {}, false);
        ++built;
    }
    EXPECT_GT(built, 0);
}

// A strong colour near the middle grey has no clear label: white and black both read only just, and
// the better one still reads poorly on the button. Each colour stands clear on one side: its label
// reads at least 4.5 : 1 and at least kClearMargin times better than the other colour would.
TEST(ShippedButtonContrast, EveryStrongColourHasOneClearLabelColour) {
    constexpr float kClearMargin = 1.4f;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<Color> paints = NumberButtonColors::COLORS();
    ASSERT_FALSE(paints.empty());
    for (const Color& paint : paints) {
        const Color label = NumberButtonExtensionMethods::LabelColorOn(paint);
        const Color other = label.r > 0.5f ? Color::Black() : Color::White();
        const float best = ContrastRatio(label, paint), worse = ContrastRatio(other, paint);
        EXPECT_GE(best, kMinimumContrast) << Rgb(paint);
        EXPECT_GE(best, worse * kClearMargin) << Rgb(paint) << ": its label reads " << best << " : 1, the other colour " << worse << " : 1";
    }
}

// The balloons take their colour from the strong colours when a task sets them up, past the template.
TEST(ShippedButtonContrast, BalloonNumeralsAndDotsStandOutFromEachColour) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder(MasterTest::ShippedRoot());
    Node* node = Platform::Instantiate(*library->GetTemplate("Work/Common/NumberBalloon/NumberBalloon"));
    auto* balloon = node->GetComponent<NumberSelectOrderSmall2::NumberBalloon>();
    ASSERT_NE(balloon, nullptr);
    auto* numeral = node->Find("Face/Number")->GetComponent<Platform::TextBase>();
    auto* dots = node->Find("Face/Dots")->GetComponent<NumberDotLayout>();
    for (const Color& paint : NumberButtonColors::COLORS()) {
        balloon->Setup(7, paint, {});
        EXPECT_GE(ContrastRatio(numeral->color(), paint), kMinimumContrast) << Rgb(paint);
        ASSERT_EQ(dots->Dots().size(), 7u);
        for (NumberDot* dot : dots->Dots())
            EXPECT_GE(ContrastRatio(dot->GetNode()->GetComponent<Platform::SpriteRenderer>()->color(), paint), kMinimumContrast) << Rgb(paint);
    }
}

}  // namespace
}  // namespace MyProject
