/*
 * Traces the opaque areas of an image rectangle into simplified polygons. Trace collects the
 * directed pixel sides between solid and clear, links them into closed loops, and drops holes and
 * specks by signed area. The remaining loops are thinned by SimplifyClosed, moved to local units
 * and sorted by size. The direction of the sides matters throughout: it gives outer loops a
 * positive area and tells the turns apart where shapes touch.
 */
#include "Platform/Render/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <glm/vec2.hpp>
#include "Platform/Render/Image.h"

namespace Platform::SpriteOutline {

namespace {

struct Edge {
    glm::ivec2 from, to;
    bool used = false;
};

// Packs x into the high half and y into the low half. The unsigned cast stops a negative y from
// spreading its sign bits over x.
int64_t Key(glm::ivec2 p) { return (static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y); }

int Cross(glm::ivec2 a, glm::ivec2 b) { return a.x * b.y - a.y * b.x; }

// The shoelace sum: positive for counterclockwise loops, negative for clockwise ones. The modulo
// joins the last point to the first.
float Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0f;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping t measures to the nearer end when the projection falls outside the segment. A
    // segment of zero length uses t = 0, which avoids dividing by zero.
    const float t = length2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Douglas-Peucker between first and last (kept), marking the points to keep; a stack, as outlines of
// large pictures run to thousands of points.
void Simplify(const std::vector<glm::vec2>& points, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
    std::vector<std::pair<size_t, size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        float farthest = -1.0f;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const float d = DistanceToSegment(points[i], points[a], points[b]);
            if (d > farthest) farthest = d, at = i;
        }
        // Neighbouring points have nothing between them, so farthest stays -1 and the span ends
        // there. A split point lies strictly inside its span, so both parts are shorter than the
        // whole.
        if (farthest > tolerance) {
            keep[at] = true;
            spans.push_back({a, at});
            spans.push_back({at, b});
        }
    }
}

// Needs a loop that is not empty, as it reads loop[0]; Trace discards loops of small area before
// calling.
std::vector<glm::vec2> SimplifyClosed(const std::vector<glm::vec2>& loop, float tolerance) {
    // Split at the point farthest from the first: both halves then have distinct ends.
    size_t opposite = 0;
    float farthest = -1.0f;
    for (size_t i = 1; i < loop.size(); ++i) {
        const glm::vec2 d = loop[i] - loop[0];
        if (d.x * d.x + d.y * d.y > farthest) farthest = d.x * d.x + d.y * d.y, opposite = i;
    }
    std::vector<glm::vec2> points(loop);
    // Repeating the first point at the end lets the second half run from opposite back to the
    // start as an ordinary span. The output loop below stops short of this copy.
    points.push_back(loop[0]);
    std::vector<bool> keep(points.size(), false);
    keep[0] = keep[opposite] = true;
    Simplify(points, 0, opposite, tolerance, keep);
    Simplify(points, opposite, points.size() - 1, tolerance, keep);
    std::vector<glm::vec2> out;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

}  // namespace

std::vector<std::vector<glm::vec2>> Trace(const Image& image, const Rect& rect, glm::vec2 pivotPixels, float pixelsPerUnit, uint8_t alphaCutoff,
                                          float tolerance) {
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    // Pixels outside the rect count as clear, so a shape cut by its edge is closed along it. The
    // range tests come first, which keeps neighbouring sprites in the same texture out of the
    // outline.
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && image.GetPixel(x0 + x, y0 + y).a >= alphaCutoff; };

    // Pixel sides between a solid and a clear pixel, on the corner lattice, the solid pixel on the left.
    std::vector<Edge> edges;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!solid(x, y)) continue;
            // The four sides run counterclockwise: bottom to the right, right side up, top to the
            // left, left side down. A side shared by two solid pixels is never added, so just the
            // boundary remains.
            if (!solid(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
            if (!solid(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!solid(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!solid(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
        }
    // Indexes sides by the corner they leave, so the next side of a loop is found without scanning
    // the whole list.
    std::unordered_map<int64_t, std::vector<size_t>> leaving;
    for (size_t i = 0; i < edges.size(); ++i) leaving[Key(edges[i].from)].push_back(i);

    std::vector<std::vector<glm::vec2>> outlines;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) continue;
        std::vector<glm::vec2> loop;
        size_t current = start;
        while (!edges[current].used) {
            Edge& edge = edges[current];
            edge.used = true;
            loop.push_back(glm::vec2(edge.from));
            // Where two solid pixels touch at a corner two sides leave it: the right turn keeps them one shape.
            const glm::ivec2 in = edge.to - edge.from;
            size_t next = current;
            // Starts above the largest turn, 1, so the first usable candidate is taken.
            int bestTurn = 2;
            for (size_t candidate : leaving[Key(edge.to)]) {
                // The start side stays eligible although used: choosing it again ends the while
                // loop and closes the outline.
                if (edges[candidate].used && candidate != start) continue;
                // With pixels (0,0) and (1,1) solid, going up into corner (1,1) offers left along
                // the first pixel's top (1) or right along the second's bottom (-1). Taking -1
                // carries the loop on around the second pixel.
                const int turn = Cross(in, edges[candidate].to - edges[candidate].from);  // -1 right, 0 straight, 1 left
                if (turn < bestTurn) bestTurn = turn, next = candidate;
            }
            if (next == current) break;
            current = next;
        }
        const float area = Area(loop);
        // The area is in square pixels, measured before simplifying: a lone pixel has 1 and is
        // dropped, two side by side have 2 and stay.
        if (area < 2.0f) continue;  // a hole (clockwise) or a speck
        std::vector<glm::vec2> outline = SimplifyClosed(loop, tolerance);
        // Runs after simplifying, so the tolerance is in pixels. Point (20, 10) with pivot (10,
        // 10) at 100 pixels per unit becomes (0.1, 0).
        for (glm::vec2& p : outline) p = (p - pivotPixels) / pixelsPerUnit;
        outlines.push_back(std::move(outline));
    }
    // Largest outline first, so shape 0 is the main body; equal areas keep the order in which they
    // were found.
    std::stable_sort(outlines.begin(), outlines.end(), [](const auto& a, const auto& b) { return Area(a) > Area(b); });
    return outlines;
}

}  // namespace Platform::SpriteOutline
