#include "Platform/Render/LineGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Platform::LineGeometry {

namespace {

glm::vec2 Perp(glm::vec2 d) { return {-d.y, d.x}; }

glm::vec2 Direction(const glm::vec3& from, const glm::vec3& to, glm::vec2 fallback) {
    glm::vec2 d(to.x - from.x, to.y - from.y);
    float len = glm::length(d);
    return len > 1e-6f ? d / len : fallback;
}

}  // namespace

void Build(std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color32> colors, bool loop,
           int capVertices, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    vertices.clear();
    indices.clear();
    // Repeated points have no direction; keep the first of each run.
    thread_local std::vector<size_t> keep;
    keep.clear();
    for (size_t i = 0; i < points.size(); ++i)
        if (keep.empty() || glm::length(points[i] - points[keep.back()]) > 1e-6f) keep.push_back(i);
    if (loop && keep.size() > 2 && glm::length(points[keep.back()] - points[keep.front()]) <= 1e-6f) keep.pop_back();
    const size_t n = keep.size();
    if (n < 2) return;
    loop = loop && n > 2;

    thread_local std::vector<float> along;
    along.assign(n + 1, 0.0f);
    for (size_t k = 1; k <= n; ++k) {
        if (k == n && !loop) break;
        along[k] = along[k - 1] + glm::length(points[keep[k % n]] - points[keep[k - 1]]);
    }
    const float total = loop ? along[n] : along[n - 1];
    auto u = [&](size_t k) { return total > 0 ? along[k] / total : 0.0f; };

    // Directions of the segments leaving each point.
    thread_local std::vector<glm::vec2> dirs;
    dirs.assign(n, glm::vec2(1, 0));
    glm::vec2 last(1, 0);
    for (size_t k = 0; k < n; ++k) {
        if (k + 1 == n && !loop) {
            dirs[k] = last;
            break;
        }
        dirs[k] = last = Direction(points[keep[k]], points[keep[(k + 1) % n]], last);
    }

    thread_local std::vector<size_t> joins;
    joins.clear();
    auto addPair = [&](size_t k, float uValue) {
        const size_t i = keep[k];
        glm::vec2 in = (k == 0) ? (loop ? dirs[n - 1] : dirs[0]) : dirs[k - 1];
        glm::vec2 out = dirs[k];
        if (!loop && k + 1 == n) out = in;
        glm::vec2 normal = Perp(in) + Perp(out);
        float nl = glm::length(normal);
        normal = nl > 1e-4f ? normal / nl : Perp(in);
        const float cosHalfTurn = nl * 0.5f;
        // Miter: the offset that keeps both edges at the half width, held to twice the half width. A
        // round-ended line is a round pen: past a right angle its mitre would reach beyond the pen, so the
        // join keeps the half width and a disc rounds the corner.
        const bool roundJoin = capVertices > 0 && cosHalfTurn < 0.7071f && k > 0 && (loop || k + 1 < n);
        if (roundJoin) joins.push_back(k);
        float scale = roundJoin ? 1.0f : 1.0f / std::max(cosHalfTurn, 0.5f);
        float half = widths[i] * 0.5f * scale;
        glm::vec3 offset(normal * half, 0.0f);
        vertices.push_back({points[i] + offset, {uValue, 1.0f}, colors[i]});
        vertices.push_back({points[i] - offset, {uValue, 0.0f}, colors[i]});
    };
    for (size_t k = 0; k < n; ++k) addPair(k, u(k));
    if (loop) addPair(0, 1.0f);
    const size_t pairs = vertices.size() / 2;
    for (size_t k = 0; k + 1 < pairs; ++k) {
        auto a = static_cast<uint32_t>(2 * k);
        for (uint32_t x : {a, a + 1, a + 3, a + 3, a + 2, a}) indices.push_back(x);
    }

    if (capVertices <= 0) return;
    // Fans around a point: half discs at the ends, turning from one side of the line to the other, and
    // whole discs at the round joins.
    auto fan = [&](size_t k, glm::vec2 outward, float uValue, float sweep, int steps) {
        const size_t i = keep[k];
        const float half = widths[i] * 0.5f;
        auto centre = static_cast<uint32_t>(vertices.size());
        vertices.push_back({points[i], {uValue, 0.5f}, colors[i]});
        glm::vec2 side = Perp(outward);
        for (int s = 0; s <= steps; ++s) {
            float a = sweep * static_cast<float>(s) / static_cast<float>(steps);
            glm::vec2 d = side * std::cos(a) + outward * std::sin(a);
            vertices.push_back({points[i] + glm::vec3(d * half, 0.0f), {uValue, 0.5f}, colors[i]});
            if (s > 0) {
                auto v = static_cast<uint32_t>(vertices.size() - 1);
                for (uint32_t x : {centre, v - 1, v}) indices.push_back(x);
            }
        }
    };
    constexpr float kPi = 3.14159265f;
    for (size_t k : joins) fan(k, dirs[k], u(k), 2.0f * kPi, 2 * (capVertices + 1));
    if (loop) return;
    fan(0, -dirs[0], 0.0f, kPi, capVertices + 1);
    fan(n - 1, dirs[n - 1], 1.0f, kPi, capVertices + 1);
}

}  // namespace Platform::LineGeometry
