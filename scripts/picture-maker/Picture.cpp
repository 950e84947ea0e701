#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>
#include "Cut.h"
#include "Glyphs.h"

namespace PictureMaker {

namespace {

using Json = nlohmann::json;

struct Point {
    float x, y;
};

bool InPolygon(const std::vector<Point>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float SegmentDistance(Point a, Point b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float px = a.x + t * dx - x, py = a.y + t * dy - y;
    return std::sqrt(px * px + py * py);
}

std::vector<Point> Scaled(const std::vector<Point>& poly, Point c, float k) {
    std::vector<Point> out;
    out.reserve(poly.size());
    for (const Point& p : poly) out.push_back({c.x + (p.x - c.x) * k, c.y + (p.y - c.y) * k});
    return out;
}

std::vector<Point> StarPoints(Point c, float outer, float inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return out;
}

void FillPolygon(Canvas& canvas, const std::vector<Point>& poly, Rgba color) {
    float box[4] = {poly[0].x, poly[0].y, poly[0].x, poly[0].y};
    for (const Point& p : poly) box[0] = std::min(box[0], p.x), box[1] = std::min(box[1], p.y), box[2] = std::max(box[2], p.x), box[3] = std::max(box[3], p.y);
    canvas.Fill([&](float x, float y) { return InPolygon(poly, x, y); }, color, box);
}

void FillCircle(Canvas& canvas, Point c, float r, Rgba color) {
    const float box[4] = {c.x - r, c.y - r, c.x + r, c.y + r};
    canvas.Fill([&](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; }, color, box);
}

void FillLine(Canvas& canvas, Point a, Point b, float width, Rgba color) {
    const float h = width / 2;
    const float box[4] = {std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
    canvas.Fill([&](float x, float y) { return SegmentDistance(a, b, x, y) <= h; }, color, box);
}

// An image placed with its centre at c, scaled to fit a box of boxW x boxH (never up by more than maxScale).
void DrawFitted(Canvas& canvas, const Image& image, Point c, float boxW, float boxH, float maxScale = 100.0f) {
    if (image.width == 0) return;
    const float k = std::min({boxW / static_cast<float>(image.width), boxH / static_cast<float>(image.height), maxScale});
    const float w = static_cast<float>(image.width) * k, h = static_cast<float>(image.height) * k;
    canvas.DrawImage(image.rgba, image.width, image.height, c.x - w / 2, c.y - h / 2, w, h);
}

// A text drawn as large as fits the box: rendered once to measure, again at the size that fits, so
// the glyph edges are drawn near their final size rather than scaled.
void DrawText(Canvas& canvas, const Fonts& fonts, const std::string& text, Rgba color, Point c, float boxW, float boxH) {
    const float rgb[3] = {color.r, color.g, color.b};
    const float none[3] = {0, 0, 0};
    int size = std::max(8, static_cast<int>(boxH));
    Image image = fonts.Text(text, size, rgb, 0, none);
    if (image.width == 0) return;
    const float k = std::min(boxW / static_cast<float>(image.width), boxH / static_cast<float>(image.height));
    if (std::abs(k - 1) > 0.03f) {
        size = std::max(8, static_cast<int>(std::lround(static_cast<float>(size) * k)));
        image = fonts.Text(text, size, rgb, 0, none);
    }
    DrawFitted(canvas, image, c, boxW, boxH);
}

// DrawText with an edge of `outline` pixels in `edge` behind the letters (badges, numbers on colour).
void DrawOutlinedText(Canvas& canvas, const Fonts& fonts, const std::string& text, Rgba color, Rgba edge, float outline, Point c, float boxW,
                      float boxH) {
    const float rgb[3] = {color.r, color.g, color.b};
    const float edgeRgb[3] = {edge.r, edge.g, edge.b};
    int size = std::max(8, static_cast<int>(boxH));
    Image image = fonts.Text(text, size, rgb, outline, edgeRgb);
    if (image.width == 0) return;
    const float k = std::min(boxW / static_cast<float>(image.width), boxH / static_cast<float>(image.height));
    if (std::abs(k - 1) > 0.03f) {
        size = std::max(8, static_cast<int>(std::lround(static_cast<float>(size) * k)));
        image = fonts.Text(text, size, rgb, outline, edgeRgb);
    }
    DrawFitted(canvas, image, c, boxW, boxH);
}

// Inside a rectangle of half extents (hw, hh) around c with corners of radius r.
auto RoundedRect(Point c, float hw, float hh, float r) {
    return [=](float x, float y) {
        const float dx = std::max(std::abs(x - c.x) - (hw - r), 0.0f), dy = std::max(std::abs(y - c.y) - (hh - r), 0.0f);
        return std::abs(x - c.x) <= hw && std::abs(y - c.y) <= hh && dx * dx + dy * dy <= r * r;
    };
}

void FillRoundedRect(Canvas& canvas, Point c, float hw, float hh, float r, Rgba color) {
    const float box[4] = {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
    canvas.Fill(RoundedRect(c, hw, hh, r), color, box);
}

// The drawing area of a picture: its canvas less the margin.
struct Area {
    float left, top, width, height;
    Point Centre() const { return {left + width / 2, top + height / 2}; }
};

// The shape's coverage grown by `radius` pixels: repeated 3x3 maximum steps give a near-round edge.
std::vector<float> Grown(const std::vector<float>& alpha, int w, int h, int radius) {
    std::vector<float> a = alpha, next(alpha.size());
    for (int step = 0; step < radius; ++step) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float best = a[static_cast<size_t>(y) * w + x];
                // Diagonals only every other step: an octagon, closer to a circle than a square.
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        if ((ox != 0 && oy != 0) && step % 2 == 1) continue;
                        const int sx = x + ox, sy = y + oy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        best = std::max(best, a[static_cast<size_t>(sy) * w + sx]);
                    }
                next[static_cast<size_t>(y) * w + x] = best;
            }
        std::swap(a, next);
    }
    return a;
}

// A seal: the picture on a white die-cut edge; as a silhouette, the same outline in greys for a seal
// not earned yet.
void DrawSticker(Canvas& canvas, const Image& image, Point c, float box, bool silhouette) {
    const int edge = std::max(2, static_cast<int>(box * 0.045f));
    Canvas art(canvas.Width(), canvas.Height());
    DrawFitted(art, image, c, box - 2.0f * static_cast<float>(edge + 2), box - 2.0f * static_cast<float>(edge + 2));
    const int w = art.Width(), h = art.Height();
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = art.Pixels()[i * 4 + 3];
    const std::vector<float> inner = Grown(alpha, w, h, edge);
    const std::vector<float> outer = Grown(inner, w, h, 2);
    auto layer = [&](const std::vector<float>& mask, Rgba color) {
        std::vector<float> rgba(mask.size() * 4);
        for (size_t i = 0; i < mask.size(); ++i) {
            const float m = mask[i] * color.a;
            rgba[i * 4] = color.r * m, rgba[i * 4 + 1] = color.g * m, rgba[i * 4 + 2] = color.b * m, rgba[i * 4 + 3] = m;
        }
        canvas.DrawImage(rgba, w, h, 0, 0, static_cast<float>(w), static_cast<float>(h));
    };
    if (silhouette) {
        layer(outer, ParseColor("#b9bcc4"));
        layer(inner, ParseColor("#e4e6ea"));
        return;
    }
    layer(outer, ParseColor("#d5d7dc"));
    layer(inner, ParseColor("#ffffff"));
    canvas.DrawImage(art.Pixels(), w, h, 0, 0, static_cast<float>(w), static_cast<float>(h));
}

Rgba ColorOf(const Json& entry, const char* key, const char* fallback) {
    auto it = entry.find(key);
    return ParseColor(it == entry.end() ? std::string(fallback) : it->get<std::string>());
}

void DrawCoin(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float r) {
    const int value = entry.at("value").get<int>();
    const char* base = value == 1 ? "#d5d9df" : value == 5 ? "#dcb041" : value == 10 ? "#c27440" : value == 500 ? "#d4b25a" : "#c3c9d1";
    const Rgba coin = ColorOf(entry, "color", base);
    FillCircle(canvas, c, r, Darker(coin, 0.72f));
    FillCircle(canvas, c, r * 0.93f, coin);
    FillCircle(canvas, c, r * 0.80f, Darker(coin, 0.88f));
    FillCircle(canvas, c, r * 0.77f, Lighter(coin, 0.12f));
    DrawText(canvas, fonts, std::to_string(value), Darker(coin, 0.45f), c, r * 1.2f, r * 0.8f);
}

void DrawClock(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float r) {
    const int hour = entry.at("hour").get<int>();
    const int minute = entry.value("minute", 0);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) throw std::invalid_argument("clock time out of range");
    FillCircle(canvas, c, r, ParseColor("#4a4f5a"));
    FillCircle(canvas, c, r * 0.93f, ParseColor("#fffdf6"));
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 60; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 60 - pi / 2;
        const bool hourTick = i % 5 == 0;
        const float r0 = r * (hourTick ? 0.80f : 0.85f), r1 = r * 0.89f;
        FillLine(canvas, {c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)}, {c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)},
                 r * (hourTick ? 0.035f : 0.015f), ParseColor("#4a4f5a"));
    }
    for (int n = 1; n <= 12; ++n) {
        const float a = 2 * pi * static_cast<float>(n) / 12 - pi / 2;
        const Point p{c.x + r * 0.66f * std::cos(a), c.y + r * 0.66f * std::sin(a)};
        DrawText(canvas, fonts, std::to_string(n), ParseColor("#33363d"), p, r * 0.26f, r * 0.17f);
    }
    const float hourAngle = 2 * pi * (static_cast<float>(hour % 12) + static_cast<float>(minute) / 60) / 12 - pi / 2;
    const float minuteAngle = 2 * pi * static_cast<float>(minute) / 60 - pi / 2;
    FillLine(canvas, c, {c.x + r * 0.70f * std::cos(minuteAngle), c.y + r * 0.70f * std::sin(minuteAngle)}, r * 0.06f, ParseColor("#3b6fd4"));
    FillLine(canvas, c, {c.x + r * 0.46f * std::cos(hourAngle), c.y + r * 0.46f * std::sin(hourAngle)}, r * 0.09f, ParseColor("#e0524a"));
    FillCircle(canvas, c, r * 0.07f, ParseColor("#33363d"));
}

