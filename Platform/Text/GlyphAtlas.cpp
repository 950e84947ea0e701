/*
 * Rasterises glyphs with FreeType on first request and packs them into square texture pages,
 * returning where each one lies and the quad it covers. Get looks up font, glyph, size and
 * outline; on a miss it renders a colour bitmap, a stroked shape or plain coverage, converts that
 * to RGBA and passes it to Store, which finds room through Allocate and copies it in.
 * ReplacementBox and SolidPatch make their own pixels and then take the same path. Results, empty
 * ones included, stay in m_glyphs until Clear drops them together with the pages.
 */
#include "Platform/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <ft2build.h>
#include FT_GLYPH_H
#include FT_STROKER_H
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/FontInternal.h"

namespace Platform {

namespace {

// Transparent border on every side of a bitmap, so filtered sampling at its edge does not pick up
// a neighbour.
constexpr int kPadding = 2;
// Must stay ascending: BucketFor returns the first entry that is large enough.
constexpr int kBuckets[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96, 112, 128, 144, 160, 192, 224, 256};
constexpr AtlasGlyph kNothing{};

// Area-averaged shrink of premultiplied BGRA to straight RGBA.
std::vector<uint8_t> ShrinkColor(const FT_Bitmap& bm, int outW, int outH) {
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    const int pitch = std::abs(bm.pitch);
    std::vector<uint8_t> out(static_cast<size_t>(outW) * outH * 4);
    // Source pixels per output pixel. Shrinking 109 columns to 55 gives sx 1.98, so output column
    // 1 averages source columns 1 to 3; neighbouring boxes may overlap.
    const float sx = static_cast<float>(w) / outW, sy = static_cast<float>(h) / outH;
    for (int oy = 0; oy < outH; ++oy) {
        int y0 = static_cast<int>(oy * sy), y1 = std::max(y0 + 1, static_cast<int>(std::ceil((oy + 1) * sy)));
        for (int ox = 0; ox < outW; ++ox) {
            int x0 = static_cast<int>(ox * sx), x1 = std::max(x0 + 1, static_cast<int>(std::ceil((ox + 1) * sx)));
            float b = 0, g = 0, r = 0, a = 0;
            int count = 0;
            for (int y = y0; y < std::min(y1, h); ++y)
                for (int x = x0; x < std::min(x1, w); ++x) {
                    const uint8_t* p = bm.buffer + y * pitch + x * 4;
                    b += p[0];
                    g += p[1];
                    r += p[2];
                    a += p[3];
                    ++count;
                }
            uint8_t* o = &out[(static_cast<size_t>(oy) * outW + ox) * 4];
            // Nothing visible in the box: white under zero alpha, as on an empty page, and no
            // division by zero below.
            if (count == 0 || a <= 0) {
                o[0] = o[1] = o[2] = 255;
                o[3] = 0;
                continue;
            }
            // Premultiplied sums: dividing by alpha gives the straight colour.
            auto channel = [&](float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f / a, 0.0f, 255.0f)); };
            o[0] = channel(r);
            o[1] = channel(g);
            o[2] = channel(b);
            // Alpha is the plain average, while colour is weighted by alpha: over 4 pixels, a red
            // sum of 300 and an alpha sum of 510 give red 150 and alpha 128.
            o[3] = static_cast<uint8_t>(std::lround(a / count));
        }
    }
    return out;
}

std::vector<uint8_t> GrayToRgba(const FT_Bitmap& bm) {
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // With a negative pitch the rows are read from the end of the buffer, so y 0 is the top
        // row either way.
        const uint8_t* row = bm.pitch >= 0 ? bm.buffer + y * bm.pitch : bm.buffer + (h - 1 - y) * -bm.pitch;
        for (int x = 0; x < w; ++x) {
            uint8_t a;
            // One bit per pixel, highest bit first: x 10 is in byte 1 under mask 0x20.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else a = row[x];
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            o[0] = o[1] = o[2] = 255;
            o[3] = a;
        }
    }
    return out;
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.font);
    h ^= (static_cast<size_t>(k.glyph) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    // Pixels and outline take 16 bits each and do not overlap: 32 and 6 pack to 0x200006.
    h ^= (static_cast<size_t>(k.pixels) << 16 | k.outline) * 0xC2B2AE3D27D4EB4Full;
    return h;
}

GlyphAtlas::GlyphAtlas(int pageSize) : m_pageSize(pageSize) {}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::BucketFor(float emPixels) {
    // An em of 33 pixels gives 36; anything above the last bucket stays at 256.
    for (int b : kBuckets)
        if (emPixels <= b) return b;
    return kBuckets[std::size(kBuckets) - 1];
}

void GlyphAtlas::Clear() {
    // References returned by Get, SolidPatch and ReplacementBox dangle from here on, and stored
    // page indices no longer mean anything.
    m_pages.clear();
    m_glyphs.clear();
    ++m_generation;
}

