/*
 * Cuts a closed outline into triangles by removing one convex corner at a time from a shrinking
 * ring of indices. TriangulatePolygon expects what SimplifyPolygon returns, wound so that
 * SignedArea2 is positive, and checks neither. The sign of one cross product decides every turn
 * and containment test. No state is kept between calls.
 */
#include "Platform/Render/PolygonTriangulation.h"

#include <cmath>
#include <numeric>

namespace Platform {

namespace {

constexpr float kWeld = 1e-5f;

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, and twice the signed area of the triangle abc.
float Cross3(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) { return Cross(b - a, c - b); }
float Length(const glm::vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Holds only for a counter-clockwise triangle, which the caller's convexity test ensures.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    // Inclusive of the edges, so a vertex touching a diagonal blocks that ear.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

bool IsStraightCorner(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    // Scaling by both edge lengths makes the test independent of size; a zero-length edge gives 0
    // <= 0 and counts as straight.
    return std::abs(Cross3(a, b, c)) <= 1e-5f * Length(b - a) * Length(c - b);
}

float SignedArea2(const std::vector<glm::vec2>& path) {
    float a = 0;
    // The unit square from the origin sums 0 + 1 + 1 + 0 = 2.
    for (size_t i = 0, n = path.size(); i < n; ++i) a += Cross(path[i], path[(i + 1) % n]);
    return a;
}

std::vector<glm::vec2> SimplifyPolygon(const std::vector<glm::vec2>& in) {
    std::vector<glm::vec2> out;
    for (const auto& p : in)
        if (out.empty() || Length(p - out.back()) > kWeld) out.push_back(p);
    while (out.size() > 1 && Length(out.front() - out.back()) <= kWeld) out.pop_back();
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        size_t n = out.size();
        for (size_t i = 0; i < n; ++i) {
            if (IsStraightCorner(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
                // Removal gives both neighbours new corners, so the scan restarts. Dropping a
                // folded-back tip can leave two equal points, which the next scan removes as
                // straight.
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<glm::vec2>& pts) {
    std::vector<int> ring(pts.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::array<int, 3>> tris;
    while (ring.size() > 3) {
        size_t m = ring.size();
        int best = -1;
        for (size_t i = 0; i < m && best < 0; ++i) {
            int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (Cross3(pts[a], pts[b], pts[c]) <= 0) continue;
            bool blocked = false;
            for (int j : ring) {
                if (j == a || j == b || j == c) continue;
                const glm::vec2& p = pts[j];
                // A repeated position would otherwise block its own corner, as InTriangle includes
                // the vertices.
                if (p == pts[a] || p == pts[b] || p == pts[c]) continue;
                if (InTriangle(p, pts[a], pts[b], pts[c])) { blocked = true; break; }
            }
            if (!blocked) best = static_cast<int>(i);
        }
        if (best < 0) {
            // Self-touching or self-crossing input: take the sharpest convex corner so clipping still ends.
            float most = 0;
            for (size_t i = 0; i < m; ++i) {
                float c = Cross3(pts[ring[(i + m - 1) % m]], pts[ring[i]], pts[ring[(i + 1) % m]]);
                if (c > most) { most = c; best = static_cast<int>(i); }
            }
            // No left turn remains, so the rest of the ring stays uncovered.
            if (best < 0) break;
        }
        size_t i = static_cast<size_t>(best);
        // Stores indices into pts, not ring positions, so they stay valid after the erase.
        tris.push_back({ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
        ring.erase(ring.begin() + best);
    }
    if (ring.size() == 3 && Cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) tris.push_back({ring[0], ring[1], ring[2]});
    return tris;
}

}  // namespace Platform