// A dial without numbers or hands (the clock widgets place those): a coloured rim, minute ticks close
// inside it. The widgets set the numerals 0.72 of the radius out, so the ticks keep to the outer
// seventh of the dial and never run into a numeral.
void DrawClockFace(Canvas& canvas, const Json& entry, Rgba rim, Point c, float r) {
    const float rimShare = entry.value("rim", 0.07f);
    FillCircle(canvas, c, r, Darker(rim, 0.8f));
    FillCircle(canvas, c, r * 0.97f, rim);
    FillCircle(canvas, c, r * (0.97f - rimShare), ColorOf(entry, "fill", "#fffdf6"));
    const float pi = std::numbers::pi_v<float>;
    const float outer = r * (0.955f - rimShare);
    for (int i = 0; i < 60; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 60 - pi / 2;
        const bool hourTick = i % 5 == 0;
        const float r0 = outer - r * (hourTick ? 0.04f : 0.025f);
        FillLine(canvas, {c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)}, {c.x + outer * std::cos(a), c.y + outer * std::sin(a)},
                 r * (hourTick ? 0.025f : 0.012f), ParseColor("#4a4f5a"));
    }
}

// One hand pointing to 12 from the picture's centre, so it turns about the dial's centre.
void DrawClockHand(Canvas& canvas, const Json& entry, Rgba color, Point c, float r) {
    const float length = entry.value("length", 0.7f), width = entry.value("handWidth", 0.06f);
    FillLine(canvas, {c.x, c.y + r * 0.12f}, {c.x, c.y - r * length}, r * width, color);
    if (entry.value("cap", false)) FillCircle(canvas, c, r * width * 1.3f, ParseColor("#33363d"));
}

void DrawBlock(Canvas& canvas, Rgba color, float left, float top, float side) {
    const float d = side * 0.28f, a = side - d;
    const Point f0{left, top + d}, f1{left + a, top + d}, f2{left + a, top + d + a}, f3{left, top + d + a};
    const Point t0{left + d, top}, t1{left + d + a, top}, s2{left + a + d, top + a};
    FillPolygon(canvas, {f0, f1, f2, f3}, color);
    FillPolygon(canvas, {f0, t0, t1, f1}, Lighter(color, 0.35f));
    FillPolygon(canvas, {f1, t1, s2, f2}, Darker(color, 0.75f));
    const Rgba edge = Darker(color, 0.5f);
    const float w = side * 0.025f;
    for (auto [p, q] : {std::pair{f0, f1}, {f1, f2}, {f2, f3}, {f3, f0}, {f0, t0}, {t0, t1}, {t1, f1}, {t1, s2}, {s2, f2}}) FillLine(canvas, p, q, w, edge);
}

// A toy block in the block-count heaps' oblique view, filling its canvas: one step along a floor column
// is (1.0625, -0.3125) units, one step in depth (-0.625, -0.5625), one layer (0, 1.125); the top and the
// two near faces show, each a shade of the colour.
void DrawObliqueBlock(Canvas& canvas, Rgba color) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const float sx = w / 1.75f, sy = h / 2.0f, inset = 0.96f;
    const auto at = [&](float i, float j, float k) {
        const float x = 1.0625f * i - 0.625f * j - 0.21875f, y = -0.3125f * i - 0.5625f * j + 1.125f * k - 0.125f;
        return Point{w / 2 + x * sx * inset, h / 2 - y * sy * inset};
    };
    const Point b00 = at(0, 1, 0), b10 = at(1, 1, 0), r00 = at(1, 0, 0);
    const Point t00 = at(0, 0, 1), t10 = at(1, 0, 1), t11 = at(1, 1, 1), t01 = at(0, 1, 1);
    FillPolygon(canvas, {t00, t10, t11, t01}, Lighter(color, 0.35f));
    FillPolygon(canvas, {b00, b10, t11, t01}, color);
    FillPolygon(canvas, {b10, r00, t10, t11}, Darker(color, 0.78f));
    const Rgba edge = Darker(color, 0.55f);
    const float line = std::min(w, h) * 0.02f;
    for (auto [p, q] : {std::pair{t00, t10}, {t10, t11}, {t11, t01}, {t01, t00}, {b00, b10}, {b10, r00}, {b00, t01}, {b10, t11}, {r00, t10}})
        FillLine(canvas, p, q, line, edge);
}

void FillEllipse(Canvas& canvas, Point c, float rx, float ry, float angle, Rgba color) {
    const float cs = std::cos(angle), sn = std::sin(angle), r = std::max(rx, ry);
    const float box[4] = {c.x - r, c.y - r, c.x + r, c.y + r};
    canvas.Fill(
        [&](float x, float y) {
            const float u = ((x - c.x) * cs + (y - c.y) * sn) / rx, v = (-(x - c.x) * sn + (y - c.y) * cs) / ry;
            return u * u + v * v <= 1;
        },
        color, box);
}

// Four clear wings on a long body, seen from above.
void DrawDragonfly(Canvas& canvas, Rgba body, Point c, float half) {
    const float pi = std::numbers::pi_v<float>;
    const Rgba wingEdge = ParseColor("#7fa9d9"), wing = ParseColor("#e3f1ffe6");
    const Point top{c.x, c.y - half * 0.42f};
    for (int side : {-1, 1}) {
        const float sx = static_cast<float>(side);
        for (auto [dy, tilt, len] : {std::tuple{-0.30f, -0.12f, 0.50f}, std::tuple{-0.08f, 0.16f, 0.46f}}) {
            const Point wc{c.x + sx * half * (len + 0.02f), c.y + half * dy};
            const float a = sx * tilt * pi;
            FillEllipse(canvas, wc, half * len + 3, half * 0.14f + 3, a, wingEdge);
            FillEllipse(canvas, wc, half * len, half * 0.14f, a, wing);
        }
    }
    FillLine(canvas, top, {c.x, c.y + half * 0.95f}, half * 0.13f, Darker(body, 0.7f));
    FillLine(canvas, top, {c.x, c.y + half * 0.93f}, half * 0.09f, body);
    for (int k = 1; k <= 5; ++k) {
        const float y = c.y + half * (0.1f + 0.15f * static_cast<float>(k));
        FillLine(canvas, {c.x - half * 0.045f, y}, {c.x + half * 0.045f, y}, half * 0.02f, Darker(body, 0.6f));
    }
    FillCircle(canvas, {c.x, c.y - half * 0.45f}, half * 0.13f, Darker(body, 0.8f));
    for (int side : {-1, 1}) FillCircle(canvas, {c.x + static_cast<float>(side) * half * 0.09f, c.y - half * 0.55f}, half * 0.08f, ParseColor("#2c4a7a"));
}

// A level: a pill in the level's colour with a white star and the level's number.
void DrawLevel(Canvas& canvas, const Fonts& fonts, const Json& entry, const Area& a) {
    const Rgba color = ColorOf(entry, "color", "#66bb6a");
    const Point c = a.Centre();
    const float hw = a.width / 2, hh = a.height / 2, line = std::max(2.0f, a.height * 0.07f);
    FillRoundedRect(canvas, {c.x, c.y + line * 0.6f}, hw, hh - line * 0.6f, hh - line * 0.6f, Darker(color, 0.72f));
    FillRoundedRect(canvas, {c.x, c.y - line * 0.3f}, hw - line * 0.4f, hh - line * 1.1f, hh - line * 1.1f, color);
    // A soft shine on the upper half.
    FillRoundedRect(canvas, {c.x, c.y - hh * 0.42f}, hw - hh * 0.5f, hh * 0.2f, hh * 0.2f, Rgba{1, 1, 1, 0.28f});
    const float starR = hh * 0.62f;
    const Point sc{a.left + hh * 1.02f, c.y};
    FillPolygon(canvas, StarPoints(sc, starR, starR * 0.45f, 5), ParseColor("#ffffff"));
    FillPolygon(canvas, StarPoints(sc, starR * 0.62f, starR * 0.28f, 5), ParseColor("#ffe066"));
    const float textLeft = a.left + hh * 1.9f, textRight = a.left + a.width - hh * 0.45f;
    DrawOutlinedText(canvas, fonts, entry.at("label").get<std::string>(), ParseColor("#ffffff"), Darker(color, 0.6f), std::max(1.0f, a.height * 0.04f),
                     {(textLeft + textRight) / 2, c.y}, textRight - textLeft, a.height * 0.78f);
}

Rgba MetalOf(const Json& entry) {
    const std::string metal = entry.value("metal", std::string("gold"));
    if (metal == "gold") return ParseColor("#f2be2c");
    if (metal == "silver") return ParseColor("#c4ccd6");
    if (metal == "bronze") return ParseColor("#d08a4e");
    throw std::invalid_argument("unknown metal '" + metal + "'");
}

// A medal: a disc of gold, silver or bronze with a star and the level, hung on a ribbon in the
// colour of the work's type.
void DrawMedal(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float half) {
    const Rgba metal = MetalOf(entry);
    const Rgba ribbon = ColorOf(entry, "color", "#ff8f85");
    const float top = c.y - half;
    const Point disc{c.x, c.y + half * 0.26f};
    const float r = half * 0.70f;
    for (int side : {-1, 1}) {
        const float sx = static_cast<float>(side);
        const std::vector<Point> strip{{c.x + sx * half * 0.62f, top}, {c.x + sx * half * 0.18f, top}, {c.x - sx * half * 0.14f, disc.y}, {c.x + sx * half * 0.30f, disc.y}};
        FillPolygon(canvas, strip, side < 0 ? ribbon : Darker(ribbon, 0.86f));
        const std::vector<Point> stripe{{c.x + sx * half * 0.45f, top}, {c.x + sx * half * 0.35f, top}, {c.x + sx * half * 0.03f, disc.y}, {c.x + sx * half * 0.13f, disc.y}};
        FillPolygon(canvas, stripe, Lighter(ribbon, 0.55f));
    }
    FillCircle(canvas, disc, r, Darker(metal, 0.66f));
    FillCircle(canvas, disc, r * 0.94f, metal);
    FillCircle(canvas, disc, r * 0.78f, Darker(metal, 0.86f));
    FillCircle(canvas, disc, r * 0.74f, Lighter(metal, 0.22f));
    const auto star = StarPoints({disc.x, disc.y + r * 0.03f}, r * 0.62f, r * 0.29f, 5);
    FillPolygon(canvas, star, Darker(metal, 0.80f));
    FillPolygon(canvas, Scaled(star, {disc.x, disc.y + r * 0.03f}, 0.86f), Lighter(metal, 0.45f));
    FillEllipse(canvas, {disc.x - r * 0.36f, disc.y - r * 0.42f}, r * 0.22f, r * 0.09f, -0.6f, Rgba{1, 1, 1, 0.55f});
    if (auto it = entry.find("label"); it != entry.end())
        DrawOutlinedText(canvas, fonts, it->get<std::string>(), ParseColor("#ffffff"), Darker(metal, 0.5f), std::max(1.0f, r * 0.06f),
                         {disc.x, disc.y + r * 0.06f}, r * 0.5f, r * 0.46f);
}

