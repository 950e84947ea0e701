#include "Outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <zlib.h>
#include "Canvas.h"

namespace PictureMaker {

namespace {

// Labels 8-connected patches and answers the mask of the largest (ties: the first met in row order).
std::vector<uint8_t> LargestPatch(const std::vector<uint8_t>& mask, int w, int h) {
    std::vector<int> label(mask.size(), 0);
    std::vector<int> stack;
    int best = 0, bestSize = 0, next = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!mask[start] || label[start]) continue;
        const int id = ++next;
        int size = 0;
        label[start] = id;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int x = i % w, y = i / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int j = ny * w + nx;
                    if (mask[j] && !label[j]) label[j] = id, stack.push_back(j);
                }
        }
        if (size > bestSize) best = id, bestSize = size;
    }
    std::vector<uint8_t> patch(mask.size(), 0);
    for (size_t i = 0; i < mask.size(); ++i) patch[i] = label[i] == best && best != 0;
    return patch;
}

float DistanceToSegment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Keeps the points of (first, last) that the open run needs, `first` itself included, `last` not.
void Simplify(const std::vector<OutlinePoint>& points, size_t first, size_t last, float tolerance, std::vector<OutlinePoint>& out) {
    float far = -1;
    size_t farIndex = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToSegment(points[i], points[first], points[last % points.size()]);
        if (d > far) far = d, farIndex = i;
    }
    if (far > tolerance) {
        Simplify(points, first, farIndex, tolerance, out);
        Simplify(points, farIndex, last, tolerance, out);
    } else {
        out.push_back(points[first]);
    }
}

}  // namespace

std::vector<OutlinePoint> TraceOutline(const Canvas& canvas, float alphaThreshold) {
    const int w = canvas.Width(), h = canvas.Height();
    const std::vector<float>& pixels = canvas.Pixels();
    std::vector<uint8_t> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = pixels[i * 4 + 3] >= alphaThreshold;
    const std::vector<uint8_t> patch = LargestPatch(mask, w, h);
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && patch[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; };

    // The first patch pixel in row order has open ground above it: its top edge is on the outer
    // edge. Walk the pixel edges keeping the patch on the right hand.
    const auto first = std::find(patch.begin(), patch.end(), 1);
    if (first == patch.end()) return {};
    const int start = static_cast<int>(first - patch.begin());
    const int sx = start % w, sy = start / w;
    static constexpr int kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};  // right, down, left, up
    int x = sx, y = sy, d = 0;
    std::vector<OutlinePoint> corners;
    for (bool first = true;; first = false) {
        const int dx = kDx[d], dy = kDy[d], nx = -dy, ny = dx;  // ny: the right hand, y down
        // The two pixels ahead of the corner (x, y): on the left and on the right of the way.
        const bool left = inside(x + std::min(0, dx) + std::min(0, -nx), y + std::min(0, dy) + std::min(0, -ny));
        const bool right = inside(x + std::min(0, dx) + std::min(0, nx), y + std::min(0, dy) + std::min(0, ny));
        int turn = d;
        if (left) turn = (d + 3) % 4;  // diagonal neighbours belong to the patch too
        else if (!right) turn = (d + 1) % 4;
        // Only the start corner is left along the first pixel's top edge.
        if (!first && x == sx && y == sy) break;
        if (turn != d || first) corners.push_back({static_cast<float>(x), static_cast<float>(y)});
        d = turn;
        x += kDx[d];
        y += kDy[d];
    }
    return corners;
}

std::vector<OutlinePoint> SimplifyClosed(const std::vector<OutlinePoint>& points, float tolerance) {
    if (points.size() < 4) return points;
    size_t far = 0;
    float farDistance = -1;
    for (size_t i = 1; i < points.size(); ++i) {
        const float dx = points[i].x - points[0].x, dy = points[i].y - points[0].y;
        if (dx * dx + dy * dy > farDistance) farDistance = dx * dx + dy * dy, far = i;
    }
    std::vector<OutlinePoint> out;
    Simplify(points, 0, far, tolerance, out);
    Simplify(points, far, points.size(), tolerance, out);
    return out;
}

std::string OutlineJson(const std::vector<OutlinePoint>& points, int width, int height, float boxSize) {
    const float scale = boxSize / static_cast<float>(std::max(width, height));
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const OutlinePoint& p : points) {
        const double x = (p.x - static_cast<float>(width) / 2) * scale, y = (static_cast<float>(height) / 2 - p.y) * scale;
        list.push_back({{"x", static_cast<int32_t>(std::trunc(x * 1000))}, {"y", static_cast<int32_t>(std::trunc(y * 1000))}});
    }
    nlohmann::ordered_json json;
    json["a"] = std::move(list);
    return json.dump();
}

std::string Gzip(const std::string& text) {
    z_stream stream{};
    // 15 + 16: a gzip wrapper; zlib leaves the time stamp zero.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("gzip: cannot start");
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("gzip: cannot finish");
    return out;
}

}  // namespace PictureMaker
