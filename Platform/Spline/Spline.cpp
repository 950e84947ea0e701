/*
 * Stores the knots and builds Bezier curves from them on demand. Evaluation by normalised t goes
 * through a cached table of arc lengths: t becomes a distance, the distance a curve and its own u,
 * and the curve is then evaluated there. The nearest-point search works the other way, finding a
 * curve and u first and turning them back into t. Setters do not touch the cache; the table
 * notices a change by comparing knots when it is next used.
 */
#include "Platform/Spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"

namespace Platform {

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : m_Knots(std::move(knots)), m_Closed(closed) {}

const BezierKnot& Spline::GetKnot(int index) const {
    if (index < 0 || index >= Count()) throw IndexOutOfRangeException("Knot index " + std::to_string(index) + " is outside 0.." + std::to_string(Count() - 1) + ".");
    return m_Knots[static_cast<size_t>(index)];
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    // Called only for its range check, which throws before the list is changed.
    GetKnot(index);
    m_Knots[static_cast<size_t>(index)] = knot;
}

void Spline::Add(const BezierKnot& knot) { m_Knots.push_back(knot); }

void Spline::Insert(int index, const BezierKnot& knot) {
    // Count() itself is accepted and appends.
    if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("index");
    m_Knots.insert(m_Knots.begin() + index, knot);
}

void Spline::RemoveAt(int index) {
    GetKnot(index);
    m_Knots.erase(m_Knots.begin() + index);
}

void Spline::Clear() { m_Knots.clear(); }

void Spline::SetKnots(std::vector<BezierKnot> knots) { m_Knots = std::move(knots); }

void Spline::SetClosed(bool closed) { m_Closed = closed; }

int Spline::CurveCount() const {
    const int n = Count();
    // A single knot makes no curve even when closed, so it never joins to itself.
    if (n < 2) return 0;
    return m_Closed ? n : n - 1;
}

BezierCurve Spline::GetCurve(int curveIndex) const {
    if (curveIndex < 0 || curveIndex >= CurveCount()) throw ArgumentOutOfRangeException("curveIndex");
    const BezierKnot& a = m_Knots[static_cast<size_t>(curveIndex)];
    // The modulo matters only for a closed spline: with 3 knots, curve 2 runs from knot 2 back to
    // knot 0.
    const BezierKnot& b = m_Knots[static_cast<size_t>((curveIndex + 1) % Count())];
    return BezierCurve{a.Position, a.Position + a.Rotation * a.TangentOut, b.Position + b.Rotation * b.TangentIn, b.Position};
}

// The cache key is a copy of the knots and the closed flag, so a hit still costs a comparison over
// the knots. The edit mode is left out because it does not affect the shape. The returned
// reference is to the one shared table, which a later call refills after a change.
const Spline::LengthTable& Spline::Table() const {
    if (m_table.valid && m_table.closed == m_Closed && m_table.knots == m_Knots) return m_table;
    LengthTable& t = m_table;
    t.knots = m_Knots;
    t.closed = m_Closed;
    t.curveStart.clear();
    t.samples.clear();
    t.total = 0.0f;
    const int curves = CurveCount();
    t.curveStart.reserve(static_cast<size_t>(curves));
    t.samples.reserve(static_cast<size_t>(curves) * (kSamples + 1));
    for (int c = 0; c < curves; ++c) {
        const BezierCurve curve = GetCurve(c);
        t.curveStart.push_back(t.total);
        float length = 0.0f;
        glm::vec3 previous = curve.P0;
        // The leading zero gives each curve kSamples + 1 entries, so curve c starts at c *
        // (kSamples + 1), as the readers of the table assume.
        t.samples.push_back(0.0f);
        for (int k = 1; k <= kSamples; ++k) {
            const glm::vec3 p = curve.Position(static_cast<float>(k) / kSamples);
            // Adds up straight chords, so the length is an approximation that falls slightly short
            // on bends.
            length += glm::distance(previous, p);
            previous = p;
            t.samples.push_back(length);
        }
        t.total += length;
    }
    t.valid = true;
    return t;
}

float Spline::GetCurveLength(int curveIndex) const {
    if (curveIndex < 0 || curveIndex >= CurveCount()) throw ArgumentOutOfRangeException("curveIndex");
    return Table().samples[static_cast<size_t>(curveIndex) * (kSamples + 1) + kSamples];
}

float Spline::GetLength() const { return Table().total; }

// Needs at least one curve; the evaluating callers deal with fewer than two knots first.
void Spline::Locate(float t, int& curve, float& u) const {
    const LengthTable& table = Table();
    const int curves = CurveCount();
    t = std::clamp(t, 0.0f, 1.0f);
    if (!(table.total > 0.0f)) {
        // All knots on one spot: share t out evenly so the answer is still a knot position.
        const float scaled = t * static_cast<float>(curves);
        // With 3 curves, t = 0.5 scales to 1.5 and gives curve 1, u = 0.5; t = 1 scales to 3 and
        // is held at curve 2, u = 1.
        curve = std::min(static_cast<int>(scaled), curves - 1);
        u = scaled - static_cast<float>(curve);
        return;
    }
    const float d = t * table.total;
    // Finds the first curve starting beyond d and steps back one: with starts 0, 10, 30 and d = 12
    // that is curve 1, 2 units in. A zero-length curve shares its start with the next one and is
    // passed over.
    auto it = std::upper_bound(table.curveStart.begin(), table.curveStart.end(), d);
    curve = std::max(0, static_cast<int>(it - table.curveStart.begin()) - 1);
    const auto first = table.samples.begin() + static_cast<std::ptrdiff_t>(curve) * (kSamples + 1);
    // Rounding in the running total can put d just past the last curve's measured end.
    const float local = std::min(d - table.curveStart[static_cast<size_t>(curve)], first[kSamples]);
    auto s = std::upper_bound(first, first + kSamples + 1, local);
    // At the full length the search runs off the end, so k is held at kSamples - 1 to keep first[k
    // + 1] inside this curve; frac then becomes 1.
    int k = std::clamp(static_cast<int>(s - first) - 1, 0, kSamples - 1);
    const float span = first[k + 1] - first[k];
    // Coinciding samples have no span to divide by, so the interval's start is used.
    const float frac = span > 0.0f ? std::clamp((local - first[k]) / span, 0.0f, 1.0f) : 0.0f;
    u = (static_cast<float>(k) + frac) / kSamples;
}

// The inverse of Locate: interpolates linearly between the same samples, so t and u convert back
// consistently. The curve index is not checked here.
float Spline::LengthAt(int curve, float u) const {
    const LengthTable& table = Table();
    const auto first = table.samples.begin() + static_cast<std::ptrdiff_t>(curve) * (kSamples + 1);
    const float scaled = std::clamp(u, 0.0f, 1.0f) * kSamples;
    // u = 1 scales to kSamples; holding k one lower lets the remainder of 1 reach the last sample.
    const int k = std::min(static_cast<int>(scaled), kSamples - 1);
    return table.curveStart[static_cast<size_t>(curve)] + first[k] + (first[k + 1] - first[k]) * (scaled - static_cast<float>(k));
}

glm::vec3 Spline::EvaluatePosition(float t) const {
    if (m_Knots.empty()) return glm::vec3(0.0f);
    if (CurveCount() == 0) return m_Knots.front().Position;
    int curve = 0;
    float u = 0.0f;
    Locate(t, curve, u);
    return GetCurve(curve).Position(u);
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    if (CurveCount() == 0) return glm::vec3(0.0f);
    int curve = 0;
    float u = 0.0f;
    Locate(t, curve, u);
    return GetCurve(curve).Tangent(u);
}

SplineNearest Spline::GetNearestPoint(const glm::vec3& point) const {
    if (m_Knots.empty()) throw ArgumentOutOfRangeException("The spline has no knots.");
    if (CurveCount() == 0) {
        return SplineNearest{m_Knots.front().Position, 0.0f, glm::distance(point, m_Knots.front().Position)};
    }
    // Coarse pass over the length samples, then a golden-section search around the best one.
    int bestCurve = 0;
    float bestU = 0.0f;
    float bestD2 = std::numeric_limits<float>::infinity();
    for (int c = 0; c < CurveCount(); ++c) {
        const BezierCurve curve = GetCurve(c);
        for (int k = 0; k <= kSamples; ++k) {
            const float u = static_cast<float>(k) / kSamples;
            const glm::vec3 d = curve.Position(u) - point;
            const float d2 = glm::dot(d, d);
            // Strictly less, so on a tie the earlier curve and the smaller u win.
            if (d2 < bestD2) {
                bestD2 = d2;
                bestCurve = c;
                bestU = u;
            }
        }
    }
    const BezierCurve curve = GetCurve(bestCurve);
    auto dist2 = [&](float u) {
        const glm::vec3 d = curve.Position(u) - point;
        return glm::dot(d, d);
    };
    // The bracket reaches one sample to either side but stays within this curve. Knots shared with
    // a neighbour were sampled on both curves in the coarse pass.
    float lo = std::max(0.0f, bestU - 1.0f / kSamples);
    float hi = std::min(1.0f, bestU + 1.0f / kSamples);
    constexpr float kGolden = 0.618034f;
    // Each pass keeps about 0.618 of the bracket, so 40 passes shrink it by a factor of roughly
    // 4e-9, below what a float u can resolve.
    for (int i = 0; i < 40; ++i) {
        const float a = hi - (hi - lo) * kGolden;
        const float b = lo + (hi - lo) * kGolden;
        if (dist2(a) < dist2(b)) hi = b;
        else lo = a;
    }
    float u = (lo + hi) * 0.5f;
    // The search assumes a single minimum in the bracket; where that fails, the coarse sample is
    // kept, so the result is no worse than the first pass.
    if (dist2(bestU) < dist2(u)) u = bestU;
    const float total = GetLength();
    SplineNearest result;
    result.position = curve.Position(u);
    result.distance = std::sqrt(dist2(u));
    // A spline of zero length has no meaningful fraction, so t is 0.
    result.t = total > 0.0f ? std::clamp(LengthAt(bestCurve, u) / total, 0.0f, 1.0f) : 0.0f;
    return result;
}

Spline Spline::Transformed(const glm::mat4& matrix) const {
    // The knots' rotations are folded into the handles, which then sit in the target space as they are.
    Spline copy;
    copy.m_EditModeType = m_EditModeType;
    copy.m_Closed = m_Closed;
    copy.m_Knots.reserve(m_Knots.size());
    // Handles are offsets, so they take only the linear part; the translation would shift them.
    const glm::mat3 linear(matrix);
    for (const BezierKnot& k : m_Knots) {
        // The rotation stays identity, so GetCurve adds the converted handles unchanged.
        BezierKnot w;
        w.Position = glm::vec3(matrix * glm::vec4(k.Position, 1.0f));
        w.TangentIn = linear * (k.Rotation * k.TangentIn);
        w.TangentOut = linear * (k.Rotation * k.TangentOut);
        copy.m_Knots.push_back(w);
    }
    return copy;
}

}  // namespace Platform
