/*
 * Draws text meshes through the headless fixture and measures them by counting pixels that match a
 * colour test. The tests take character boxes from textInfo, turn them into pixel regions with
 * ToPixel and let Find report the count and extent of the ink inside. Comparisons between states
 * rely on calling Frame again after a change, with the earlier image or count kept as the
 * baseline.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <glm/common.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/TextMesh.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// World (x, y) to the fixture's pixels: 100 pixels per unit, origin at the centre.
glm::ivec2 ToPixel(glm::vec2 world) { return {static_cast<int>((world.x + 2) * 100), static_cast<int>((world.y + 1.5f) * 100)}; }

// Both ends are inclusive, hence the + 1 in width and height. With a count of zero the extents are
// meaningless, so tests look at the count as well.
struct PixelBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// Pixels in [from, to) of the world box (all of the frame by default) that match the test.
PixelBox Find(const Image& frame, const std::function<bool(Color32)>& match, glm::vec2 from = {-2, -1.5f}, glm::vec2 to = {2, 1.5f}) {
    // The default region maps to pixels 0..400 by 0..300. Clamping keeps GetPixel inside the
    // frame, and a region wholly outside collapses to an empty box with count 0.
    glm::ivec2 a = glm::clamp(ToPixel(from), glm::ivec2(0), glm::ivec2(frame.width, frame.height));
    glm::ivec2 b = glm::clamp(ToPixel(to), glm::ivec2(0), glm::ivec2(frame.width, frame.height));
    PixelBox box;
    for (int y = a.y; y < b.y; ++y)
        for (int x = a.x; x < b.x; ++x)
            if (match(frame.GetPixel(x, y))) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
                ++box.count;
            }
    return box;
}

bool Red(Color32 c) { return c.r > 180 && c.g < 70 && c.b < 70; }
bool White(Color32 c) { return c.r > 180 && c.g > 180 && c.b > 180; }
// Much looser than White: a dim edge pixel of (51, 51, 51) sums to 153 and is lit, so this finds
// ink of whatever colour, antialiased rims included.
bool Lit(Color32 c) { return c.r + c.g + c.b > 150; }
// Clearly coloured: far from grey.
bool Colourful(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 100; }

class TextRender : public HeadlessRender {
protected:
    // The default rect of 4 by 3 units is as large as the view. The mesh is returned so that a
    // test can change it further before or between frames.
    TextMesh* MakeText(const std::string& text, float fontSize = 5, glm::vec2 rect = {4, 3}) {
        Node* node = Node::Create("Text");
        auto* t = node->AddComponent<TextMesh>();
        t->SetRectSize(rect);
        t->SetFontSize(fontSize);
        t->SetText(text);
        return t;
    }
};

}  // namespace

TEST_F(TextRender, ColourTagPaintsOnlyItsCharacters) {
    MakeCamera();
    TextMesh* text = MakeText("あ<color=#FF0000>いう</color>え");
    Image frame = Frame();
    const TextInfo& info = text->textInfo();
    // The markup takes up no character entries, so indices 1 and 2 are the two characters inside
    // the tag.
    ASSERT_EQ(info.characterCount, 4);
    for (int i = 0; i < 4; ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        bool tagged = i == 1 || i == 2;
        PixelBox red = Find(frame, Red, c.bottomLeft, c.topRight);
        PixelBox white = Find(frame, White, c.bottomLeft, c.topRight);
        if (tagged) {
            EXPECT_GT(red.count, 40) << i;
            // Demanding exactly zero also catches a neighbour's ink leaking into this character's
            // box.
            EXPECT_EQ(white.count, 0) << i;
        } else {
            EXPECT_EQ(red.count, 0) << i;
            EXPECT_GT(white.count, 40) << i;
        }
    }
    // Nothing is drawn outside the text's characters.
    PixelBox all = Find(frame, Lit);
    // One pixel of slack covers the truncation in ToPixel and the antialiased rim.
    EXPECT_GE(all.x0, ToPixel(info.characterInfo[0].bottomLeft).x - 1);
    EXPECT_LE(all.x1, ToPixel(info.characterInfo[3].topRight).x + 1);
}

TEST_F(TextRender, TextColourTintsAndFadesEverythingButTaggedColours) {
    MakeCamera();
    TextMesh* text = MakeText("あ<color=#FF0000>い</color>");
    // Green times red would be black, so the red pixels found below show that a tag's colour
    // replaces the text colour instead of being multiplied by it.
    text->SetColor(Color::Green());
    Image frame = Frame();
    const TextInfo& info = text->textInfo();
    auto green = [](Color32 c) { return c.g > 180 && c.r < 70 && c.b < 70; };
    EXPECT_GT(Find(frame, green, info.characterInfo[0].bottomLeft, info.characterInfo[0].topRight).count, 40);
    EXPECT_GT(Find(frame, Red, info.characterInfo[1].bottomLeft, info.characterInfo[1].topRight).count, 40);
    // Lit accepts red as well as green, so a count of zero means the alpha reached the tagged
    // character too.
    text->SetAlpha(0);
    EXPECT_EQ(Find(Frame(), Lit).count, 0);
}

TEST_F(TextRender, VerticalTextStandsTallerThanWide) {
    MakeCamera();
    TextMesh* text = MakeText("あいうえお", 3.5f);
    text->SetIsVertical(true);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Top);
    PixelBox ink = Find(Frame(), Lit);
    ASSERT_GT(ink.count, 100);
    // Five characters stacked in one column are about five times as tall as wide, which leaves a
    // wide margin over the factor of three.
    EXPECT_GT(ink.height(), 3 * ink.width());
    // Read top down: あ is the top glyph, お the bottom one.
    const TextInfo& info = text->textInfo();
    EXPECT_GT(info.characterInfo[0].bottomLeft.y, info.characterInfo[4].topRight.y);
    // Pixel y grows upwards like world y, so y1 is the highest inked row. Three pixels allow for
    // the gap between a glyph's box and its ink.
    EXPECT_NEAR(ink.y1, ToPixel(info.characterInfo[0].topRight).y, 3);
}

TEST_F(TextRender, EmojiDrawInColour) {
    MakeCamera();
    MakeText("😀", 8);
    // A white or grey substitute glyph has equal channels and would score nothing here.
    PixelBox colour = Find(Frame(), Colourful);
    EXPECT_GT(colour.count, 500);
    // The face fills most of an em of 80 pixels.
    EXPECT_GT(colour.width(), 50);
    EXPECT_GT(colour.height(), 50);
}

TEST_F(TextRender, AMissingFontDrawsAHollowBoxPerCharacterAndLogsOnce) {
    // Errors are reported once per process: a fresh path on every run.
    static int run = 0;
    const std::string path = "/nonexistent/text-test-" + std::to_string(++run) + ".ttf";
    Log::SetEcho(false);
    int errors = 0;
    uint64_t listener = Log::Subscribe([&](const std::string& m, const std::string&, LogType type) {
        // Matching on the path keeps unrelated errors out of the count.
        if (type == LogType::Error && m.find(path) != std::string::npos) ++errors;
    });
    FontRegistry::RegisterFile("TestMissingRenderFont", path);
    MakeCamera();
    TextMesh* text = MakeText("あいう", 6);
    text->SetFontName("TestMissingRenderFont");
    // A second mesh with the same missing font shows that the error is not repeated for each text.
    TextMesh* other = MakeText("え", 6);
    other->SetFontName("TestMissingRenderFont");
    // One unit down is 100 pixels, which keeps this box away from the probes on the first text.
    other->transform()->SetLocalPosition({0, -1, 0});
    Image frame = Frame();
    // The listener refers to errors and path by reference, so it is removed before the ASSERT
    // below, which could leave the function early.
    Log::Unsubscribe(listener);
    Log::SetEcho(true);
    EXPECT_EQ(errors, 1);

    const TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 3);
    for (int i = 0; i < 3; ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        glm::ivec2 a = ToPixel(c.bottomLeft), b = ToPixel(c.topRight);
        glm::ivec2 mid = (a + b) / 2;
        // The truncated top right corner can fall just past the last drawn pixel, so the right and
        // top probes step two pixels inwards where the left one needs a single step.
        EXPECT_TRUE(Lit(frame.GetPixel(a.x + 1, mid.y))) << "left edge of box " << i;
        EXPECT_TRUE(Lit(frame.GetPixel(b.x - 2, mid.y))) << "right edge of box " << i;
        EXPECT_TRUE(Lit(frame.GetPixel(mid.x, b.y - 2))) << "top edge of box " << i;
        EXPECT_FALSE(Lit(frame.GetPixel(mid.x, mid.y))) << "inside of box " << i;
    }
}

TEST_F(TextRender, OutlineDrawsAroundTheGlyphInItsColour) {
    MakeCamera();
    TextMesh* plain = MakeText("あ", 8);
    Image without = Frame();
    int plainRed = Find(without, Red).count;
    plain->SetOutlineWidth(0.08f);
    plain->SetOutlineColor(Color::Red());
    Image with = Frame();
    PixelBox red = Find(with, Red);
    // No red in the baseline means that the red found afterwards comes from the outline.
    EXPECT_EQ(plainRed, 0);
    EXPECT_GT(red.count, 300);
    // The glyph itself stays white on top.
    EXPECT_GT(Find(with, White).count, Find(without, White).count / 2);
    PixelBox whiteBox = Find(without, White);
    EXPECT_LT(red.x0, whiteBox.x0);
    EXPECT_GT(red.x1, whiteBox.x1);
}

TEST_F(TextRender, CharacterTransformsMoveOneCharacterAtDrawTime) {
    MakeCamera();
    TextMesh* text = MakeText("あい", 6);
    const TextInfo& info = text->textInfo();
    // The corners are copied by value, so the search windows stay at the original place whatever
    // happens to the mesh later.
    glm::vec2 lo = info.characterInfo[1].bottomLeft, hi = info.characterInfo[1].topRight;
    int before = Find(Frame(), Lit, lo, hi).count;
    ASSERT_GT(before, 50);
    CharacterTransform down;
    // The shift of 100 pixels is larger than the glyph, so the moved character leaves its old box
    // completely.
    down.offset = {0, -1, 0};
    text->SetCharacterTransform(1, down);
    Image moved = Frame();
    EXPECT_LT(Find(moved, Lit, lo, hi).count, before / 10);
    EXPECT_GT(Find(moved, Lit, lo - glm::vec2(0, 1), hi - glm::vec2(0, 1)).count, before * 9 / 10);
    // The other character did not move.
    glm::vec2 lo0 = info.characterInfo[0].bottomLeft, hi0 = info.characterInfo[0].topRight;
    EXPECT_GT(Find(moved, Lit, lo0, hi0).count, 50);
    text->ResetCharacterTransforms();
    // Integer division gives a tolerance of five percent, at least 2 pixels because before is
    // above 50.
    EXPECT_NEAR(Find(Frame(), Lit, lo, hi).count, before, before / 20);
}

TEST_F(TextRender, TextMeshSortsLikeOtherRenderers) {
    MakeCamera();
    SpriteRenderer* square = MakeSquare("Square", {0, 0, 0}, Color::Blue());
    // Stretched to the 4 by 3 units of the view, so text sorted behind the square has nowhere to
    // show.
    square->transform()->SetLocalScale({4, 3, 1});
    TextMesh* text = MakeText("あ", 10);
    text->SetSortingOrder(-1);
    EXPECT_EQ(Find(Frame(), White).count, 0);
    text->SetSortingOrder(1);
    EXPECT_GT(Find(Frame(), White).count, 100);
}