// A banner with notched ends and a short text: the "new" and "changed" marks of a work.
void DrawBadge(Canvas& canvas, const Fonts& fonts, const Json& entry, const Area& a) {
    const Rgba color = ColorOf(entry, "color", "#ff8f85");
    const Point c = a.Centre();
    const float hh = a.height * 0.36f, tail = a.height * 0.42f, notch = tail * 0.45f;
    // The tails sit lower and behind, as a folded ribbon.
    for (int side : {-1, 1}) {
        const float sx = static_cast<float>(side);
        const float outer = c.x + sx * (a.width / 2), inner = c.x + sx * (a.width / 2 - tail * 1.5f);
        const float ty = c.y + a.height * 0.10f;
        FillPolygon(canvas, {{inner, ty - hh}, {outer, ty - hh}, {outer - sx * notch, ty}, {outer, ty + hh}, {inner, ty + hh}}, Darker(color, 0.72f));
    }
    const float hw = a.width / 2 - tail;
    FillRoundedRect(canvas, {c.x, c.y + a.height * 0.04f}, hw, hh, hh * 0.35f, Darker(color, 0.8f));
    FillRoundedRect(canvas, {c.x, c.y - a.height * 0.02f}, hw, hh, hh * 0.35f, color);
    FillRoundedRect(canvas, {c.x, c.y - hh * 0.62f}, hw - hh * 0.3f, hh * 0.18f, hh * 0.18f, Rgba{1, 1, 1, 0.3f});
    DrawOutlinedText(canvas, fonts, entry.at("label").get<std::string>(), ParseColor("#ffffff"), Darker(color, 0.55f), std::max(1.0f, a.height * 0.035f),
                     {c.x, c.y - a.height * 0.02f}, hw * 1.8f, hh * 1.45f);
}

// The frame of a work's card: a rounded border in the type's colour, a tinted header for the level
// and medal, and a white window where the thumbnail sits.
void DrawWorkFrame(const Json& entry, Canvas& canvas, const Area& a) {
    const Rgba color = ColorOf(entry, "color", "#ff8f85");
    const Point c = a.Centre();
    const float line = a.width * 0.035f, r = a.width * 0.09f;
    FillRoundedRect(canvas, c, a.width / 2, a.height / 2, r, Darker(color, 0.85f));
    FillRoundedRect(canvas, c, a.width / 2 - line, a.height / 2 - line, r - line, Lighter(color, 0.72f));
    const Point window{c.x, a.top + a.height * 0.543f};
    FillRoundedRect(canvas, window, a.width * 0.435f + line * 0.5f, a.height * 0.372f + line * 0.5f, r * 0.7f, Lighter(color, 0.35f));
    FillRoundedRect(canvas, window, a.width * 0.435f, a.height * 0.372f, r * 0.6f, ParseColor("#ffffff"));
}

// A plain rounded panel: a border in `color` around `fill` (clear for a ring). A speech bubble gives its
// rounded body as `body` (left, top, right, bottom, fractions of the drawing area) and a `tail`: three
// points in those fractions, the two of its base inside the body, then its tip; the tail has the same
// border, so body and tail read as one outline.
void DrawPanel(const Json& entry, Canvas& canvas, const Area& a) {
    const Rgba color = ColorOf(entry, "color", "#ff8f85");
    Area body = a;
    if (auto it = entry.find("body"); it != entry.end()) {
        const float l = it->at(0).get<float>(), t = it->at(1).get<float>(), r = it->at(2).get<float>(), b = it->at(3).get<float>();
        body = {a.left + l * a.width, a.top + t * a.height, (r - l) * a.width, (b - t) * a.height};
    }
    const Point c = body.Centre();
    const float line = std::min(body.width, body.height) * entry.value("line", 0.04f), r = std::min(body.width, body.height) * 0.12f;
    std::vector<Point> tail, tailInside;
    if (auto it = entry.find("tail"); it != entry.end()) {
        for (const auto& p : *it) tail.push_back({a.left + p.at(0).get<float>() * a.width, a.top + p.at(1).get<float>() * a.height});
        if (tail.size() != 3) throw std::invalid_argument("a tail is three points");
        // Inset by the border on every side: the triangle drawn smaller about its incentre.
        const float sa = std::hypot(tail[1].x - tail[2].x, tail[1].y - tail[2].y), sb = std::hypot(tail[0].x - tail[2].x, tail[0].y - tail[2].y),
                    sc = std::hypot(tail[0].x - tail[1].x, tail[0].y - tail[1].y), sum = sa + sb + sc;
        const Point in{(sa * tail[0].x + sb * tail[1].x + sc * tail[2].x) / sum, (sa * tail[0].y + sb * tail[1].y + sc * tail[2].y) / sum};
        const float twiceArea = std::abs((tail[1].x - tail[0].x) * (tail[2].y - tail[0].y) - (tail[2].x - tail[0].x) * (tail[1].y - tail[0].y));
        const float inradius = twiceArea / sum;
        if (inradius > line) tailInside = Scaled(tail, in, (inradius - line) / inradius);
    }
    // The border alone, so a clear fill leaves a real hole.
    const auto outsideBody = RoundedRect(c, body.width / 2, body.height / 2, r);
    const auto insideBody = RoundedRect(c, body.width / 2 - line, body.height / 2 - line, std::max(1.0f, r - line));
    const auto outside = [&](float x, float y) { return outsideBody(x, y) || (!tail.empty() && InPolygon(tail, x, y)); };
    const auto inside = [&](float x, float y) { return insideBody(x, y) || (!tailInside.empty() && InPolygon(tailInside, x, y)); };
    const float box[4] = {a.left, a.top, a.left + a.width, a.top + a.height};
    canvas.Fill([&](float x, float y) { return outside(x, y) && !inside(x, y); }, color, box);
    const Rgba fill = ColorOf(entry, "fill", "#00000000");
    if (fill.a > 0) canvas.Fill(inside, fill, box);
}

// Three dumplings on a skewer, corner to corner, both ends of the skewer round (the emoji font's own
// dango is cut flat at its skewer's tip).
void DrawDango(Canvas& canvas, Point c, float half) {
    const float d = 0.7071f;
    auto along = [&](float t) { return Point{c.x + t * half * d, c.y + t * half * d}; };
    FillLine(canvas, along(-1.28f), along(1.28f), half * 0.13f, ParseColor("#e8b865"));
    const char* colours[] = {"#f4a3b4", "#f7ead2", "#93b84c"};
    for (int k = 0; k < 3; ++k) {
        const Point p = along(-0.62f + 0.62f * static_cast<float>(k));
        const Rgba colour = ParseColor(colours[k]);
        FillCircle(canvas, p, half * 0.36f, Darker(colour, 0.9f));
        FillCircle(canvas, p, half * 0.33f, colour);
        FillCircle(canvas, {p.x - half * 0.12f, p.y - half * 0.1f}, half * 0.07f, Rgba{1, 1, 1, 0.85f});
    }
}

// A worksheet: a sheet with a folded corner, a header in the type's colour and the type's mark.
void DrawWorkSheet(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float half) {
    const Rgba color = ColorOf(entry, "color", "#ff8f85");
    const float w = half * 1.5f, h = half * 1.9f, left = c.x - w / 2, top = c.y - h / 2, fold = w * 0.24f;
    const std::vector<Point> sheet{{left, top}, {left + w - fold, top}, {left + w, top + fold}, {left + w, top + h}, {left, top + h}};
    FillPolygon(canvas, sheet, Darker(color, 0.8f));
    const float line = half * 0.05f;
    FillPolygon(canvas, Scaled(sheet, {c.x, c.y}, 1 - 2 * line / w), ParseColor("#ffffff"));
    FillPolygon(canvas, {{left + w - fold, top}, {left + w, top + fold}, {left + w - fold, top + fold}}, Lighter(color, 0.45f));
    FillRoundedRect(canvas, {c.x - fold * 0.45f, top + h * 0.16f}, w * 0.30f, h * 0.065f, h * 0.03f, color);
    for (int k = 0; k < 3; ++k) {
        const float y = top + h * (0.74f + 0.09f * static_cast<float>(k));
        FillLine(canvas, {left + w * 0.16f, y}, {left + w * 0.84f, y}, half * 0.035f, Lighter(color, 0.5f));
    }
    DrawText(canvas, fonts, entry.at("label").get<std::string>(), color, {c.x, top + h * 0.46f}, w * 0.76f, h * 0.30f);
}

// A folder in the type's colour with its tab, the type's mark on the front.
void DrawFolder(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float half) {
    const Rgba color = ColorOf(entry, "color", "#ff8f85");
    const float w = half * 1.96f, h = half * 1.5f, left = c.x - w / 2, top = c.y - h / 2 + half * 0.04f;
    FillRoundedRect(canvas, {left + w * 0.22f, top + h * 0.02f}, w * 0.2f, h * 0.1f, h * 0.06f, Darker(color, 0.78f));
    FillRoundedRect(canvas, {c.x, top + h * 0.55f}, w / 2, h * 0.45f, h * 0.08f, Darker(color, 0.78f));
    FillRoundedRect(canvas, {c.x + w * 0.03f, top + h * 0.40f}, w * 0.40f, h * 0.22f, h * 0.04f, ParseColor("#ffffff"));
    FillRoundedRect(canvas, {c.x, top + h * 0.62f}, w / 2, h * 0.38f, h * 0.08f, color);
    FillRoundedRect(canvas, {c.x, top + h * 0.31f}, w / 2 - h * 0.1f, h * 0.03f, h * 0.03f, Rgba{1, 1, 1, 0.35f});
    DrawOutlinedText(canvas, fonts, entry.at("label").get<std::string>(), ParseColor("#ffffff"), Darker(color, 0.6f), std::max(1.0f, half * 0.03f),
                     {c.x, top + h * 0.64f}, w * 0.7f, h * 0.34f);
}

