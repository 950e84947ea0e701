#include "Platform/Physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Platform {

namespace {

constexpr float kWeld = 1e-5f;

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
float Cross3(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) { return Cross(b - a, c - b); }
float Length(const glm::vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A turn counts as straight when the sine of its angle is this small.
bool IsStraight(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    float la = Length(b - a), lb = Length(c - b);
    return std::abs(Cross3(a, b, c)) <= 1e-5f * la * lb;
}

// Drops repeated points, the closing repeat and straight (or folded-back) corners.
std::vector<glm::vec2> CleanPath(const std::vector<glm::vec2>& in) {
    std::vector<glm::vec2> out;
    for (const auto& p : in)
        if (out.empty() || Length(p - out.back()) > kWeld) out.push_back(p);
    while (out.size() > 1 && Length(out.front() - out.back()) <= kWeld) out.pop_back();
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        size_t n = out.size();
        for (size_t i = 0; i < n; ++i) {
            if (IsStraight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    // Inclusive of the edges, so a vertex touching a diagonal blocks that ear.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping over a counter-clockwise polygon; triangles as index triples.
std::vector<std::vector<int>> Triangulate(const std::vector<glm::vec2>& pts) {
    std::vector<int> ring(pts.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::vector<int>> tris;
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
            if (best < 0) break;
        }
        size_t i = static_cast<size_t>(best);
        tris.push_back({ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
        ring.erase(ring.begin() + best);
    }
    if (ring.size() == 3 && Cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) tris.push_back(ring);
    return tris;
}

bool IsConvexRing(const std::vector<int>& ring, const std::vector<glm::vec2>& pts) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross3(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]) < -1e-7f) return false;
    return true;
}

std::vector<int> DropStraight(std::vector<int> ring, const std::vector<glm::vec2>& pts) {
    for (size_t i = 0; ring.size() > 3 && i < ring.size();) {
        size_t n = ring.size();
        if (IsStraight(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]])) ring.erase(ring.begin() + static_cast<long>(i));
        else ++i;
    }
    return ring;
}

// Joins p and q across the edge p has as (u, v) and q as (v, u); empty when they share none.
std::vector<int> JoinAcrossEdge(const std::vector<int>& p, const std::vector<int>& q) {
    size_t np = p.size(), nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        int u = p[i], v = p[(i + 1) % np];
        for (size_t j = 0; j < nq; ++j) {
            if (q[j] != v || q[(j + 1) % nq] != u) continue;
            std::vector<int> out;
            for (size_t k = 0; k < np; ++k) out.push_back(p[(i + 1 + k) % np]);          // v ... u
            for (size_t k = 2; k < nq; ++k) out.push_back(q[(j + k) % nq]);             // after u ... before v
            return out;
        }
    }
    return {};
}

}  // namespace

float SignedArea2(const std::vector<glm::vec2>& path) {
    float a = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) a += Cross(path[i], path[(i + 1) % n]);
    return a;
}

std::vector<std::vector<glm::vec2>> DecomposeConvex(const std::vector<glm::vec2>& path, int maxVertices) {
    maxVertices = std::max(maxVertices, 3);
    std::vector<glm::vec2> pts = CleanPath(path);
    if (pts.empty()) return {};
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    std::vector<int> whole(pts.size());
    std::iota(whole.begin(), whole.end(), 0);
    if (static_cast<int>(pts.size()) <= maxVertices && IsConvexRing(whole, pts)) pieces.push_back(whole);
    else pieces = Triangulate(pts);

    // Greedy merging of neighbours while the union stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a) {
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                std::vector<int> joined = JoinAcrossEdge(pieces[a], pieces[b]);
                if (joined.empty()) continue;
                joined = DropStraight(std::move(joined), pts);
                if (static_cast<int>(joined.size()) > maxVertices || !IsConvexRing(joined, pts)) continue;
                pieces[a] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<long>(b));
                merged = true;
            }
        }
    }

    std::vector<std::vector<glm::vec2>> out;
    for (const auto& ring : pieces) {
        std::vector<glm::vec2> poly;
        for (int i : ring) poly.push_back(pts[i]);
        if (SignedArea2(poly) > 1e-9f) out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace Platform
