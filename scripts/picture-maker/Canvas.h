#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PictureMaker {

// Straight (not premultiplied) colour, 0..1 per channel.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument otherwise.
Rgba ParseColor(const std::string& text);
Rgba Darker(Rgba c, float factor);
Rgba Lighter(Rgba c, float factor);

// A square-pixel RGBA picture held premultiplied, so that blending and scaling keep edges clean.
// Everything here is plain arithmetic on floats in a fixed order: the same calls give the same bytes.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Covers every pixel by `inside` sampled on a 4x4 grid per pixel (antialiasing), in pixel units
    // with y down; fills the covered part with colour over what is there.
    // Only pixels that touch `box` (x0, y0, x1, y1) are sampled; the default is the whole canvas.
    void Fill(const std::function<bool(float x, float y)>& inside, Rgba color, const float* box = nullptr);
    // Premultiplied source pixels, drawn over with bilinear sampling into the destination rectangle.
    void DrawImage(const std::vector<float>& premultipliedRgba, int width, int height, float dx, float dy, float dw, float dh);

    // 8-bit straight RGBA rows, top row first, as PNG files store them.
    std::vector<uint8_t> ToRgba8() const;
    const std::vector<float>& Pixels() const { return m_pixels; }
    // Premultiplied RGBA of one pixel (tests).
    Rgba PixelPremultiplied(int x, int y) const;

private:
    void Blend(int x, int y, float r, float g, float b, float a);
    int m_width, m_height;
    std::vector<float> m_pixels;  // premultiplied RGBA
};

}  // namespace PictureMaker