void GlyphAtlas::NewPage() {
    PageData page;
    page.texture = Texture2D::Create(m_pageSize, m_pageSize);
    page.texture->SetName("GlyphAtlas " + std::to_string(m_pages.size()));
    // White under zero alpha, so filtering at glyph edges does not darken them.
    std::fill(page.texture->MutablePixels().begin(), page.texture->MutablePixels().end(), Color32(255, 255, 255, 0));
    page.texture->Apply();
    // Appending keeps earlier page indices valid but may move the PageData, so no reference into
    // m_pages may be held across this call.
    m_pages.push_back(std::move(page));
}

bool GlyphAtlas::Allocate(int w, int h, int& pageIndex, int& x, int& y) {
    // Sizes include the padding. Without this test an oversized glyph would open a new page and
    // still not fit.
    if (w > m_pageSize || h > m_pageSize) return false;
    // Shelves a little taller than asked, so glyphs of one size share them.
    int shelfHeight = std::min(m_pageSize, (h + 7) / 8 * 8);
    // The first pass tries the existing pages. If none has room, the second finds the page just
    // added, which can hold anything that passed the size test.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (size_t p = 0; p < m_pages.size(); ++p) {
            PageData& page = m_pages[p];
            for (Shelf& s : page.shelves) {
                // A shelf takes glyphs from 70 to 100 percent of its height, which limits wasted
                // space: a shelf of 24 accepts heights 17 to 24.
                if (h <= s.height && h * 10 >= s.height * 7 && s.x + w <= m_pageSize) {
                    pageIndex = static_cast<int>(p);
                    x = s.x;
                    y = s.y;
                    s.x += w;
                    return true;
                }
            }
            if (page.nextY + shelfHeight <= m_pageSize) {
                // The new shelf starts with its first glyph already placed, so its next free x is
                // w.
                page.shelves.push_back({page.nextY, shelfHeight, w});
                pageIndex = static_cast<int>(p);
                x = 0;
                y = page.nextY;
                page.nextY += shelfHeight;
                return true;
            }
        }
        NewPage();
    }
    return false;
}

