#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {

// One cubic piece of a closed contour: from P0 through the controls P1 and P2 to the next
// segment's P0 (the last segment ends at the first one's).
struct BezierPathSegment {
    glm::vec2 P0{0.0f};
    glm::vec2 P1{0.0f};
    glm::vec2 P2{0.0f};
};

// How finely a contour is cut into straight pieces, in the contour's own units.
struct TessellationOptions {
    // Longest straight piece along a straight segment.
    float stepDistance = 100.0f;
    // A curve's chord may stray this far from the curve before another point is taken.
    float maxCordDeviation = 0.05f;
    // ... or turn this many radians.
    float maxTanAngleDeviation = 0.05f;
    // Parameter step at which curves are sampled (0.1: ten samples per segment at most).
    float samplingStepSize = 0.1f;
};

// A filled shape as triangles: vertices in the contour's own coordinates, three indices per triangle,
// every triangle counter-clockwise whichever way the contour winds.
struct TessellatedShape {
    std::vector<glm::vec2> vertices;
    std::vector<uint32_t> indices;
};

// The contour as a closed polyline (no repeated closing point), in walking order.
std::vector<glm::vec2> FlattenContour(std::span<const BezierPathSegment> contour, const TessellationOptions& options);

// Fills a simple closed contour: the triangles cover its flattened outline exactly once, and every
// edge inside the shape belongs to two triangles that walk it in opposite directions. A contour that
// encloses nothing gives no triangles.
TessellatedShape TessellateContour(std::span<const BezierPathSegment> contour, const TessellationOptions& options);

}  // namespace Platform
