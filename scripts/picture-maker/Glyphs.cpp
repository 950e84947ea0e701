/*
 * Turns emoji and lines of text into premultiplied float images with FreeType. Both paths decode
 * UTF-8 to code points and look each one up in a face held by Fonts: Emoji copies a ready colour
 * bitmap and trims it to its ink, while Text renders coverage into one mask, grows an outline from
 * it and tints both. Loading a glyph overwrites the face's single glyph slot, and Text also sets
 * the face's size, so the const methods still change shared state and one Fonts object must not be
 * used by two threads at once.
 */
#include "Glyphs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace PictureMaker {

std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow. A stray continuation
        // byte matches no pattern, gets -1 and throws.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) throw std::invalid_argument("text is not UTF-8: '" + text + "'");
        // The shift keeps just the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For E3 81 82 this starts at 3, then the loop makes 0xC1 and 0x3042.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) throw std::invalid_argument("text is not UTF-8: '" + text + "'");
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

Image CropToInk(int w, int h, std::vector<float> rgba) {
    // The bounds start inverted, so maxX still at -1 after the scan means that no pixel had any
    // alpha; the result is then a 0 by 0 image.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0.0f) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    Image out;
    if (maxX < 0) return out;
    // Both bounds are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    out.width = maxX - minX + 1;
    out.height = maxY - minY + 1;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(&rgba[(static_cast<size_t>(y + minY) * w + minX) * 4], static_cast<size_t>(out.width) * 4,
                    &out.rgba[static_cast<size_t>(y) * out.width * 4]);
    return out;
}

}  // namespace

// Keeps the FreeType handles and headers out of Glyphs.h. Both faces belong to the library handle.
struct Fonts::Impl {
    FT_Library library = nullptr;
    FT_Face emoji = nullptr;
    FT_Face text = nullptr;
};

Fonts::Fonts(const std::string& emojiFont, const std::string& textFont, int textFaceIndex) : m_impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&m_impl->library)) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(m_impl->library, emojiFont.c_str(), 0, &m_impl->emoji)) throw std::runtime_error("cannot open the emoji font " + emojiFont);
    if (FT_New_Face(m_impl->library, textFont.c_str(), textFaceIndex, &m_impl->text)) throw std::runtime_error("cannot open the text font " + textFont);
    // A colour bitmap font comes in fixed sizes and cannot be scaled freely, so the first strike
    // is chosen here once and serves all later Emoji calls.
    if (m_impl->emoji->num_fixed_sizes < 1 || FT_Select_Size(m_impl->emoji, 0)) throw std::runtime_error("the emoji font has no bitmap strike: " + emojiFont);
}

Fonts::~Fonts() {
    // Faces go before the library: FT_Done_FreeType frees the faces it still owns, so closing one
    // afterwards would touch freed memory.
    if (m_impl->text) FT_Done_Face(m_impl->text);
    if (m_impl->emoji) FT_Done_Face(m_impl->emoji);
    if (m_impl->library) FT_Done_FreeType(m_impl->library);
}

// Glyph index 0 is the font's "missing character" box, which is why it counts as absent here and
// in the lookups below.
bool Fonts::HasText(char32_t c) const { return FT_Get_Char_Index(m_impl->text, c) != 0; }
bool Fonts::HasEmoji(char32_t c) const { return FT_Get_Char_Index(m_impl->emoji, c) != 0; }

Image Fonts::Emoji(const std::string& emoji) const {
    std::vector<char32_t> cps = DecodeUtf8(emoji);
    std::erase(cps, U'\uFE0F');
    // Sequences of several code points, such as flags or joined emoji, are refused here, since one
    // lookup finds one glyph.
    if (cps.size() != 1) throw std::invalid_argument("an emoji picture takes one character: '" + emoji + "'");
    const FT_UInt index = FT_Get_Char_Index(m_impl->emoji, cps[0]);
    if (index == 0) throw std::invalid_argument("the emoji font has no '" + emoji + "'");
    if (FT_Load_Glyph(m_impl->emoji, index, FT_LOAD_COLOR)) throw std::runtime_error("cannot load the emoji '" + emoji + "'");
    const FT_Bitmap& bm = m_impl->emoji->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error("the emoji '" + emoji + "' is not a colour bitmap");
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    std::vector<float> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, not by width * 4: it may include padding, and it is negative
        // for bitmaps stored bottom row first.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // FreeType hands colour bitmaps over premultiplied, in BGRA order.
            p[0] = static_cast<float>(row[x * 4 + 2]) / 255.0f;
            p[1] = static_cast<float>(row[x * 4 + 1]) / 255.0f;
            p[2] = static_cast<float>(row[x * 4 + 0]) / 255.0f;
            p[3] = static_cast<float>(row[x * 4 + 3]) / 255.0f;
        }
    }
    return CropToInk(w, h, std::move(rgba));
}