AtlasGlyph GlyphAtlas::Store(const uint8_t* rgba, int w, int h, float left, float top, float pixelSize, bool color) {
    AtlasGlyph g;
    int page, x, y;
    // A blank glyph such as a space has no bitmap, and one too large for a page is treated alike:
    // page stays -1.
    if (w <= 0 || h <= 0 || !Allocate(w + 2 * kPadding, h + 2 * kPadding, page, x, y)) return g;
    Texture2D& tex = *m_pages[page].texture;
    auto pixels = tex.MutablePixels();
    const int size = m_pageSize;
    for (int r = 0; r < h; ++r) {
        // Bitmaps come top row first; textures keep the bottom row first.
        int ty = y + kPadding + (h - 1 - r);
        Color32* dst = &pixels[static_cast<size_t>(ty) * size + x + kPadding];
        const uint8_t* src = rgba + static_cast<size_t>(r) * w * 4;
        for (int c = 0; c < w; ++c) dst[c] = Color32(src[c * 4], src[c * 4 + 1], src[c * 4 + 2], src[c * 4 + 3]);
    }
    tex.Apply();
    float inv = 1.0f / size;
    g.page = page;
    // The uv box covers the bitmap without its padding. Rows were flipped above, so uvMin is the
    // lower left corner, matching emMin.
    g.uvMin = {(x + kPadding) * inv, (y + kPadding) * inv};
    g.uvMax = {(x + kPadding + w) * inv, (y + kPadding + h) * inv};
    // top is the height of the upper edge above the baseline: top 24 and h 30 at size 32 give y
    // from -0.1875 to 0.75.
    g.emMin = {left / pixelSize, (top - h) / pixelSize};
    g.emMax = {(left + w) / pixelSize, top / pixelSize};
    g.color = color;
    return g;
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize, float outlinePixels) {
    Font::Impl* impl = font.impl();
    if (!impl || !impl->face || pixelSize <= 0) return kNothing;
    bool color = impl->color;
    // Rounded to quarter pixels, so close widths share an entry: 1.5 becomes 6. The upper limit
    // fits the 16-bit key field, and colour glyphs take no outline.
    uint16_t outline = color ? 0 : static_cast<uint16_t>(std::clamp(std::lround(outlinePixels * 4.0f), 0l, 4000l));
    Key key{impl->serial, glyph, static_cast<uint16_t>(pixelSize), outline};
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;

    AtlasGlyph g;
    FT_Face face = impl->face;
    if (color) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0 && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            float strike = impl->strikePixels > 0 ? static_cast<float>(impl->strikePixels) : static_cast<float>(pixelSize);
            // Shrink to the size asked for; never enlarge.
            float f = std::min(1.0f, pixelSize / strike);
            // With strike 109 and pixelSize 32, a 136 x 128 bitmap is stored as 40 x 38.
            int w = std::max(1, static_cast<int>(std::ceil(bm.width * f)));
            int h = std::max(1, static_cast<int>(std::ceil(bm.rows * f)));
            auto rgba = ShrinkColor(bm, w, h);
            // The zero offsets are placeholders, since Store would compute the quad from the
            // shrunk size; both corners are set again below.
            g = Store(rgba.data(), w, h, 0, 0, strike, true);
            // The bitmap's own box in em, whatever size it was stored at.
            g.emMin = {face->glyph->bitmap_left / strike, (face->glyph->bitmap_top - static_cast<float>(bm.rows)) / strike};
            g.emMax = {(face->glyph->bitmap_left + static_cast<float>(bm.width)) / strike, face->glyph->bitmap_top / strike};
        }
    } else if (impl->SetPixelSize(pixelSize) && FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        if (outline > 0) {
            FT_Glyph shape = nullptr;
            FT_Stroker stroker = nullptr;
            if (FT_Get_Glyph(face->glyph, &shape) == 0 && FT_Stroker_New(FreeTypeLibrary(), &stroker) == 0) {
                // The radius is in 64ths of a pixel, so a quarter pixel is 16: outline 6 gives 96,
                // or 1.5 pixels.
                FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * 16), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                // Asking for the outer border gives the whole glyph grown by the radius, not a
                // hollow ring. Each call frees the old glyph and puts its result in shape, but
                // leaves shape alone on failure.
                if (FT_Glyph_StrokeBorder(&shape, stroker, false, true) == 0 &&
                    FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
                    auto* bg = reinterpret_cast<FT_BitmapGlyph>(shape);
                    auto rgba = GrayToRgba(bg->bitmap);
                    g = Store(rgba.data(), static_cast<int>(bg->bitmap.width), static_cast<int>(bg->bitmap.rows),
                              static_cast<float>(bg->left), static_cast<float>(bg->top), static_cast<float>(pixelSize), false);
                }
            }
            // Reached after success and failure alike; shape can exist without a stroker when
            // creating the latter failed.
            if (stroker) FT_Stroker_Done(stroker);
            if (shape) FT_Done_Glyph(shape);
        } else if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            // The bitmap belongs to the face's glyph slot and is overwritten by the next load, so
            // its pixels are copied out first.
            auto rgba = GrayToRgba(bm);
            g = Store(rgba.data(), static_cast<int>(bm.width), static_cast<int>(bm.rows), static_cast<float>(face->glyph->bitmap_left),
                      static_cast<float>(face->glyph->bitmap_top), static_cast<float>(pixelSize), false);
        }
    }
    // Failures are cached as empty glyphs and not tried again. The map does not move its elements,
    // so the reference holds until Clear.
    return m_glyphs.emplace(key, g).first->second;
}

const AtlasGlyph& GlyphAtlas::SolidPatch() {
    // Font serials start at 1, so font 0 cannot clash with a real glyph; the glyph number keeps
    // this entry apart from the replacement boxes.
    Key key{0, 0xFFFFFFFEu, 0, 0};
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    // Wide enough that the filtered centre stays fully opaque.
    constexpr int kSide = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4, 255);
    AtlasGlyph g = Store(rgba.data(), kSide, kSide, 0, static_cast<float>(kSide), static_cast<float>(kSide), false);
    const glm::vec2 centre = (g.uvMin + g.uvMax) * 0.5f;
    // Both corners become the centre, so the whole quad samples one opaque spot: a patch stored at
    // x 0 covers texels 2 to 10 and is sampled at 6.
    g.uvMin = g.uvMax = centre;
    return m_glyphs.emplace(key, g).first->second;
}

const AtlasGlyph& GlyphAtlas::ReplacementBox(int pixelSize) {
    Key key{0, 0xFFFFFFFFu, static_cast<uint16_t>(pixelSize), 0};
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    // Size 32 gives a box of 16 x 22 with an edge of 2. The minimums keep small boxes hollow: 4 x
    // 4 with an edge of 1 leaves a 2 x 2 hole.
    int w = std::max(4, static_cast<int>(std::lround(pixelSize * 0.5f)));
    int h = std::max(4, static_cast<int>(std::lround(pixelSize * 0.7f)));
    int t = std::max(1, static_cast<int>(std::lround(pixelSize * 0.06f)));
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x < t || y < t || x >= w - t || y >= h - t;
            // Only alpha changes; the colour stays white inside the hole too, so filtering does
            // not darken the edge.
            rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = edge ? 255 : 0;
        }
    AtlasGlyph g = Store(rgba.data(), w, h, 0, static_cast<float>(h), static_cast<float>(pixelSize), false);
    g.emMin = {0, 0};
    g.emMax = {1, 1};
    return m_glyphs.emplace(key, g).first->second;
}

}  // namespace Platform
