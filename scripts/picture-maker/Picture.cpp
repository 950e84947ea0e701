#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>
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

void DrawShape(Canvas& canvas, const Fonts& fonts, const Json& entry, const PictureSettings& s) {
    const std::string shape = entry.at("shape").get<std::string>();
    const float size = static_cast<float>(s.size), m = static_cast<float>(s.margin);
    const float half = (size - 2 * m) / 2;
    const Point c{size / 2, size / 2};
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
    } else if (shape == "card") {
        // A thumbnail: a coloured card with a short text on it.
        const float r = half * 0.22f;
        auto rounded = [&](float h) {
            return [=](float x, float y) {
                const float dx = std::max(std::abs(x - c.x) - (h - r), 0.0f), dy = std::max(std::abs(y - c.y) - (h - r), 0.0f);
                return dx * dx + dy * dy <= r * r;
            };
        };
        canvas.Fill(rounded(half), edge);
        canvas.Fill(rounded(half - line), color);
        DrawText(canvas, fonts, entry.at("label").get<std::string>(), ColorOf(entry, "labelColor", "#ffffff"), c, half * 1.5f, half * 1.0f);
    } else if (shape == "dragonfly") {
        DrawDragonfly(canvas, color, c, half);
    } else if (shape == "block") {
        DrawBlock(canvas, color, m, m, size - 2 * m);
    } else if (shape == "coin") {
        DrawCoin(canvas, fonts, entry, c, half);
    } else if (shape == "clock") {
        DrawClock(canvas, fonts, entry, c, half);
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
    try {
        Canvas canvas(s.size, s.size);
        const float size = static_cast<float>(s.size), box = size - 2 * static_cast<float>(s.margin);
        const Point c{size / 2, size / 2};
        if (entry.contains("emoji")) {
            const std::string style = entry.value("style", std::string("plain"));
            if (style == "plain") {
                DrawFitted(canvas, fonts.Emoji(entry["emoji"].get<std::string>()), c, box, box);
            } else if (style == "sticker" || style == "silhouette") {
                DrawSticker(canvas, fonts.Emoji(entry["emoji"].get<std::string>()), c, box, style == "silhouette");
            } else {
                throw std::invalid_argument("unknown emoji style '" + style + "'");
            }
        } else if (entry.contains("text")) {
            DrawText(canvas, fonts, entry["text"].get<std::string>(), ColorOf(entry, "color", "#3a3f4b"), c, box, box);
        } else if (entry.contains("shape")) {
            const std::string style = entry.value("style", std::string("plain"));
            if (style == "plain") {
                DrawShape(canvas, fonts, entry, s);
            } else if (style == "sticker" || style == "silhouette") {
                Canvas art(s.size, s.size);
                DrawShape(art, fonts, entry, s);
                DrawSticker(canvas, Image{s.size, s.size, art.Pixels()}, c, box, style == "silhouette");
            } else {
                throw std::invalid_argument("unknown shape style '" + style + "'");
            }
        } else {
            throw std::invalid_argument("an entry needs \"emoji\", \"text\" or \"shape\"");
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

}  // namespace PictureMaker