Image Fonts::Text(const std::string& text, int pixelSize, const float rgb[3], float outline, const float outlineRgb[3]) const {
    FT_Face face = m_impl->text;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) throw std::runtime_error("cannot size the text font");
    const std::vector<char32_t> cps = DecodeUtf8(text);
    // Room on every side for the grown outline plus two spare pixels.
    const int pad = static_cast<int>(std::ceil(outline)) + 2;
    // A line box wide enough for every advance.
    const int lineH = pixelSize * 2 + pad * 2;
    int totalAdvance = 0;
    for (char32_t c : cps) {
        if (FT_Get_Char_Index(face, c) == 0) throw std::invalid_argument("the text font has no character in '" + text + "'");
        if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING)) throw std::runtime_error("cannot load a character of '" + text + "'");
        // Advances are in 1/64 pixel, so the shift leaves whole pixels. The drawing pass below
        // rounds the same way with the same hinting flag, so the pen ends exactly totalAdvance
        // further on.
        totalAdvance += static_cast<int>(face->glyph->advance.x >> 6);
    }
    const int lineW = totalAdvance + pixelSize + pad * 2;
    std::vector<float> mask(static_cast<size_t>(lineW) * lineH, 0.0f);
    int penX = pad + pixelSize / 4;
    // At pixelSize 100 and outline 3, pad is 5, the box 210 high, the pen starts at 30 and the
    // baseline lies at 155.
    const int baseline = pad + pixelSize * 3 / 2;
    for (char32_t c : cps) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) throw std::runtime_error("cannot render a character of '" + text + "'");
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (int y = 0; y < static_cast<int>(bm.rows); ++y)
            for (int x = 0; x < static_cast<int>(bm.width); ++x) {
                const int tx = penX + g->bitmap_left + x, ty = baseline - g->bitmap_top + y;
                if (tx < 0 || ty < 0 || tx >= lineW || ty >= lineH) continue;
                float& m = mask[static_cast<size_t>(ty) * lineW + tx];
                // Taking the larger value lets neighbouring glyphs overlap without one erasing the
                // other's soft edge.
                m = std::max(m, static_cast<float>(bm.buffer[static_cast<ptrdiff_t>(y) * bm.pitch + x]) / 255.0f);
            }
        penX += static_cast<int>(g->advance.x >> 6);
    }
    std::vector<float> rgba(static_cast<size_t>(lineW) * lineH * 4, 0.0f);
    if (outline > 0) {
        // The outline is the mask grown by a disc: the largest neighbour value within the radius.
        const int r = static_cast<int>(std::ceil(outline));
        for (int y = 0; y < lineH; ++y)
            for (int x = 0; x < lineW; ++x) {
                float best = 0;
                for (int oy = -r; oy <= r; ++oy)
                    for (int ox = -r; ox <= r; ++ox) {
                        const float d = std::sqrt(static_cast<float>(ox * ox + oy * oy));
                        if (d > outline + 0.5f) continue;
                        const int sx = x + ox, sy = y + oy;
                        if (sx < 0 || sy < 0 || sx >= lineW || sy >= lineH) continue;
                        // Softens the disc's rim: for outline 3 a neighbour up to 2.5 away counts
                        // fully, one at 3 counts half, and at 3.5 nothing is left.
                        const float edge = std::clamp(outline + 0.5f - d, 0.0f, 1.0f);
                        best = std::max(best, mask[static_cast<size_t>(sy) * lineW + sx] * edge);
                    }
                float* p = &rgba[(static_cast<size_t>(y) * lineW + x) * 4];
                p[0] = outlineRgb[0] * best, p[1] = outlineRgb[1] * best, p[2] = outlineRgb[2] * best, p[3] = best;
            }
    }
    for (size_t i = 0; i < mask.size(); ++i) {
        const float a = mask[i];
        float* p = &rgba[i * 4];
        const float k = 1 - a;
        // The tinted text goes over the outline, or over clear pixels when there is none.
        // Multiplying rgb by a premultiplies it.
        p[0] = rgb[0] * a + p[0] * k, p[1] = rgb[1] * a + p[1] * k, p[2] = rgb[2] * a + p[2] * k, p[3] = a + p[3] * k;
    }
    // Cut to the line's em box, not the ink: every character then keeps its size within the font
    // (a small く stays smaller than あ), as in print.
    const int left = pad + pixelSize / 4 - (outline > 0 ? static_cast<int>(std::ceil(outline)) : 0);
    const int grow = outline > 0 ? static_cast<int>(std::ceil(outline)) : 0;
    // The box reaches 88% of the size above the baseline and 12% below. With the numbers above,
    // top is 155 - 88 - 3 = 64 and the height 106, ending 15 below the baseline.
    const int top = baseline - pixelSize * 88 / 100 - grow;
    const int width = totalAdvance + 2 * grow, height = pixelSize + 2 * grow;
    Image out;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx < 0 || sy < 0 || sx >= lineW || sy >= lineH) continue;
            std::copy_n(&rgba[(static_cast<size_t>(sy) * lineW + sx) * 4], 4, &out.rgba[(static_cast<size_t>(y) * width + x) * 4]);
        }
    return out;
}

}  // namespace PictureMaker