// A child's avatar: an animal face on a pastel disc; with "ring", the larger title-screen form on a
// white edge and a coloured ring.
void DrawAvatar(Canvas& canvas, const Fonts& fonts, const Json& entry, Point c, float half) {
    const Rgba ground = ColorOf(entry, "color", "#ffe0b2");
    float r = half;
    if (auto it = entry.find("ring"); it != entry.end()) {
        const Rgba ring = ParseColor(it->get<std::string>());
        FillCircle(canvas, c, r, Darker(ring, 0.85f));
        FillCircle(canvas, c, r * 0.95f, ring);
        r *= 0.86f;
    }
    FillCircle(canvas, c, r, ParseColor("#ffffff"));
    FillCircle(canvas, c, r * 0.92f, ground);
    FillEllipse(canvas, {c.x, c.y - r * 0.52f}, r * 0.55f, r * 0.2f, 0, Rgba{1, 1, 1, 0.35f});
    DrawFitted(canvas, fonts.Emoji(entry.at("face").get<std::string>()), {c.x, c.y + r * 0.04f}, r * 1.3f, r * 1.3f);
}

// A paint blot: a round splash with droplets, for the colour works.
void DrawBlot(Canvas& canvas, Rgba color, Point c, float half) {
    const float pi = std::numbers::pi_v<float>;
    FillCircle(canvas, c, half * 0.66f, color);
    // Fixed droplets: the same blot for every colour.
    const float drops[][3] = {{0.15f, 0.80f, 0.16f}, {0.9f, 0.74f, 0.20f}, {1.7f, 0.84f, 0.12f}, {2.6f, 0.72f, 0.22f}, {3.5f, 0.86f, 0.13f}, {4.3f, 0.75f, 0.19f}, {5.3f, 0.82f, 0.15f}};
    for (const auto& d : drops) {
        const float a = d[0], r = half * d[1];
        FillLine(canvas, c, {c.x + r * 0.8f * std::cos(a), c.y + r * 0.8f * std::sin(a)}, half * d[2] * 1.2f, color);
        FillCircle(canvas, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, half * d[2], color);
    }
    FillEllipse(canvas, {c.x - half * 0.25f, c.y - half * 0.28f}, half * 0.22f, half * 0.1f, -pi / 5, Rgba{1, 1, 1, 0.35f});
}

// A heart from its implicit curve, edged like the other shapes.
void DrawHeart(Canvas& canvas, Rgba color, Rgba edge, Point c, float half, float line) {
    auto heart = [=](float k) {
        return [=](float x, float y) {
            const float u = (x - c.x) / (half * k * 0.85f), v = -(y - c.y) / (half * k * 0.85f) + 0.12f;
            const float q = u * u + v * v - 1;
            return q * q * q - u * u * v * v * v <= 0;
        };
    };
    canvas.Fill(heart(1.0f), edge);
    canvas.Fill(heart(1 - line / half), color);
}

// Inside a star whose tips and dents are rounded by r: the star drawn r smaller, grown by r all round.
auto RoundedStar(Point c, float outer, float inner, float r) {
    const std::vector<Point> star = StarPoints(c, outer - r, inner - r * 0.4f, 5);
    return [=](float x, float y) {
        if (InPolygon(star, x, y)) return true;
        for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++)
            if (SegmentDistance(star[j], star[i], x, y) <= r) return true;
        return false;
    };
}

// Inside the heart of DrawHeart, scaled by k.
auto HeartShape(Point c, float half, float k) {
    return [=](float x, float y) {
        const float u = (x - c.x) / (half * k * 0.85f), v = -(y - c.y) / (half * k * 0.85f) + 0.12f;
        const float q = u * u + v * v - 1;
        return q * q * q - u * u * v * v * v <= 0;
    };
}

// Sprinkles on a cookie's icing: fixed places in shares of half, the same on every cookie.
void DrawSprinkles(Canvas& canvas, Point c, float half, const std::function<bool(float, float)>& on) {
    const float places[][2] = {{-0.28f, -0.18f}, {0.22f, -0.26f}, {0.02f, 0.08f}, {-0.2f, 0.3f}, {0.3f, 0.2f}, {-0.05f, -0.42f}, {0.1f, 0.42f}};
    const char* colours[] = {"#e94f64", "#4fa3e0", "#f7c531", "#6cbf4a", "#b06fd0", "#f28a3c", "#4fc3b0"};
    for (size_t k = 0; k < std::size(places); ++k) {
        const Point p{c.x + places[k][0] * half, c.y + places[k][1] * half};
        if (on(p.x, p.y)) FillCircle(canvas, p, half * 0.055f, ParseColor(colours[k]));
    }
}

// A moulded or cut thing's outline by the entry's "form": a star with tips rounded by `round` of half (its
// centre a little low, as the plain star's), or the plain heart; each scaled by k about its centre.
struct Form {
    bool heart;
    Point centre;
    std::function<std::function<bool(float, float)>(float)> inside;
};
Form FormOf(const Json& entry, Point c, float half, float round) {
    const std::string form = entry.value("form", std::string("star"));
    if (form != "star" && form != "heart") throw std::invalid_argument(entry.at("shape").get<std::string>() + " form must be \"star\" or \"heart\"");
    if (form == "heart") return {true, c, [=](float k) -> std::function<bool(float, float)> { return HeartShape(c, half, k); }};
    const Point sc{c.x, c.y + half * 0.06f};
    return {false, sc, [=](float k) -> std::function<bool(float, float)> { return RoundedStar(sc, half * 1.02f * k, half * 0.5f * k, half * round * k); }};
}

// A cookie cut as a star or a heart: baked rim, pink icing, sprinkles.
void DrawCookie(Canvas& canvas, const Json& entry, Point c, float half) {
    const Rgba dough = ColorOf(entry, "color", "#e2a75e"), icing = ColorOf(entry, "icing", "#f9c6d6");
    const Form form = FormOf(entry, c, half, 0.13f);
    canvas.Fill(form.inside(1.0f), Darker(dough, 0.72f));
    canvas.Fill(form.inside(0.93f), dough);
    const auto top = form.inside(0.74f), raised = form.inside(0.68f);
    canvas.Fill(top, icing);
    canvas.Fill([&](float x, float y) { return top(x, y) && !raised(x, y + half * 0.03f); }, Lighter(icing, 0.45f));
    DrawSprinkles(canvas, form.heart ? Point{c.x, c.y - half * 0.05f} : form.centre, form.heart ? half * 1.1f : half, form.inside(0.66f));
}

// A chocolate moulded as a star or a heart: a dark rim, a raised top a shade lighter, a gleam.
void DrawChocolate(Canvas& canvas, const Json& entry, Point c, float half) {
    const float pi = std::numbers::pi_v<float>;
    const Rgba color = ColorOf(entry, "color", "#7a4a2e");
    const Form form = FormOf(entry, c, half, 0.1f);
    canvas.Fill(form.inside(1.0f), Darker(color, 0.7f));
    canvas.Fill(form.inside(0.94f), color);
    canvas.Fill(form.inside(0.72f), Lighter(color, 0.16f));
    FillEllipse(canvas, {c.x - half * 0.2f, c.y - half * 0.22f}, half * 0.16f, half * 0.05f, -pi / 4, Rgba{1, 1, 1, 0.35f});
}

// Sky over ground in a rounded frame of the ground's darker colour: the horizon at `horizonShare` of the
// height, rolling by `waveShare` of the height (0: a flat floor).
void DrawBackdrop(Canvas& canvas, const Area& a, Rgba sky, Rgba ground, float cornerShare, float horizonShare, float waveShare) {
    const Point c = a.Centre();
    const float r = std::min(a.width, a.height) * cornerShare, line = std::min(a.width, a.height) * 0.03f;
    FillRoundedRect(canvas, c, a.width / 2, a.height / 2, r, Darker(ground, 0.8f));
    FillRoundedRect(canvas, c, a.width / 2 - line, a.height / 2 - line, r - line, sky);
    const float horizon = a.top + a.height * horizonShare, wave = a.height * waveShare;
    const auto inside = RoundedRect(c, a.width / 2 - line, a.height / 2 - line, r - line);
    canvas.Fill([&](float x, float y) { return y >= horizon - wave * std::sin((x - a.left) / a.width * 6.2831f) && inside(x, y); }, ground);
}

// A small view of a work's background: sky over ground with one thing of the place.
void DrawScene(Canvas& canvas, const Fonts& fonts, const Json& entry, const Area& a) {
    DrawBackdrop(canvas, a, ColorOf(entry, "sky", "#bfe6ff"), ColorOf(entry, "ground", "#9ccc65"), 0.1f, 0.68f, 0.04f);
    DrawFitted(canvas, fonts.Emoji(entry.at("face").get<std::string>()), {a.Centre().x, a.top + a.height * 0.45f}, a.width * 0.5f, a.height * 0.5f);
}

