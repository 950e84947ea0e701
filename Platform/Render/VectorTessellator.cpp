#include "Platform/Render/VectorTessellator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include "Platform/Render/PolygonTriangulation.h"

namespace Platform {

namespace {

glm::vec2 Point(const glm::vec2 (&c)[4], float t) {
    const float u = 1.0f - t;
    return u * u * u * c[0] + 3.0f * u * u * t * c[1] + 3.0f * u * t * t * c[2] + t * t * t * c[3];
}

glm::vec2 Tangent(const glm::vec2 (&c)[4], float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (c[1] - c[0]) + 6.0f * u * t * (c[2] - c[1]) + 3.0f * t * t * (c[3] - c[2]);
}

float DistanceToChord(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 <= 0.0f) return glm::length(p - a);
    const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

float AngleBetween(const glm::vec2& a, const glm::vec2& b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A vanishing tangent (a control point on its end point) says nothing about the turn.
    if (la <= 1e-9f || lb <= 1e-9f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

bool IsStraight(const glm::vec2 (&c)[4]) {
    const glm::vec2 d = c[3] - c[0];
    const float length = glm::length(d);
    if (length <= 1e-9f) return glm::length(c[1] - c[0]) <= 1e-9f && glm::length(c[2] - c[0]) <= 1e-9f;
    const glm::vec2 n(-d.y / length, d.x / length);
    return std::abs(glm::dot(c[1] - c[0], n)) <= 1e-6f * length && std::abs(glm::dot(c[2] - c[0], n)) <= 1e-6f * length;
}

// Appends the segment's points up to, not including, its end (the next segment's start).
void FlattenSegment(const glm::vec2 (&c)[4], const TessellationOptions& options, std::vector<glm::vec2>& out) {
    out.push_back(c[0]);
    if (IsStraight(c)) {
        const float length = glm::length(c[3] - c[0]);
        const int pieces = options.stepDistance > 0.0f ? std::max(1, static_cast<int>(std::ceil(length / options.stepDistance))) : 1;
        for (int k = 1; k < pieces; ++k) out.push_back(c[0] + (c[3] - c[0]) * (static_cast<float>(k) / pieces));
        return;
    }
    const float step = std::clamp(options.samplingStepSize, 1e-3f, 1.0f);
    const int samples = static_cast<int>(std::ceil(1.0f / step - 1e-4f));
    float lastT = 0.0f;
    for (int k = 1; k <= samples; ++k) {
        const float t = std::min(1.0f, k * step);
        // The run from the last kept point to t is one chord as long as it stays close to the curve
        // and turns little; otherwise the sample before t is kept.
        const float previous = std::min(1.0f, (k - 1) * step);
        const glm::vec2 from = Point(c, lastT), to = Point(c, t);
        const bool strays = DistanceToChord(Point(c, (lastT + t) * 0.5f), from, to) > options.maxCordDeviation;
        const bool turns = AngleBetween(Tangent(c, lastT), Tangent(c, t)) > options.maxTanAngleDeviation;
        if ((strays || turns) && previous > lastT) {
            out.push_back(Point(c, previous));
            lastT = previous;
        }
    }
    // The final run ends at the segment's end, which the next segment starts with.
}

}  // namespace

std::vector<glm::vec2> FlattenContour(std::span<const BezierPathSegment> contour, const TessellationOptions& options) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < contour.size(); ++i) {
        const BezierPathSegment& s = contour[i];
        const glm::vec2 c[4] = {s.P0, s.P1, s.P2, contour[(i + 1) % contour.size()].P0};
        FlattenSegment(c, options, out);
    }
    return out;
}

TessellatedShape TessellateContour(std::span<const BezierPathSegment> contour, const TessellationOptions& options) {
    TessellatedShape shape;
    shape.vertices = SimplifyPolygon(FlattenContour(contour, options));
    if (SignedArea2(shape.vertices) < 0.0f) std::reverse(shape.vertices.begin(), shape.vertices.end());
    for (const auto& t : TriangulatePolygon(shape.vertices))
        for (int i : t) shape.indices.push_back(static_cast<uint32_t>(i));
    return shape;
}

}  // namespace Platform
