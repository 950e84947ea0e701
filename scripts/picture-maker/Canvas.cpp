/*
 * Draws shapes and scaled images onto a float RGBA canvas and converts the result to 8-bit pixels.
 * Pixels are stored with colour already multiplied by alpha. Fill and DrawImage work out by
 * sampling how much of each pixel is covered and pass a premultiplied colour to Blend, which lays
 * it over what is there, so the order of calls decides what ends up on top. The colour helpers and
 * Fill's argument use plain, unmultiplied colour, and ToRgba8 divides the alpha out again.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace PictureMaker {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Maps each pair of hex digits to 0..1: "#ff8000" gives 1, 128/255 (about 0.502), 0 and, with no
// fourth pair, alpha 1. Wrong lengths, a missing # and non-hex digits throw.
Rgba ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw std::invalid_argument("colour must be #rrggbb or #rrggbbaa: '" + text + "'");
    float v[4] = {0, 0, 0, 1};
    // Starts past the # and moves in pairs; the length check above keeps i + 1 inside the text and
    // k at 3 or below.
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour must be #rrggbb or #rrggbbaa: '" + text + "'");
        v[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

// The factors run in opposite directions: 1 leaves the colour unchanged here, while in Lighter 0
// does and 1 gives white. With 0.5, a channel of 0.2 becomes 0.1 here and 0.6 there.
Rgba Darker(Rgba c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Rgba Lighter(Rgba c, float factor) { return {c.r + (1 - c.r) * factor, c.g + (1 - c.g) * factor, c.b + (1 - c.b) * factor, c.a}; }

Canvas::Canvas(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Source-over for premultiplied input; x and y must already be inside the canvas. Half-opaque
// white (0.5 in all four) over opaque black gives grey 0.5 with alpha 0.5 + 1 * 0.5 = 1.
void Canvas::Blend(int x, int y, float r, float g, float b, float a) {
    float* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    const float k = 1.0f - a;
    p[0] = r + p[0] * k;
    p[1] = g + p[1] * k;
    p[2] = b + p[2] * k;
    p[3] = a + p[3] * k;
}

// The box is min x, min y, max x, max y in canvas pixels and only narrows the scan; null scans the
// whole canvas. A shape reaching well beyond its box is cut off.
void Canvas::Fill(const std::function<bool(float, float)>& inside, Rgba color, const float* box) {
    constexpr int kGrid = 4;
    int x0 = 0, y0 = 0, x1 = m_width, y1 = m_height;
    if (box) {
        // One pixel of margin on each side, clamped to the canvas: a box from x 2.3 to 5.2 scans
        // columns 1 to 6.
        x0 = std::max(0, static_cast<int>(std::floor(box[0])) - 1), y0 = std::max(0, static_cast<int>(std::floor(box[1])) - 1);
        x1 = std::min(m_width, static_cast<int>(std::ceil(box[2])) + 1), y1 = std::min(m_height, static_cast<int>(std::ceil(box[3])) + 1);
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kGrid; ++sy)
                for (int sx = 0; sx < kGrid; ++sx)
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kGrid, static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kGrid))
                        ++hits;
            if (hits == 0) continue;
            // Coverage scales the alpha: 8 of 16 samples inside an opaque shape give 0.5.
            const float a = color.a * static_cast<float>(hits) / (kGrid * kGrid);
            Blend(x, y, color.r * a, color.g * a, color.b * a, a);
        }
    }
}

// Expects src as sw * sh rows of four premultiplied floats, since the samples reach Blend without
// being multiplied by alpha.
void Canvas::DrawImage(const std::vector<float>& src, int sw, int sh, float dx, float dy, float dw, float dh) {
    // Clamping repeats the border pixels, because interpolation reaches one pixel past the image
    // at its edges.
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        return src[(static_cast<size_t>(y) * sw + x) * 4 + c];
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(dx))), x1 = std::min(m_width, static_cast<int>(std::ceil(dx + dw)));
    const int y0 = std::max(0, static_cast<int>(std::floor(dy))), y1 = std::min(m_height, static_cast<int>(std::ceil(dy + dh)));
    // Sampled on a 2x2 grid per destination pixel: a soft edge where the picture meets the rectangle.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int s = 0; s < 4; ++s) {
                const float px = static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2);
                const float py = static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2);
                // The -0.5 puts source pixel centres on whole numbers. For a 4-wide image drawn 8
                // wide at dx 0, px 0.25 gives u = -0.375, so both neighbours clamp to column 0.
                const float u = (px - dx) / dw * static_cast<float>(sw) - 0.5f;
                const float v = (py - dy) / dh * static_cast<float>(sh) - 0.5f;
                // A skipped sample still counts in the fixed quarter weights, so an opaque image
                // starting at x 0.5 leaves alpha 0.5 in column 0.
                if (px < dx || py < dy || px >= dx + dw || py >= dy + dh) continue;
                const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
                const float fx = u - static_cast<float>(ix), fy = v - static_cast<float>(iy);
                for (int c = 0; c < 4; ++c) {
                    const float top = at(ix, iy, c) * (1 - fx) + at(ix + 1, iy, c) * fx;
                    const float bottom = at(ix, iy + 1, c) * (1 - fx) + at(ix + 1, iy + 1, c) * fx;
                    acc[c] += (top * (1 - fy) + bottom * fy) * 0.25f;
                }
            }
            if (acc[3] <= 0) continue;
            // Alpha above 1 would turn Blend's remaining share negative.
            Blend(x, y, acc[0], acc[1], acc[2], std::min(acc[3], 1.0f));
        }
    }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(m_pixels.size());
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        const float a = m_pixels[i + 3];
        if (a <= 0.0f) continue;  // fully clear pixels stay 0,0,0,0
        // Undoes the premultiplication: red 0.25 at alpha 0.5 is stored as 128 with alpha 128.
        for (int c = 0; c < 3; ++c) out[i + c] = to8(m_pixels[i + c] / a);
        out[i + 3] = to8(a);
        // A faint alpha can round to 0; its colour is cleared to match untouched pixels.
        if (out[i + 3] == 0) out[i] = out[i + 1] = out[i + 2] = 0;
    }
    return out;
}

Rgba Canvas::PixelPremultiplied(int x, int y) const {
    const float* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace PictureMaker