// Pencils of `length` (a share of the area along "direction" "right" or "up"), `count` of them side by
// side across the other axis, so lengths can be compared and tens counted.
void DrawPencils(Canvas& canvas, const Json& entry, const Area& a) {
    const bool up = entry.value("direction", std::string("right")) == "up";
    if (!up && entry.value("direction", std::string("right")) != "right") throw std::invalid_argument("pencil direction must be \"right\" or \"up\"");
    const int count = entry.value("count", 1);
    const float length = entry.value("length", 1.0f);
    if (count < 1 || count > 20 || !(length > 0.1f && length <= 1.0f)) throw std::invalid_argument("pencil count 1..20 and length 0.1..1");
    const Rgba body = ColorOf(entry, "color", "#f5b431");
    const float along = up ? a.height : a.width, across = up ? a.width : a.height;
    const float slot = across / static_cast<float>(count);
    const float thick = std::min(slot * 0.72f, along * 0.17f), len = along * length;
    for (int i = 0; i < count; ++i) {
        const float mid = slot * (static_cast<float>(i) + 0.5f);
        // Pencil space: t along the pencil from the eraser (0) to the tip (len), s across it.
        auto toXY = [&](float t, float s) {
            const float start = (along - len) / 2;
            return up ? Point{a.left + mid + s, a.top + a.height - start - t} : Point{a.left + start + t, a.top + mid + s};
        };
        auto band = [&](float t0, float t1, float s0, float s1, Rgba color) {
            FillPolygon(canvas, {toXY(t0, s0), toXY(t1, s0), toXY(t1, s1), toXY(t0, s1)}, color);
        };
        const float h = thick / 2, cone = thick * 1.3f, eraser = thick * 0.75f, ferrule = thick * 0.45f;
        band(0, eraser, -h, h, ParseColor("#f48fb1"));
        band(eraser, eraser + ferrule, -h, h, ParseColor("#b8bec7"));
        band(eraser + ferrule, len - cone, -h, -h / 3, Lighter(body, 0.25f));
        band(eraser + ferrule, len - cone, -h / 3, h / 3, body);
        band(eraser + ferrule, len - cone, h / 3, h, Darker(body, 0.8f));
        FillPolygon(canvas, {toXY(len - cone, -h), toXY(len, 0), toXY(len - cone, h)}, ParseColor("#f1d3a5"));
        FillPolygon(canvas, {toXY(len - cone * 0.35f, -h * 0.35f), toXY(len, 0), toXY(len - cone * 0.35f, h * 0.35f)}, ParseColor("#3a3f4b"));
    }
}

// Unit space of a patterned object: u and v in -1..1 about the picture's centre, v down.
using UnitShape = std::function<bool(float u, float v)>;

bool InEllipse(float u, float v, float cu, float cv, float ru, float rv) {
    const float du = (u - cu) / ru, dv = (v - cv) / rv;
    return du * du + dv * dv <= 1;
}

bool InRoundedBox(float u, float v, float u0, float v0, float u1, float v1, float r) {
    return RoundedRect({(u0 + u1) / 2, (v0 + v1) / 2}, (u1 - u0) / 2, (v1 - v0) / 2, r)(u, v);
}

bool InRing(float u, float v, float cu, float cv, float r, float width) {
    return std::abs(std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv)) - r) <= width / 2;
}

// The object a pattern is printed on (its cloth) and the plain parts beside it (handles, strings), which
// keep the object's darker colour whatever the pattern.
struct PatternedObject {
    UnitShape cloth;
    UnitShape plain;
};

PatternedObject PatternedObjectOf(const std::string& kind) {
    if (kind == "shirt") {
        static const std::vector<Point> shirt{{-0.25f, -0.85f}, {-0.62f, -0.74f}, {-1.0f, -0.32f}, {-0.76f, -0.06f}, {-0.56f, -0.24f},
                                              {-0.56f, 0.86f},  {0.56f, 0.86f},   {0.56f, -0.24f}, {0.76f, -0.06f},  {1.0f, -0.32f},
                                              {0.62f, -0.74f},  {0.25f, -0.85f},  {0.14f, -0.72f}, {0.0f, -0.68f},   {-0.14f, -0.72f}};
        return {[](float u, float v) { return InPolygon(shirt, u, v); }, nullptr};
    }
    if (kind == "umbrella") {
        return {[](float u, float v) {
                    if (v > -0.05f || u * u + (v + 0.05f) * (v + 0.05f) > 0.95f * 0.95f) return false;
                    // Scallops bitten out between the ribs.
                    for (float sx : {-0.71f, -0.24f, 0.24f, 0.71f})
                        if ((u - sx) * (u - sx) + (v - 0.07f) * (v - 0.07f) < 0.24f * 0.24f) return false;
                    return true;
                },
                [](float u, float v) {
                    const bool shaft = std::abs(u) <= 0.04f && v >= -0.05f && v <= 0.78f;
                    const bool crook = v >= 0.78f && InRing(u, v, -0.15f, 0.78f, 0.15f, 0.08f);
                    return shaft || crook || InEllipse(u, v, 0, -0.97f, 0.03f, 0.03f);
                }};
    }
    if (kind == "cup") {
        return {[](float u, float v) { return InRoundedBox(u, v, -0.7f, -0.6f, 0.4f, 0.8f, 0.22f); },
                [](float u, float v) { return u > 0.35f && InRing(u, v, 0.42f, 0.08f, 0.34f, 0.14f); }};
    }
    if (kind == "hat") {
        return {[](float u, float v) { return (v <= 0.3f && InEllipse(u, v, 0, 0.3f, 0.6f, 0.85f)) || InEllipse(u, v, 0, 0.35f, 0.98f, 0.22f); },
                nullptr};
    }
    if (kind == "bag") {
        static const std::vector<Point> bag{{-0.72f, -0.3f}, {0.72f, -0.3f}, {0.88f, 0.85f}, {-0.88f, 0.85f}};
        return {[](float u, float v) { return InPolygon(bag, u, v); },
                [](float u, float v) { return v <= -0.28f && InRing(u, v, 0, -0.3f, 0.42f, 0.12f); }};
    }
    if (kind == "sock") {
        static const std::vector<Point> leg{{-0.55f, -0.62f}, {0.15f, -0.62f}, {0.15f, 0.25f}, {-0.55f, 0.55f}};
        return {[](float u, float v) {
                    return InPolygon(leg, u, v) || InRoundedBox(u, v, -0.62f, 0.2f, 0.85f, 0.9f, 0.35f);
                },
                [](float u, float v) { return InRoundedBox(u, v, -0.62f, -0.95f, 0.22f, -0.6f, 0.08f); }};
    }
    if (kind == "mitten") {
        return {[](float u, float v) {
                    return InRoundedBox(u, v, -0.45f, -0.85f, 0.6f, 0.6f, 0.5f) || InEllipse(u, v, -0.55f, 0.05f, 0.22f, 0.36f);
                },
                [](float u, float v) { return InRoundedBox(u, v, -0.5f, 0.55f, 0.65f, 0.92f, 0.08f); }};
    }
    if (kind == "skirt") {
        static const std::vector<Point> skirt{{-0.48f, -0.5f}, {0.48f, -0.5f}, {0.95f, 0.8f}, {-0.95f, 0.8f}};
        return {[](float u, float v) { return InPolygon(skirt, u, v); },
                [](float u, float v) { return InRoundedBox(u, v, -0.52f, -0.8f, 0.52f, -0.48f, 0.08f); }};
    }
    if (kind == "cushion") {
        return {[](float u, float v) { return InRoundedBox(u, v, -0.78f, -0.7f, 0.78f, 0.7f, 0.3f); },
                [](float u, float v) {
                    for (float cu : {-0.78f, 0.78f})
                        for (float cv : {-0.7f, 0.7f})
                            if (InEllipse(u, v, cu, cv, 0.13f, 0.13f)) return true;
                    return false;
                }};
    }
    if (kind == "kite") {
        static const std::vector<Point> kite{{0.0f, -0.98f}, {0.78f, -0.28f}, {0.0f, 0.58f}, {-0.78f, -0.28f}};
        return {[](float u, float v) { return InPolygon(kite, u, v); },
                [](float u, float v) {
                    const bool tail = v >= 0.52f && v <= 0.98f && std::abs(u - 0.18f * std::sin((v - 0.5f) * 9.0f)) <= 0.035f;
                    return tail || InEllipse(u, v, 0.16f, 0.72f, 0.12f, 0.06f) || InEllipse(u, v, -0.1f, 0.9f, 0.12f, 0.06f);
                }};
    }
    if (kind == "ball") {
        return {[](float u, float v) { return InEllipse(u, v, 0, 0, 0.86f, 0.86f); }, nullptr};
    }
    if (kind == "scarf") {
        return {[](float u, float v) {
                    return InRoundedBox(u, v, -0.92f, -0.62f, 0.92f, -0.1f, 0.26f) || InRoundedBox(u, v, 0.1f, -0.3f, 0.55f, 0.72f, 0.06f);
                },
                [](float u, float v) {
                    if (v < 0.72f || v > 0.95f || u < 0.12f || u > 0.53f) return false;
                    return std::fmod(u - 0.12f, 0.1f) < 0.05f;
                }};
    }
    throw std::invalid_argument("unknown patterned object '" + kind + "'");
}

