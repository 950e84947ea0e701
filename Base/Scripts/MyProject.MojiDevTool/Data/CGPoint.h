/*
 * A small double-precision point with arithmetic per axis, two kinds of near-equality and a
 * conversion to the float vector of glm.
 */
#pragma once
#include <glm/vec2.hpp>

namespace MyProject::MojiDevTool {

// A position of the recogniser: double precision, unit square, y upward.
struct CGPoint {
    static constexpr double kEpsilon = 1e-5;

    double x = 0.0;
    double y = 0.0;

    constexpr CGPoint() = default;
    constexpr CGPoint(double x_, double y_) : x(x_), y(y_) {}

    friend constexpr CGPoint operator+(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CGPoint operator-(CGPoint a, CGPoint b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies axis by axis, giving a point and not a dot product.
    friend constexpr CGPoint operator*(CGPoint a, CGPoint b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr CGPoint operator/(CGPoint a, CGPoint b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr CGPoint operator-(CGPoint a) { return {-a.x, -a.y}; }
    friend constexpr CGPoint operator*(CGPoint a, double s) { return {a.x * s, a.y * s}; }
    friend constexpr CGPoint operator*(double s, CGPoint a) { return {a.x * s, a.y * s}; }
    friend constexpr CGPoint operator/(CGPoint a, double s) { return {a.x / s, a.y / s}; }

    // Near-equality: the squared distance below kEpsilon squared.
    friend constexpr bool operator==(CGPoint a, CGPoint b) {
        // Comparing squares avoids a root. Near-equality does not carry over: a may equal b and b
        // equal c while a differs from c, so it does not suit hashing or sorted keys.
        const double dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(CGPoint a, CGPoint b) { return !(a == b); }
    // Per axis within kEpsilon (a box, where == is a circle).
    constexpr bool Equals(CGPoint other) const {
        const double dx = x - other.x, dy = y - other.y;
        // Points 0.000008 apart on both axes are Equals, but not ==, as their distance is about
        // 0.0000113. The sign is removed by hand because std::abs is not constexpr before C++23.
        return (dx < 0 ? -dx : dx) < kEpsilon && (dy < 0 ? -dy : dy) < kEpsilon;
    }

    // Narrowing to float can merge points that differ in double precision.
    glm::vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace MyProject::MojiDevTool
