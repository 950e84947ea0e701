/*
 * Cuts an outline into convex pieces by triangulating it and then gluing neighbours back together.
 * Pieces are rings of indices into one shared point list, so a common edge is found by comparing
 * integers rather than coordinates. An outline that is already convex and small enough skips the
 * triangulation. Points are copied out only at the end.
 */
#include "Platform/Physics/PolygonDecomposition.h"

#include <algorithm>
#include <numeric>
#include "Platform/Render/PolygonTriangulation.h"

namespace Platform {

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, negative for a right turn, near 0 when straight.
float Cross3(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) { return Cross(b - a, c - b); }
// Expects a counter-clockwise ring: a clockwise one turns right and fails. The small negative
// tolerance lets nearly straight corners pass despite rounding.
bool IsConvexRing(const std::vector<int>& ring, const std::vector<glm::vec2>& pts) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross3(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]) < -1e-7f) return false;
    return true;
}

std::vector<int> DropStraight(std::vector<int> ring, const std::vector<glm::vec2>& pts) {
    // After an erase the next corner slides into slot i, so i advances only when nothing was
    // removed. The ring never shrinks below a triangle.
    for (size_t i = 0; ring.size() > 3 && i < ring.size();) {
        size_t n = ring.size();
        if (IsStraightCorner(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]])) ring.erase(ring.begin() + static_cast<long>(i));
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
            // Two counter-clockwise neighbours run along their common edge in opposite directions,
            // hence the swapped match. Rings 0,1,2 and 0,2,3 meet at u = 2, v = 0 and join to
            // 0,1,2,3.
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

std::vector<std::vector<glm::vec2>> DecomposeConvex(const std::vector<glm::vec2>& path, int maxVertices) {
    maxVertices = std::max(maxVertices, 3);
    std::vector<glm::vec2> pts = SimplifyPolygon(path);
    if (pts.empty()) return {};
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    std::vector<int> whole(pts.size());
    std::iota(whole.begin(), whole.end(), 0);
    if (static_cast<int>(pts.size()) <= maxVertices && IsConvexRing(whole, pts)) pieces.push_back(whole);
    else
        for (const auto& t : TriangulatePolygon(pts)) pieces.push_back({t[0], t[1], t[2]});

    // Greedy merging of neighbours while the union stays convex and small enough.
    bool merged = true;
    // Each merge removes one piece and shifts the indices after b, so the search restarts; it ends
    // when a full pass joins nothing.
    while (merged) {
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a) {
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                std::vector<int> joined = JoinAcrossEdge(pieces[a], pieces[b]);
                if (joined.empty()) continue;
                joined = DropStraight(std::move(joined), pts);
                // Tested after the straight corners are gone, so a union of 9 points with one
                // straight corner still fits a limit of 8.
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
        // Drops slivers with almost no area, which would make useless collision shapes.
        if (SignedArea2(poly) > 1e-9f) out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace Platform