bool IsPatternedObject(const std::string& kind) {
    static const std::vector<std::string> kinds{"shirt", "umbrella", "cup", "hat", "bag", "sock", "mitten", "skirt", "cushion", "kite", "ball", "scarf"};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A patterned object in `color` with a pattern in `patternColor`: "stripe" (upright lines), "border"
// (level lines), "dot", "star" or "none", for telling patterns apart.
void DrawPatterned(Canvas& canvas, const Json& entry, const std::string& kind, Point c, float half) {
    const std::string pattern = entry.value("pattern", std::string("none"));
    static const std::vector<Point> star = StarPoints({0, 0}, 0.13f, 0.06f, 5);
    std::function<bool(float, float)> mark;
    if (pattern == "stripe") {
        mark = [](float u, float) { return std::fmod(u + 3.0f, 0.32f) < 0.14f; };
    } else if (pattern == "border") {
        mark = [](float, float v) { return std::fmod(v + 3.0f, 0.32f) < 0.14f; };
    } else if (pattern == "dot" || pattern == "star") {
        const bool dots = pattern == "dot";
        const float step = dots ? 0.36f : 0.46f;
        mark = [=](float u, float v) {
            // Every other row shifted by half a step, as printed cloth is.
            const float row = std::floor((v + 3.0f) / step);
            const float shift = std::fmod(row, 2.0f) * step / 2;
            const float du = std::fmod(u + 3.0f + shift, step) - step / 2, dv = std::fmod(v + 3.0f, step) - step / 2;
            return dots ? du * du + dv * dv <= 0.1f * 0.1f : InPolygon(star, du, dv);
        };
    } else if (pattern != "none") {
        throw std::invalid_argument("unknown pattern '" + pattern + "'");
    }
    const PatternedObject object = PatternedObjectOf(kind);
    const Rgba color = ColorOf(entry, "color", "#42a5f5"), ink = ColorOf(entry, "patternColor", "#ffffff");
    auto unit = [&](const UnitShape& shape) { return [&](float x, float y) { return shape((x - c.x) / half, (y - c.y) / half); }; };
    // The cloth's inner part: inside by the edge's width in every direction, so thin parts keep an even edge.
    constexpr float edge = 0.06f;
    auto inner = [&](float x, float y) {
        const float u = (x - c.x) / half, v = (y - c.y) / half;
        for (float du : {-edge, 0.0f, edge})
            for (float dv : {-edge, 0.0f, edge})
                if (!object.cloth(u + du, v + dv)) return false;
        return true;
    };
    const float box[4] = {c.x - half, c.y - half, c.x + half, c.y + half};
    if (object.plain) canvas.Fill(unit(object.plain), Darker(color, 0.62f), box);
    canvas.Fill(unit(object.cloth), Darker(color, 0.7f), box);
    canvas.Fill(inner, color, box);
    if (mark) canvas.Fill([&](float x, float y) { return inner(x, y) && mark((x - c.x) / half, (y - c.y) / half); }, ink, box);
}

// Emoji placed by hand: each layer {"emoji", "at": [x, y], "size": [w, h]} in shares of the drawing
// area, fitted (or with "stretch", filling its box), or a {"text", "color"} layer drawn in that box; "ground" lays a tray under them, and with "sky"
// the tray is a small scene: sky above the "horizon" (a share of the height, 0.66 unless given), the
// ground below it, rolling unless "flat" (a floor).
void DrawLayers(Canvas& canvas, const Fonts& fonts, const Json& entry, const Area& a) {
    if (entry.contains("sky")) {
        const float horizonShare = entry.value("horizon", 0.66f);
        if (!(horizonShare > 0.05f && horizonShare < 0.95f)) throw std::invalid_argument("horizon must lie between 0.05 and 0.95");
        DrawBackdrop(canvas, a, ColorOf(entry, "sky", "#bfe6ff"), ColorOf(entry, "ground", "#9ccc65"), 0.12f, horizonShare,
                     entry.value("flat", false) ? 0.0f : 0.035f);
    } else if (auto it = entry.find("ground"); it != entry.end()) {
        const Rgba ground = ParseColor(it->get<std::string>());
        const float r = std::min(a.width, a.height) * 0.2f;
        FillRoundedRect(canvas, a.Centre(), a.width / 2, a.height / 2, r, Darker(ground, 0.85f));
        const float line = std::min(a.width, a.height) * 0.05f;
        FillRoundedRect(canvas, a.Centre(), a.width / 2 - line, a.height / 2 - line, r - line, ground);
    }
    const Json& layers = entry.at("layers");
    if (!layers.is_array() || layers.empty()) throw std::invalid_argument("\"layers\" must list at least one layer");
    for (const Json& layer : layers) {
        const Json &at = layer.at("at"), &size = layer.at("size");
        const float w = size.at(0).get<float>() * a.width, h = size.at(1).get<float>() * a.height;
        const Point p{a.left + at.at(0).get<float>() * a.width, a.top + at.at(1).get<float>() * a.height};
        if (layer.contains("text")) {
            DrawText(canvas, fonts, layer.at("text").get<std::string>(), ColorOf(layer, "color", "#3a3f4b"), p, w, h);
            continue;
        }
        const Image image = fonts.Emoji(layer.at("emoji").get<std::string>());
        if (layer.value("stretch", false))
            canvas.DrawImage(image.rgba, image.width, image.height, p.x - w / 2, p.y - h / 2, w, h);
        else
            DrawFitted(canvas, image, p, w, h);
    }
}

// A theme stage's backdrop, edge to edge (no margin, so stages can butt together): "part" "sky", a
// gradient from "top" to "bottom", or "ground", hills in "color" with a lighter rim; optional
// "layers" of emoji over it.
void DrawStage(Canvas& canvas, const Fonts& fonts, const Json& entry) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const std::string part = entry.at("part").get<std::string>();
    if (part == "sky") {
        const Rgba top = ColorOf(entry, "top", "#8fd3ff"), bottom = ColorOf(entry, "bottom", "#e6f6ff");
        for (int y = 0; y < canvas.Height(); ++y) {
            const float t = (static_cast<float>(y) + 0.5f) / h;
            const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
            const float box[4] = {0, static_cast<float>(y), w, static_cast<float>(y) + 0.99f};
            const float y0 = static_cast<float>(y), y1 = y0 + 1;
            canvas.Fill([=](float, float py) { return py >= y0 && py < y1; }, c, box);
        }
    } else if (part == "ground") {
        const Rgba color = ColorOf(entry, "color", "#7cc05a");
        const float pi = std::numbers::pi_v<float>;
        // Whole waves across the width, so the left and right edges meet.
        auto hill = [=](float x) { return h * (0.22f + 0.07f * std::sin(2 * pi * 2 * x / w) + 0.03f * std::sin(2 * pi * 5 * x / w + 1.0f)); };
        canvas.Fill([=](float x, float y) { return y >= hill(x); }, Lighter(color, 0.3f));
        canvas.Fill([=](float x, float y) { return y >= hill(x) + h * 0.06f; }, color);
    } else {
        throw std::invalid_argument("stage part must be \"sky\" or \"ground\"");
    }
    if (entry.contains("layers")) DrawLayers(canvas, fonts, entry, Area{0, 0, w, h});
}

// A character drawn from its reference strokes (unit square, y up), each stroke's number at its label.
void DrawStrokeOrder(Canvas& canvas, const Fonts& fonts, const Json& entry, const Area& area) {
    const float side = std::min(area.width, area.height);
    const float x0 = area.left + (area.width - side) / 2, y0 = area.top + (area.height - side) / 2;
    auto at = [&](const Json& p) { return Point{x0 + p.at(0).get<float>() * side, y0 + (1 - p.at(1).get<float>()) * side}; };
    const Rgba ink = ColorOf(entry, "color", "#3a3f4b");
    const float width = side * 0.05f;
    for (const Json& stroke : entry.at("strokes")) {
        Point previous = at(stroke.at(0));
        FillCircle(canvas, previous, width / 2, ink);
        for (const Json& p : stroke) {
            const Point next = at(p);
            FillLine(canvas, previous, next, width, ink);
            previous = next;
        }
    }
    const Rgba number = ColorOf(entry, "numberColor", "#e53935");
    int n = 0;
    for (const Json& label : entry.value("labels", Json::array())) {
        const std::string text = std::to_string(++n);
        const float h = side * 0.13f;
        DrawOutlinedText(canvas, fonts, text, number, Rgba{1, 1, 1, 1}, side * 0.012f, at(label), h * 0.7f * static_cast<float>(text.size()), h);
    }
}

// A road tile seen from above, edge to edge so tiles join: a straight piece from the left edge to the
// right, or a corner from the left edge to the top; the works turn it for the other pieces.
void DrawRoad(Canvas& canvas, const Json& entry) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const std::string piece = entry.value("piece", std::string("straight"));
    if (piece != "straight" && piece != "corner") throw std::invalid_argument("unknown road piece '" + piece + "'");
    const Rgba color = ColorOf(entry, "color", "#7d8590");
    const Point left{0, h / 2}, centre{w / 2, h / 2}, end = piece == "straight" ? Point{w, h / 2} : Point{w / 2, 0};
    const float band = h * 0.6f;
    for (const auto& [width, tone] : {std::pair{band, Darker(color, 0.75f)}, std::pair{band * 0.86f, color}}) {
        FillLine(canvas, left, centre, width, tone);
        FillLine(canvas, centre, end, width, tone);
    }
    // A dashed middle line, three dashes a side.
    const Rgba dash = ColorOf(entry, "lineColor", "#ffffff");
    for (const auto& [a, b] : {std::pair{left, centre}, std::pair{centre, end}})
        for (int i = 0; i < 3; ++i) {
            const float t0 = (static_cast<float>(i) + 0.2f) / 3, t1 = (static_cast<float>(i) + 0.7f) / 3;
            FillLine(canvas, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, h * 0.04f, dash);
        }
}

// A toy car seen from above, its nose towards "direction" (right, left, up or down).
void DrawCar(Canvas& canvas, const Json& entry, Point c, float half) {
    const std::string direction = entry.value("direction", std::string("right"));
    float ux = 1, uy = 0;  // the nose's way on the canvas (y down)
    if (direction == "left") ux = -1;
    else if (direction == "up") ux = 0, uy = -1;
    else if (direction == "down") ux = 0, uy = 1;
    else if (direction != "right") throw std::invalid_argument("unknown car direction '" + direction + "'");
    const Rgba color = ColorOf(entry, "color", "#e53935");
    // A box in the car's own frame: along the nose (u) and across it (v), in shares of half.
    auto box = [&](float u0, float u1, float v0, float v1, float r) {
        const float cu = (u0 + u1) / 2 * half, cv = (v0 + v1) / 2 * half, hu = (u1 - u0) / 2 * half, hv = (v1 - v0) / 2 * half, rr = r * half;
        return [=](float x, float y) {
            const float dx = x - c.x, dy = y - c.y;
            const float u = dx * ux + dy * uy - cu, v = -dx * uy + dy * ux - cv;
            const float qu = std::max(std::abs(u) - (hu - rr), 0.0f), qv = std::max(std::abs(v) - (hv - rr), 0.0f);
            return qu * qu + qv * qv <= rr * rr;
        };
    };
    const Rgba tyre = ParseColor("#30343b");
    for (float u : {-0.55f, 0.5f})
        for (float v : {-0.52f, 0.52f}) canvas.Fill(box(u - 0.2f, u + 0.2f, v - 0.12f, v + 0.12f, 0.05f), tyre);
    canvas.Fill(box(-0.9f, 0.9f, -0.52f, 0.52f, 0.22f), Darker(color, 0.7f));
    canvas.Fill(box(-0.85f, 0.85f, -0.46f, 0.46f, 0.18f), color);
    canvas.Fill(box(0.12f, 0.42f, -0.36f, 0.36f, 0.08f), ParseColor("#bfe6ff"));
    canvas.Fill(box(-0.62f, -0.4f, -0.34f, 0.34f, 0.06f), ParseColor("#9fd0ee"));
    canvas.Fill(box(-0.4f, 0.12f, -0.36f, 0.36f, 0.1f), Lighter(color, 0.25f));
    for (float v : {-0.3f, 0.3f}) canvas.Fill(box(0.74f, 0.86f, v - 0.09f, v + 0.09f, 0.04f), ParseColor("#ffe066"));
}

