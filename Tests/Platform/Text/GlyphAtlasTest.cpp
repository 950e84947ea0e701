/*
 * Checks the glyph atlas by reading back what it stored: the page, the uv rectangle, the em box
 * and the pixels themselves. Tests ask the atlas for a glyph at a pixel size, convert its uv
 * rectangle to whole pixels and then inspect that area of the page texture. A page of -1 means
 * nothing was stored, so tests that expect pixels from a glyph which might be absent check the
 * page before looking it up.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/GlyphAtlas.h"

using namespace Platform;

namespace {

struct PixelRect {
    int x0, y0, x1, y1;
};

// Scales uv by the page size and rounds to the nearest pixel by adding 0.5 before truncating. On a
// 128 page, a uv of 0.25 gives 32.5 and so 32, even if float error leaves the product just under
// 32. The maximum edges are exclusive, as the pixel loops expect.
PixelRect Pixels(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    float s = static_cast<float>(atlas.PageSize());
    return {static_cast<int>(g.uvMin.x * s + 0.5f), static_cast<int>(g.uvMin.y * s + 0.5f), static_cast<int>(g.uvMax.x * s + 0.5f),
            static_cast<int>(g.uvMax.y * s + 0.5f)};
}

// Strict comparisons let glyphs touch: spans 0 to 10 and 10 to 20 share an edge but no pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Gives the strongest coverage in the glyph's rectangle, or 0 if the rectangle is empty. The glyph
// must have a valid page, since the page pointer is dereferenced unchecked.
int MaxAlpha(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    PixelRect r = Pixels(atlas, g);
    const Texture2D& page = *atlas.Page(g.page);
    int best = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) best = std::max(best, int(page.GetPixel32(x, y).a));
    return best;
}

}  // namespace

TEST(GlyphAtlas, SizesSnapUpToTheNextBucket) {
    struct Case {
        float pixels;
        int bucket;
    };
    // Sizes on a bucket stay there (8), those between go up (8.5 to 10), and those past the
    // largest bucket are held at 256.
    for (const Case& c : {Case{1, 8}, Case{8, 8}, Case{8.5f, 10}, Case{33, 36}, Case{50, 56}, Case{257, 256}, Case{4000, 256}})
        EXPECT_EQ(GlyphAtlas::BucketFor(c.pixels), c.bucket) << c.pixels;
}

TEST(GlyphAtlas, FullPagesOpenNewOnesWithoutOverlappingGlyphs) {
    GlyphAtlas atlas(128);
    auto font = FontRegistry::Default();
    std::vector<AtlasGlyph> glyphs;
    const char32_t text[] = U"あいうえおかきくけこさしすせそたちつてとなにぬねの";
    // The string view stops before the terminating zero, which a loop over the array itself would
    // also visit. Entries are copied into the vector, so later Get calls cannot affect the
    // comparisons.
    for (char32_t c : std::u32string_view(text)) glyphs.push_back(atlas.Get(*font, font->GlyphIndex(c), 40));
    EXPECT_GT(atlas.PageCount(), 1);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        ASSERT_GE(glyphs[i].page, 0) << i;
        EXPECT_GT(MaxAlpha(atlas, glyphs[i]), 200) << i;
        // Visits each pair once. Glyphs on different pages may have equal rectangles, so just
        // those sharing a page are compared.
        for (size_t j = 0; j < i; ++j)
            if (glyphs[i].page == glyphs[j].page) {
                EXPECT_FALSE(Overlap(Pixels(atlas, glyphs[i]), Pixels(atlas, glyphs[j]))) << i << " " << j;
            }
    }
    // Asking again finds the stored glyph.
    int pages = atlas.PageCount();
    const AtlasGlyph& again = atlas.Get(*font, font->GlyphIndex(U'あ'), 40);
    EXPECT_EQ(again.page, glyphs[0].page);
    EXPECT_EQ(again.uvMin, glyphs[0].uvMin);
    EXPECT_EQ(atlas.PageCount(), pages);
}

TEST(GlyphAtlas, QuadMatchesTheGlyphsInkBox) {
    GlyphAtlas atlas;
    auto font = FontRegistry::Default();
    const AtlasGlyph& g = atlas.Get(*font, font->GlyphIndex(U'あ'), 64);
    // あ spans about 0.11 to 0.9 em across and -0.05 to 0.79 em up in this face.
    EXPECT_NEAR(g.emMin.x, 0.11f, 0.04f);
    EXPECT_NEAR(g.emMax.x, 0.90f, 0.04f);
    EXPECT_NEAR(g.emMin.y, -0.05f, 0.04f);
    EXPECT_NEAR(g.emMax.y, 0.79f, 0.04f);
    EXPECT_FALSE(g.color);
    // Pixels are white; coverage is in alpha.
    const Texture2D& page = *atlas.Page(g.page);
    PixelRect r = Pixels(atlas, g);
    Color32 mid = page.GetPixel32((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    EXPECT_EQ(mid.r, 255);
    EXPECT_EQ(mid.g, 255);
}

TEST(GlyphAtlas, OutlinedGlyphsAreLargerByTheStroke) {
    GlyphAtlas atlas;
    auto font = FontRegistry::Default();
    uint32_t glyph = font->GlyphIndex(U'あ');
    AtlasGlyph plain = atlas.Get(*font, glyph, 64);
    AtlasGlyph outlined = atlas.Get(*font, glyph, 64, 4);
    // The stroke is part of what tells stored glyphs apart; otherwise the second request would
    // return the plain entry.
    EXPECT_NE(outlined.uvMin, plain.uvMin);
    // A stroke of 4 pixels at size 64 moves each edge out by 4 / 64 = 0.0625 em, with 1.5 pixels
    // of tolerance for rasterising.
    EXPECT_NEAR(plain.emMin.x - outlined.emMin.x, 4.0f / 64, 1.5f / 64);
    EXPECT_NEAR(outlined.emMax.y - plain.emMax.y, 4.0f / 64, 1.5f / 64);
}

TEST(GlyphAtlas, EmojiKeepTheirColoursAndShrinkToTheSizeAsked) {
    GlyphAtlas atlas;
    auto emoji = FontRegistry::Get("NotoColorEmoji");
    ASSERT_TRUE(emoji->IsValid());
    uint32_t glyph = emoji->GlyphIndex(U'🍎');
    ASSERT_NE(glyph, 0u);
    const AtlasGlyph& g = atlas.Get(*emoji, glyph, 48);
    ASSERT_GE(g.page, 0);
    EXPECT_TRUE(g.color);
    PixelRect r = Pixels(atlas, g);
    // Integer arithmetic: 48 * 136 / 109 is 59, so the stored width may be at most 60 pixels.
    EXPECT_LE(r.x1 - r.x0, 48 * 136 / 109 + 1);
    const Texture2D& page = *atlas.Page(g.page);
    int red = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            Color32 c = page.GetPixel32(x, y);
            // Counts nearly opaque, clearly red pixels. The low green and blue limits keep white
            // or grey coverage from passing as colour.
            if (c.a > 200 && c.r > 150 && c.g < 80 && c.b < 80) ++red;
        }
    EXPECT_GT(red, 100);
    // The em box does not depend on the stored size.
    const AtlasGlyph& big = atlas.Get(*emoji, glyph, 128);
    EXPECT_NEAR(big.emMax.x, g.emMax.x, 0.03f);
}

TEST(GlyphAtlas, ReplacementBoxIsHollow) {
    GlyphAtlas atlas;
    const AtlasGlyph& box = atlas.ReplacementBox(64);
    ASSERT_GE(box.page, 0);
    PixelRect r = Pixels(atlas, box);
    const Texture2D& page = *atlas.Page(box.page);
    // Samples the middle of the left edge, then the middle of the last row, where y1 - 1 is used
    // because y1 is exclusive, and finally the empty centre.
    EXPECT_EQ(page.GetPixel32(r.x0, (r.y0 + r.y1) / 2).a, 255);
    EXPECT_EQ(page.GetPixel32((r.x0 + r.x1) / 2, r.y1 - 1).a, 255);
    EXPECT_EQ(page.GetPixel32((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2).a, 0);
}

TEST(GlyphAtlas, ClearingStartsAFreshGeneration) {
    GlyphAtlas atlas;
    auto font = FontRegistry::Default();
    atlas.Get(*font, font->GlyphIndex(U'あ'), 32);
    // Read before Clear so the two values can be compared; the test asks that they differ, not by
    // how much.
    uint64_t generation = atlas.Generation();
    atlas.Clear();
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_GE(atlas.Get(*font, font->GlyphIndex(U'あ'), 32).page, 0);
}

TEST(GlyphAtlas, AnInvalidFontHasNothingToDraw) {
    GlyphAtlas atlas;
    Log::SetEcho(false);
    // Load must return a font object even for a missing file, because the result is dereferenced
    // below. Echo is off just around this expected failure.
    auto missing = Font::Load("/nonexistent/atlas-test.ttf");
    Log::SetEcho(true);
    EXPECT_EQ(atlas.Get(*missing, 1, 32).page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
}
