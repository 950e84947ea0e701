/*
 * Cuts a piece out of a drawn picture along a polygon read from JSON. CutPicture moves the box and
 * the outline into picture coordinates, checks them, then walks the box row by row: RowCoverage
 * gives the share of each pixel inside the outline, and DistanceToOutline how strongly the
 * optional edge line shows there. Pixels stay premultiplied from the source to the returned
 * canvas, so fading one means scaling all four channels.
 */
#include "Cut.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>
#include <nlohmann/json.hpp>

namespace PictureMaker {

namespace {

struct P {
    float x, y;
};

// Even-odd coverage of one pixel row: for each of four sample rows the crossings are found once, so a
// tile costs its rows times its edges rather than its pixels times its edges.
void RowCoverage(const std::vector<P>& outline, float y0, int width, float x0, std::vector<float>& coverage) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    std::vector<float> crossings;
    for (int sy = 0; sy < 4; ++sy) {
        // Sample rows run through the middles of quarter pixels: for y0 = 10 they are 10.125,
        // 10.375, 10.625 and 10.875.
        const float y = y0 + (static_cast<float>(sy) + 0.5f) / 4.0f;
        crossings.clear();
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const P a = outline[j], b = outline[i];
            // A corner exactly on the sample row counts with the smaller y values, so an edge pair
            // passing through it gives one crossing, not two. Level edges are skipped as well,
            // which keeps the divisor b.y - a.y from being zero.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as enter and leave: 2, 5, 7, 9 covers 2 to 5 and 7 to 9.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (int px = 0; px < width; ++px)
                for (int sx = 0; sx < 4; ++sx) {
                    const float x = x0 + static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4.0f;
                    if (x >= crossings[k] && x < crossings[k + 1]) coverage[static_cast<size_t>(px)] += 1.0f / 16.0f;
                }
    }
}

float DistanceToOutline(const std::vector<P>& outline, float x, float y) {
    float best = 1e9f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const P a = outline[j], b = outline[i];
        const float dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        // len is the squared length, so t is the nearest point's place along the edge, held
        // between its ends. A zero-length edge, as from a repeated point, uses its start instead
        // of dividing by zero.
        const float t = len > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len, 0.0f, 1.0f) : 0.0f;
        const float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
        best = std::min(best, ex * ex + ey * ey);
    }
    return std::sqrt(best);
}

}  // namespace

Canvas CutPicture(const Canvas& picture, const nlohmann::json& cut) {
    const float ox = cut.at("offset").at(0).get<float>(), oy = cut.at("offset").at(1).get<float>();
    const auto& box = cut.at("box");
    // The box snaps to whole pixels only after the offset is added (0.2 + 10.4 gives 11), while
    // the outline keeps its fractions.
    const int bx0 = static_cast<int>(std::lround(box.at(0).get<float>() + ox)), by0 = static_cast<int>(std::lround(box.at(1).get<float>() + oy));
    const int bx1 = static_cast<int>(std::lround(box.at(2).get<float>() + ox)), by1 = static_cast<int>(std::lround(box.at(3).get<float>() + oy));
    if (bx0 < 0 || by0 < 0 || bx1 > picture.Width() || by1 > picture.Height() || bx1 - bx0 < 1 || by1 - by0 < 1)
        throw std::invalid_argument("cut box outside the picture");
    std::vector<P> outline;
    std::istringstream points(cut.at("outline").get<std::string>());
    for (float x = 0, y = 0; points >> x >> y;) outline.push_back({x + ox, y + oy});
    if (!points.eof()) throw std::invalid_argument("a cut outline is pairs of numbers");
    if (outline.size() < 3) throw std::invalid_argument("a cut outline needs three points");
    const bool hasLine = cut.contains("line");
    const Rgba line = hasLine ? ParseColor(cut["line"].get<std::string>()) : Rgba{};
    const float lineWidth = cut.value("lineWidth", 3.0f);

    const int width = bx1 - bx0, height = by1 - by0;
    std::vector<float> pixels(static_cast<size_t>(width * height * 4), 0.0f);
    std::vector<float> coverage(static_cast<size_t>(width));
    const std::vector<float>& source = picture.Pixels();
    for (int y = 0; y < height; ++y) {
        RowCoverage(outline, static_cast<float>(by0 + y), width, static_cast<float>(bx0), coverage);
        for (int x = 0; x < width; ++x) {
            const float k = coverage[static_cast<size_t>(x)];
            if (k <= 0) continue;
            const size_t from = (static_cast<size_t>(by0 + y) * static_cast<size_t>(picture.Width()) + static_cast<size_t>(bx0 + x)) * 4;
            const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            float r = source[from], g = source[from + 1], b = source[from + 2], a = source[from + 3];
            if (hasLine) {
                // The edge drawn over the picture just inside the outline, softened over a pixel.
                const float d = DistanceToOutline(outline, static_cast<float>(bx0 + x) + 0.5f, static_cast<float>(by0 + y) + 0.5f);
                // With the default width of 3 the line is full up to d = 2.5, half at 3 and gone
                // at 3.5. Since line is a straight colour, multiplying it by w also premultiplies
                // it.
                const float w = std::clamp(lineWidth - d + 0.5f, 0.0f, 1.0f) * line.a;
                r = r * (1 - w) + line.r * w, g = g * (1 - w) + line.g * w, b = b * (1 - w) + line.b * w, a = a * (1 - w) + w;
            }
            pixels[to] = r * k, pixels[to + 1] = g * k, pixels[to + 2] = b * k, pixels[to + 3] = a * k;
        }
    }
    Canvas out(width, height);
    out.DrawImage(pixels, width, height, 0, 0, static_cast<float>(width), static_cast<float>(height));
    return out;
}

}  // namespace PictureMaker