// A toy rocket seen from the side, its nose to the right (the works turn it the way it flies), with a
// flame at its tail.
void DrawRocket(Canvas& canvas, const Json& entry, Point c, float half) {
    const Rgba color = ColorOf(entry, "color", "#e53935");
    // u along the nose, v across it, in shares of half.
    auto at = [&](float u, float v) { return Point{c.x + u * half, c.y + v * half}; };
    auto ellipse = [&](float cu, float a, float b) {
        return [=](float x, float y) {
            const float u = (x - c.x) / half - cu, v = (y - c.y) / half;
            return (u * u) / (a * a) + (v * v) / (b * b) <= 1.0f;
        };
    };
    FillPolygon(canvas, {at(-0.62f, -0.1f), at(-0.98f, 0.0f), at(-0.62f, 0.1f)}, ParseColor("#ffb300"));
    FillPolygon(canvas, {at(-0.6f, -0.05f), at(-0.8f, 0.0f), at(-0.6f, 0.05f)}, ParseColor("#fff176"));
    const Rgba fin = Darker(color, 0.75f);
    for (float side : {-1.0f, 1.0f}) FillPolygon(canvas, {at(-0.58f, 0.18f * side), at(-0.12f, 0.2f * side), at(-0.7f, 0.62f * side)}, fin);
    canvas.Fill(ellipse(0.06f, 0.74f, 0.34f), Darker(color, 0.7f));
    canvas.Fill(ellipse(0.06f, 0.7f, 0.3f), color);
    // The nose cap: the body's tip in white.
    const auto body = ellipse(0.06f, 0.7f, 0.3f);
    canvas.Fill([&](float x, float y) { return (x - c.x) / half > 0.5f && body(x, y); }, ParseColor("#f4f6f8"));
    FillCircle(canvas, at(0.12f, 0.0f), half * 0.17f, ParseColor("#30343b"));
    FillCircle(canvas, at(0.12f, 0.0f), half * 0.13f, ParseColor("#bfe6ff"));
}

// A kitchen knife seen from the side: a wooden handle on the left, a steel blade to the right with its
// edge below and its point at the right end, a shine along the back of the blade.
void DrawKnife(Canvas& canvas, const Json& entry, Point c, float half) {
    const Rgba steel = ColorOf(entry, "color", "#c9d1d9");
    const Rgba wood = ColorOf(entry, "handle", "#a0663a");
    // u across the picture, v down it, in shares of half.
    auto at = [&](float u, float v) { return Point{c.x + u * half, c.y + v * half}; };
    FillPolygon(canvas, {at(-0.98f, -0.16f), at(-0.36f, -0.2f), at(-0.36f, 0.16f), at(-0.98f, 0.12f)}, Darker(wood, 0.7f));
    FillPolygon(canvas, {at(-0.94f, -0.12f), at(-0.4f, -0.15f), at(-0.4f, 0.11f), at(-0.94f, 0.08f)}, wood);
    for (float u : {-0.8f, -0.58f}) FillCircle(canvas, at(u, -0.02f), half * 0.035f, ParseColor("#e8e2d6"));
    FillPolygon(canvas, {at(-0.38f, -0.26f), at(-0.3f, -0.26f), at(-0.3f, 0.22f), at(-0.38f, 0.22f)}, ParseColor("#7d8590"));
    const std::vector<Point> blade{at(-0.3f, -0.24f), at(0.72f, -0.2f), at(0.98f, -0.04f), at(0.9f, 0.1f), at(0.5f, 0.3f), at(-0.3f, 0.34f)};
    FillPolygon(canvas, blade, Darker(steel, 0.72f));
    FillPolygon(canvas, {at(-0.28f, -0.2f), at(0.7f, -0.16f), at(0.92f, -0.03f), at(0.86f, 0.08f), at(0.48f, 0.26f), at(-0.28f, 0.3f)}, steel);
    FillPolygon(canvas, {at(-0.28f, -0.2f), at(0.7f, -0.16f), at(0.74f, -0.1f), at(-0.28f, -0.13f)}, ParseColor("#f4f6f8"));
}

std::vector<Point> LineArtPoints(const Json& path) {
    std::vector<Point> points;
    std::istringstream in(path.at("points").get<std::string>());
    for (float x = 0, y = 0; in >> x >> y;) points.push_back({x, y});
    if (!in.eof() || points.size() < 2) throw std::invalid_argument("a line-art path is two or more pairs of numbers");
    return points;
}

// Outlines to colour in: each path a run of points in pixels ("x y x y ...", y down), closed back to
// its first point or left open, stroked with round joins; nothing is filled, so what lies beneath shows.
void DrawLineArt(Canvas& canvas, const Json& entry) {
    const Rgba color = ColorOf(entry, "color", "#3a3f4b");
    const float width = entry.value("lineWidth", 8.0f);
    for (const Json& path : entry.at("paths")) {
        const std::vector<Point> points = LineArtPoints(path);
        for (size_t i = 1; i < points.size(); ++i) FillLine(canvas, points[i - 1], points[i], width, color);
        if (path.value("closed", false)) FillLine(canvas, points.back(), points.front(), width, color);
    }
}

// A block of grid cells seen from the front, filling its canvas: "rows" are digit rows (top first, a
// non-zero digit a cell). The cells of the block join into one piece with a darker rim and a lighter
// top band; a gap of empty cells shows round it, so blocks laid side by side stay apart.
void DrawCellBlock(Canvas& canvas, const Json& entry, Rgba color) {
    std::vector<std::string> rows;
    for (const Json& row : entry.at("rows")) rows.push_back(row.get<std::string>());
    if (rows.empty() || rows.front().empty()) throw std::invalid_argument("a cell block needs \"rows\" of digits");
    const int columns = static_cast<int>(rows.front().size()), lines = static_cast<int>(rows.size());
    const auto filled = [&](int i, int j) {
        return i >= 0 && j >= 0 && j < lines && i < static_cast<int>(rows[static_cast<size_t>(j)].size()) && rows[static_cast<size_t>(j)][static_cast<size_t>(i)] > '0' &&
               rows[static_cast<size_t>(j)][static_cast<size_t>(i)] <= '9';
    };
    const float cw = static_cast<float>(canvas.Width()) / static_cast<float>(columns), ch = static_cast<float>(canvas.Height()) / static_cast<float>(lines);
    const float side = std::min(cw, ch);
    // inset: how far inside the block's outer edges a point must lie (inner corners stay square).
    const auto inside = [&](float inset) {
        return [=, &filled](float x, float y) {
            const int i = static_cast<int>(std::floor(x / cw)), j = static_cast<int>(std::floor(y / ch));
            if (!filled(i, j)) return false;
            const float fx = x - static_cast<float>(i) * cw, fy = y - static_cast<float>(j) * ch;
            if (!filled(i - 1, j) && fx < inset) return false;
            if (!filled(i + 1, j) && cw - fx < inset) return false;
            if (!filled(i, j - 1) && fy < inset) return false;
            if (!filled(i, j + 1) && ch - fy < inset) return false;
            // An inner corner: the rim turns round it.
            const bool left = fx < inset, right = cw - fx < inset, top = fy < inset, bottom = ch - fy < inset;
            if ((left && top && !filled(i - 1, j - 1)) || (right && top && !filled(i + 1, j - 1)) || (left && bottom && !filled(i - 1, j + 1)) ||
                (right && bottom && !filled(i + 1, j + 1)))
                return false;
            // An outer corner: rounded.
            const float r = inset * 2.5f;
            const float dx = !filled(i - 1, j) && fx < r ? r - fx : !filled(i + 1, j) && cw - fx < r ? r - (cw - fx) : 0.0f;
            const float dy = !filled(i, j - 1) && fy < r ? r - fy : !filled(i, j + 1) && ch - fy < r ? r - (ch - fy) : 0.0f;
            const float k = r - inset;
            return dx == 0.0f || dy == 0.0f || dx * dx + dy * dy <= k * k + 0.5f;
        };
    };
    const float gap = side * 0.04f, rim = side * 0.055f;
    canvas.Fill(inside(gap), Darker(color, 0.62f));
    canvas.Fill(inside(gap + rim), color);
    // A lighter band along the top of each column's highest cell.
    const auto band = inside(gap + rim);
    canvas.Fill([&](float x, float y) {
        const int i = static_cast<int>(std::floor(x / cw)), j = static_cast<int>(std::floor(y / ch));
        return band(x, y) && !filled(i, j - 1) && y - static_cast<float>(j) * ch < gap + rim + side * 0.16f;
    }, Lighter(color, 0.38f));
}

