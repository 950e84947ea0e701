/*
 * Checks the step from laid-out text to textured quads. A test lays out and colours a text, lets
 * Generate fill a TextGeometry, and compares the quads with the character records. Each quad is
 * four vertices and six indices, and the order of quads matters: outlines come before glyphs, and
 * underlines are added after them. Glyph images come from the shared atlas, except in the outline
 * test, which brings small ones of its own.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/GlyphAtlas.h"
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextMeshGenerator.h"
#include "Platform/Text/TextUnderline.h"
#include "Platform/Text/TextTestSupport.h"

using namespace Platform;
using namespace TextTest;

namespace {

// Colours are applied after layout, with white as the base, so an untagged character ends up white
// and a tagged one keeps the tag's colour.
TextInfo Laid(const std::string& text, float size = 20) {
    TextInfo info = TextLayout::Compute(Settings(text, size));
    ApplyTextColor(info, Color::White());
    return info;
}

// Joins the batches in order, so quad q starts at vertex 4 * q whichever batch it came from.
std::vector<Vertex> AllVertices(const TextGeometry& g) {
    std::vector<Vertex> out;
    for (const auto& b : g.batches) out.insert(out.end(), b.vertices.begin(), b.vertices.end());
    return out;
}

// The mean of the four corners, which stays the centre however the quad is turned.
glm::vec3 QuadCentre(const std::vector<Vertex>& v, int quad) {
    glm::vec3 c(0.0f);
    for (int k = 0; k < 4; ++k) c += v[quad * 4 + k].position;
    return c * 0.25f;
}

}  // namespace

TEST(TextMeshGenerator, OneQuadPerDrawnCharacter) {
    struct Case {
        const char* text;
        int quads;
    };
    const Case cases[] = {
        {"あい う", 3},
        {"a\nb", 2},
        {"", 0},
        {"fi", 1},                                    // a ligature draws once
        {"あ<size=0%>い</size>", 1},                  // zero size draws nothing
        {"あ<color=#FFFFFF00>い</color>", 1},         // nor does a clear colour
        {"😀あ", 2},
    };
    for (const Case& c : cases) {
        TextGeometry g;
        TextMeshGenerator::Generate(Laid(c.text), {}, g);
        EXPECT_EQ(g.quadCount, c.quads) << c.text;
        size_t indices = 0;
        // Summed over the batches, because one text can need more than one. Two triangles per quad
        // make six indices.
        for (const auto& b : g.batches) indices += b.indices.size();
        EXPECT_EQ(indices, size_t(c.quads) * 6) << c.text;
    }
}

TEST(TextMeshGenerator, QuadsCoverTheGlyphsWithTheirColours) {
    TextInfo info = Laid("あ<color=#FF000080>い</color>");
    TextGeometry g;
    TextMeshGenerator::Generate(info, {}, g);
    auto v = AllVertices(g);
    ASSERT_EQ(v.size(), 8u);
    for (int q = 0; q < 2; ++q) {
        const auto& c = info.characterInfo[q];
        glm::vec3 centre = QuadCentre(v, q);
        // Comparing centres ignores any margin that is equal on both sides of the glyph.
        EXPECT_NEAR(centre.x, (c.bottomLeft.x + c.topRight.x) / 2, 1.0f) << q;
        EXPECT_NEAR(centre.y, (c.bottomLeft.y + c.topRight.y) / 2, 1.0f) << q;
    }
    EXPECT_EQ(v[0].color, Color32(255, 255, 255, 255));
    // Vertex 4 is the first of the second quad. The tag's alpha of hex 80 is 128.
    EXPECT_EQ(v[4].color, Color32(255, 0, 0, 128));
    // Corners bottom-left, top-left, top-right, bottom-right, with the texture's v up.
    EXPECT_LT(v[0].position.y, v[1].position.y);
    EXPECT_LT(v[1].position.x, v[2].position.x);
    EXPECT_LT(v[0].uv.y, v[1].uv.y);
    bool onAPage = false;
    // Which page holds the glyph depends on what has already been put into the shared atlas, so
    // any page will do.
    for (int p = 0; p < GlyphAtlas::Shared().PageCount(); ++p) onAPage |= g.batches[0].texture == GlyphAtlas::Shared().Page(p);
    EXPECT_TRUE(onAPage);
}

TEST(TextMeshGenerator, EmojiKeepTheirColourButFade) {
    TextInfo info = TextLayout::Compute(Settings("😀"));
    ApplyTextColor(info, Color(0, 0, 1, 0.5f));
    TextGeometry g;
    TextMeshGenerator::Generate(info, {}, g);
    ASSERT_EQ(g.quadCount, 1);
    // The blue base colour must not tint the emoji: it stays white, and only the alpha of 0.5
    // comes through as 128.
    EXPECT_EQ(AllVertices(g)[0].color, Color32(255, 255, 255, 128));
}

TEST(TextMeshGenerator, MaxVisibleCharactersCutsTheDrawnText) {
    TextInfo info = Laid("あいうえお");
    // Covers nothing, a part, exactly all five, and a limit beyond the end of the text.
    for (int n : {0, 2, 5, 100}) {
        TextMeshOptions o;
        o.maxVisibleCharacters = n;
        TextGeometry g;
        TextMeshGenerator::Generate(info, o, g);
        EXPECT_EQ(g.quadCount, std::min(n, 5)) << n;
    }
}

TEST(TextMeshGenerator, OutlinesComeFirstInTheOutlineColour) {
    TextInfo info = Laid("あい");
    TextMeshOptions o;
    o.outlineWidth = 0.1f;
    o.outlineColor = Color::Blue();
    TextGeometry g;
    TextMeshGenerator::Generate(info, o, g);
    ASSERT_EQ(g.quadCount, 4);
    ASSERT_EQ(g.batches.size(), 1u);
    auto v = AllVertices(g);
    // Both outlines come before both glyphs, not in pairs. Quads drawn later cover earlier ones,
    // so an outline cannot lie over the neighbouring character.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(v[q * 4].color, q < 2 ? Color32(0, 0, 255, 255) : Color32(255, 255, 255, 255)) << q;
    // The outline quad is the larger one.
    EXPECT_LT(v[0].position.x, v[8].position.x);
    EXPECT_GT(v[2].position.y, v[10].position.y);
}

TEST(TextMeshGenerator, CharacterTransformsMoveScaleTurnAndTint) {
    TextInfo info = Laid("あい");
    TextGeometry plain;
    TextMeshGenerator::Generate(info, {}, plain);
    auto base = AllVertices(plain);

    std::vector<CharacterTransform> t(2);
    t[1].offset = {0, 25, 0};
    TextMeshOptions o;
    // The options keep a pointer to the vector, so the edits to t below reach the next Generate
    // without being set again.
    o.transforms = &t;
    TextGeometry g;
    TextMeshGenerator::Generate(info, o, g);
    auto v = AllVertices(g);
    EXPECT_EQ(v[0].position, base[0].position);
    EXPECT_NEAR(v[4].position.y - base[4].position.y, 25, 1e-4f);

    // Back to the identity first, so that each step checks one property alone.
    t[1] = {};
    // Scale zero still emits the quad, with its four corners collapsed onto one point. That point
    // shows scaling works about the centre of the character's box.
    t[1].scale = glm::vec3(0.0f);
    TextMeshGenerator::Generate(info, o, g);
    v = AllVertices(g);
    const auto& c = info.characterInfo[1];
    glm::vec3 centre((c.bottomLeft + c.topRight) * 0.5f, 0);
    for (int k = 4; k < 8; ++k) EXPECT_NEAR(glm::distance(v[k].position, centre), 0, 1e-4f);

    t[1] = {};
    // The angle is in degrees. Turning by 90 takes (x, y) to (-y, x).
    t[1].rotation = {0, 0, 90};
    TextMeshGenerator::Generate(info, o, g);
    v = AllVertices(g);
    // A quarter turn about the centre: the bottom edge becomes the right edge.
    glm::vec3 before = base[4].position - centre, after = v[4].position - centre;
    EXPECT_NEAR(after.x, -before.y, 1e-3f);
    EXPECT_NEAR(after.y, before.x, 1e-3f);

    t[1] = {};
    t[1].color = Color(1, 1, 1, 0.5f);
    TextMeshGenerator::Generate(info, o, g);
    EXPECT_EQ(AllVertices(g)[4].color.a, 128);
    // A clear tint drops the quad altogether, unlike scale zero, so only the first character's
    // quad is left.
    t[1].color = Color::Clear();
    TextMeshGenerator::Generate(info, o, g);
    EXPECT_EQ(g.quadCount, 1);
}

TEST(TextMeshGenerator, RasterSizeFollowsTheScreenScale) {
    TextInfo info = Laid("あ", 10);
    TextGeometry small, large;
    TextMeshOptions o;
    o.pixelsPerUnit = 1;
    TextMeshGenerator::Generate(info, o, small);
    o.pixelsPerUnit = 10;
    TextMeshGenerator::Generate(info, o, large);
    auto a = AllVertices(small), b = AllVertices(large);
    // Same place, finer texels.
    EXPECT_NEAR(a[0].position.x, b[0].position.x, 0.5f);
    float texelsSmall = (a[2].uv.x - a[0].uv.x), texelsLarge = (b[2].uv.x - b[0].uv.x);
    // Ten times the scale should give about ten times the texels. Asking for more than five leaves
    // room for rounding and margins.
    EXPECT_GT(texelsLarge, texelsSmall * 5);
}

TEST(TextMeshGenerator, OutlineKeepsItsSizeAtEveryScreenScale) {
    // Pages of 256 texels: at the largest raster sizes an outlined glyph no longer fits one.
    struct Case { float width, pixelsPerUnit; };
    // At 40 pixels per unit a size of 20 means an em of 800 pixels, far more than a page of 256.
    // Widths 10 and infinity go beyond the half-em limit.
    const Case cases[] = {{0.3f, 1}, {0.3f, 4}, {0.3f, 12}, {0.3f, 40}, {10, 1}, {10, 12}, {INFINITY, 4}};
    TextInfo info = Laid("あ", 20);
    TextGeometry plain;
    TextMeshGenerator::Generate(info, {}, plain);
    ASSERT_EQ(plain.quadCount, 1);
    auto glyph = AllVertices(plain);
    const float glyphWidth = glyph[2].position.x - glyph[0].position.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " at " << c.pixelsPerUnit << " px/unit");
        // A new atlas for each case, so glyphs cached at another scale cannot affect the result.
        GlyphAtlas atlas(256);
        TextMeshOptions o;
        o.outlineWidth = c.width;
        o.pixelsPerUnit = c.pixelsPerUnit;
        TextGeometry g;
        TextMeshGenerator::Generate(info, o, g, atlas);
        ASSERT_EQ(g.quadCount, 2) << "the outline is missing";
        auto v = AllVertices(g);
        // The stroke reaches min(width, half an em) = up to 10 units past each side of the glyph.
        const float reach = std::min(c.width, 0.5f) * 20;
        EXPECT_NEAR(v[2].position.x - v[0].position.x, glyphWidth + 2 * reach, 0.1f * glyphWidth + 2);
        EXPECT_NEAR(v[2].position.y - v[0].position.y, (glyph[2].position.y - glyph[0].position.y) + 2 * reach, 0.1f * glyphWidth + 2);
    }
    TextMeshOptions nan;
    // NaN fails every ordered comparison, so it is tested apart from the table. Only the glyph's
    // own quad may remain.
    nan.outlineWidth = NAN;
    TextGeometry g;
    TextMeshGenerator::Generate(info, nan, g);
    EXPECT_EQ(g.quadCount, 1) << "an undefined width draws no outline";
}

TEST(TextMeshGenerator, UnderlinedCharactersGetOneLineEachUnderTheBaselineInTheTagColour) {
    const std::string text = "<u color=#00ff00>ab</u> c";
    const TextInfo info = Laid(text);
    TextGeometry g;
    TextMeshGenerator::Generate(info, TextMeshOptions{}, g);
    // Adds to the geometry that Generate has just filled, so the lines follow the glyphs. The
    // parse has to be of the same text as the layout, since characters are matched between the
    // two.
    TextUnderline::Add(RichTextParser::Parse(text), info, TextMeshOptions{}, g, GlyphAtlas::Shared());
    ASSERT_EQ(g.quadCount, 5) << "three glyphs and two lines";
    const std::vector<Vertex> v = AllVertices(g);
    for (int quad = 3; quad < 5; ++quad) {
        // The space draws nothing, so quads 0 to 2 are the glyphs a, b and c. Quads 3 and 4 are
        // the lines under characters 0 and 1.
        const TextCharacterInfo& c = info.characterInfo[quad - 3];
        const glm::vec3 centre = QuadCentre(v, quad);
        EXPECT_LT(centre.y, c.baseLine);
        // The line is centred on the advance, from origin to xAdvance, and not on the glyph's
        // drawn box.
        EXPECT_NEAR(centre.x, (c.origin.x + c.xAdvance) * 0.5f, 1e-3);
        EXPECT_EQ(v[quad * 4].color.g, 255);
        EXPECT_EQ(v[quad * 4].color.r, 0);
    }
}