void DrawShape(Canvas& canvas, const Fonts& fonts, const Json& entry, const PictureSettings& s) {
    const std::string shape = entry.at("shape").get<std::string>();
    const float width = static_cast<float>(canvas.Width()), height = static_cast<float>(canvas.Height());
    const float size = std::min(width, height), m = static_cast<float>(s.margin);
    const float half = (size - 2 * m) / 2;
    const Point c{width / 2, height / 2};
    const Area area{m, m, width - 2 * m, height - 2 * m};
    const Rgba color = ColorOf(entry, "color", "#f2a33a");
    const Rgba edge = Darker(color, 0.7f);
    const float line = size * 0.035f;
    if (shape == "circle") {
        FillCircle(canvas, c, half, edge);
        FillCircle(canvas, c, half - line, color);
    } else if (shape == "square") {
        const float r = half * 0.16f;
        auto rounded = [&](float h) {
            return [=](float x, float y) {
                const float dx = std::max(std::abs(x - c.x) - (h - r), 0.0f), dy = std::max(std::abs(y - c.y) - (h - r), 0.0f);
                return dx * dx + dy * dy <= r * r;
            };
        };
        canvas.Fill(rounded(half * 0.9f), edge);
        canvas.Fill(rounded(half * 0.9f - line), color);
    } else if (shape == "triangle") {
        // Equilateral, pointing up, centred on its bounding box.
        const float w = 2 * half, h = w * std::sqrt(3.0f) / 2;
        const Point centroid{c.x, c.y + h / 6};
        const std::vector<Point> tri{{c.x, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}};
        FillPolygon(canvas, tri, edge);
        FillPolygon(canvas, Scaled(tri, centroid, 1 - line * 2.2f / h), color);
    } else if (shape == "star") {
        const int points = entry.value("points", 5);
        const Point sc{c.x, c.y + half * 0.06f};
        const auto star = StarPoints(sc, half * 1.02f, half * 0.45f, points);
        FillPolygon(canvas, star, edge);
        FillPolygon(canvas, Scaled(star, sc, 1 - line * 1.6f / half), color);
    } else if (shape == "card" || shape == "bill") {
        // A thumbnail: a coloured card with a short text on it. A bill (a note) fills its whole
        // canvas, however wide; a card stays square in it.
        const bool isBill = shape == "bill";
        const float r = half * 0.22f, hw = isBill ? area.width / 2 : half, hh = isBill ? area.height / 2 : half;
        auto rounded = [&](float inset) {
            return [=](float x, float y) {
                const float dx = std::max(std::abs(x - c.x) - (hw - inset - r), 0.0f), dy = std::max(std::abs(y - c.y) - (hh - inset - r), 0.0f);
                return dx * dx + dy * dy <= r * r;
            };
        };
        canvas.Fill(rounded(0), edge);
        canvas.Fill(rounded(line), color);
        DrawText(canvas, fonts, entry.at("label").get<std::string>(), ColorOf(entry, "labelColor", "#ffffff"), c, hw * 1.5f, hh * 1.0f);
    } else if (shape == "dragonfly") {
        DrawDragonfly(canvas, color, c, half);
    } else if (shape == "block") {
        DrawBlock(canvas, color, c.x - half, c.y - half, 2 * half);
    } else if (shape == "cellBlock") {
        DrawCellBlock(canvas, entry, color);
    } else if (shape == "obliqueBlock") {
        DrawObliqueBlock(canvas, color);
    } else if (shape == "coin") {
        DrawCoin(canvas, fonts, entry, c, half);
    } else if (shape == "clock") {
        DrawClock(canvas, fonts, entry, c, half);
    } else if (shape == "clockface") {
        DrawClockFace(canvas, entry, color, c, half);
    } else if (shape == "clockhand") {
        DrawClockHand(canvas, entry, color, c, half);
    } else if (shape == "heart") {
        DrawHeart(canvas, color, edge, c, half, line);
    } else if (shape == "blot") {
        DrawBlot(canvas, color, c, half);
    } else if (shape == "scene") {
        DrawScene(canvas, fonts, entry, area);
    } else if (shape == "level") {
        DrawLevel(canvas, fonts, entry, area);
    } else if (shape == "medal") {
        DrawMedal(canvas, fonts, entry, c, half);
    } else if (shape == "badge") {
        DrawBadge(canvas, fonts, entry, area);
    } else if (shape == "frame") {
        DrawWorkFrame(entry, canvas, area);
    } else if (shape == "panel") {
        DrawPanel(entry, canvas, area);
    } else if (shape == "dango") {
        DrawDango(canvas, c, half);
    } else if (shape == "cookie") {
        DrawCookie(canvas, entry, c, half);
    } else if (shape == "chocolate") {
        DrawChocolate(canvas, entry, c, half);
    } else if (shape == "sheet") {
        DrawWorkSheet(canvas, fonts, entry, c, half);
    } else if (shape == "folder") {
        DrawFolder(canvas, fonts, entry, c, half);
    } else if (shape == "avatar") {
        DrawAvatar(canvas, fonts, entry, c, half);
    } else if (shape == "stage") {
        DrawStage(canvas, fonts, entry);
    } else if (shape == "pencil") {
        DrawPencils(canvas, entry, area);
    } else if (IsPatternedObject(shape)) {
        DrawPatterned(canvas, entry, shape, c, half);
    } else if (shape == "strokeOrder") {
        DrawStrokeOrder(canvas, fonts, entry, area);
    } else if (shape == "road") {
        DrawRoad(canvas, entry);
    } else if (shape == "car") {
        DrawCar(canvas, entry, c, half);
    } else if (shape == "rocket") {
        DrawRocket(canvas, entry, c, half);
    } else if (shape == "knife") {
        DrawKnife(canvas, entry, c, half);
    } else if (shape == "lineArt") {
        DrawLineArt(canvas, entry);
    } else {
        throw std::invalid_argument("unknown shape '" + shape + "'");
    }
}

}  // namespace

PictureSettings ReadSettings(const Json& manifest) {
    PictureSettings s;
    s.size = manifest.value("size", s.size);
    s.margin = manifest.value("margin", s.margin);
    s.pixelsPerUnit = manifest.value("pixelsPerUnit", s.pixelsPerUnit);
    if (auto it = manifest.find("pivot"); it != manifest.end()) {
        s.pivot[0] = it->at(0).get<float>();
        s.pivot[1] = it->at(1).get<float>();
    }
    if (s.size < 16 || s.size > 2048 || s.margin < 0 || 2 * s.margin >= s.size || !(s.pixelsPerUnit > 0))
        throw std::invalid_argument("picture settings out of range (size 16..2048, margin below half the size, pixelsPerUnit > 0)");
    return s;
}

Canvas RenderPicture(const Json& entry, const PictureSettings& s, const Fonts& fonts) {
    const std::string path = entry.value("path", std::string("?"));
    if (entry.contains("cut")) {
        // A share of the picture the rest of the entry draws (one tile of a jigsaw).
        Json whole = entry;
        whole.erase("cut");
        const Canvas picture = RenderPicture(whole, s, fonts);
        try {
            return CutPicture(picture, entry["cut"]);
        } catch (const std::exception& e) {
            throw std::invalid_argument(path + ": " + e.what());
        }
    }
    try {
        // A picture may take its own size (a wide badge, a tall card); the margin scales with it.
        const int width = entry.value("width", s.size), height = entry.value("height", s.size);
        if (width < 16 || width > 2048 || height < 16 || height > 2048) throw std::invalid_argument("picture size out of range (16..2048)");
        PictureSettings own = s;
        own.size = std::min(width, height);
        own.margin = width == s.size && height == s.size ? s.margin : static_cast<int>(std::lround(static_cast<float>(s.margin) * static_cast<float>(own.size) / static_cast<float>(s.size)));
        Canvas canvas(width, height);
        const float size = static_cast<float>(own.size), box = size - 2 * static_cast<float>(own.margin);
        const Point c{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
        // A sticker or silhouette is cut around whatever was drawn, so the art is drawn apart first.
        auto drawStyled = [&](const char* kind, const std::function<void(Canvas&)>& draw) {
            const std::string style = entry.value("style", std::string("plain"));
            if (style == "plain") {
                draw(canvas);
            } else if (style == "sticker" || style == "silhouette") {
                Canvas art(width, height);
                draw(art);
                DrawSticker(canvas, Image{width, height, art.Pixels()}, c, box, style == "silhouette");
            } else {
                throw std::invalid_argument(std::string("unknown ") + kind + " style '" + style + "'");
            }
        };
        if (entry.contains("emoji")) {
            const std::string style = entry.value("style", std::string("plain"));
            if (style == "plain") {
                DrawFitted(canvas, fonts.Emoji(entry["emoji"].get<std::string>()), c, box, box);
            } else if (style == "sticker" || style == "silhouette") {
                DrawSticker(canvas, fonts.Emoji(entry["emoji"].get<std::string>()), c, box, style == "silhouette");
            } else {
                throw std::invalid_argument("unknown emoji style '" + style + "'");
            }
        } else if (entry.contains("layers") && !entry.contains("shape")) {
            const float m = static_cast<float>(own.margin);
            const Area area{m, m, static_cast<float>(width) - 2 * m, static_cast<float>(height) - 2 * m};
            drawStyled("layers", [&](Canvas& target) { DrawLayers(target, fonts, entry, area); });
        } else if (entry.contains("text")) {
            DrawText(canvas, fonts, entry["text"].get<std::string>(), ColorOf(entry, "color", "#3a3f4b"), c, box, box);
        } else if (entry.contains("shape")) {
            drawStyled("shape", [&](Canvas& target) { DrawShape(target, fonts, entry, own); });
        } else {
            throw std::invalid_argument("an entry needs \"emoji\", \"text\", \"shape\" or \"layers\"");
        }
        return canvas;
    } catch (const std::exception& e) {
        throw std::invalid_argument("picture '" + path + "': " + e.what());
    }
}

std::vector<unsigned char> EncodePng(const Canvas& canvas) {
    const std::vector<uint8_t> rgba = canvas.ToRgba8();
    std::vector<unsigned char> out;
    auto write = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<unsigned char>*>(context);
        bytes->insert(bytes->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    };
    if (!stbi_write_png_to_func(write, &out, canvas.Width(), canvas.Height(), 4, rgba.data(), canvas.Width() * 4))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

std::string SpriteMetaJson(const PictureSettings& s) {
    nlohmann::ordered_json j{{"pivot", {s.pivot[0], s.pivot[1]}}, {"pixelsPerUnit", s.pixelsPerUnit}};
    return j.dump() + "\n";
}

std::string LineArtCellsJson(const Json& entry, int width, int height, int cellSize) {
    if (cellSize < 1) throw std::invalid_argument("a cell is at least one pixel");
    std::vector<std::vector<Point>> regions;
    for (const Json& path : entry.at("paths"))
        if (path.value("closed", false)) regions.push_back(LineArtPoints(path));
    Json cells = Json::array();
    for (int row = 0; row < height / cellSize; ++row)
        for (int column = 0; column < width / cellSize; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * static_cast<float>(cellSize);
            const float y = static_cast<float>(height) - (static_cast<float>(row) + 0.5f) * static_cast<float>(cellSize);
            if (std::any_of(regions.begin(), regions.end(), [&](const std::vector<Point>& r) { return InPolygon(r, x, y); }))
                cells.push_back({{"x", column}, {"y", row}});
        }
    return Json{{"a", cells}}.dump();
}

std::string SilhouetteCellsJson(const Canvas& canvas, int cellSize) {
    if (cellSize < 1) throw std::invalid_argument("a cell is at least one pixel");
    const int width = canvas.Width(), height = canvas.Height();
    const std::vector<float>& pixels = canvas.Pixels();
    Json cells = Json::array();
    for (int row = 0; row < height / cellSize; ++row)
        for (int column = 0; column < width / cellSize; ++column) {
            int opaque = 0;
            const int top = height - (row + 1) * cellSize;
            for (int y = top; y < top + cellSize; ++y)
                for (int x = column * cellSize; x < (column + 1) * cellSize; ++x)
                    opaque += pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] >= 0.5f ? 1 : 0;
            if (2 * opaque >= cellSize * cellSize) cells.push_back({{"x", column}, {"y", row}, {"z", 0}});
        }
    return Json{{"a", cells}}.dump();
}

}  // namespace PictureMaker
