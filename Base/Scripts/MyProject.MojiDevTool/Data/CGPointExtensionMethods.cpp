/*
 * Stateless plane geometry on points, plus a floating-point remainder and an angle-range test. The
 * point functions build on one another, distanceToLine resting on the distance, norm and dot
 * helpers, while isAngleBetween brings its angles into one turn through truncatingRemainder.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

#include <cmath>
#include <numbers>

namespace MyProject::MojiDevTool {

namespace CGPointExtensionMethods {

CGPoint upsideDown(CGPoint p) { return {p.x, 1.0 - p.y}; }

CGPoint normalize(CGPoint p, double dx, double dy, double scale) { return {(p.x - dx) * scale, (p.y - dy) * scale}; }

double distanceTo(CGPoint p, CGPoint q) { return std::sqrt(squareDistanceTo(p, q)); }

double squareDistanceTo(CGPoint p, CGPoint q) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    return dx * dx + dy * dy;
}

double dot(CGPoint p, CGPoint q) { return p.x * q.x + p.y * q.y; }

double norm(CGPoint p) { return std::sqrt(p.x * p.x + p.y * p.y); }

double distanceToLine(CGPoint p, CGPoint a, CGPoint b) {
    // Comparing squares avoids a root, and the early return keeps norm(ab) from being a zero
    // divisor below.
    if (squareDistanceTo(a, b) < CGPoint::kEpsilon * CGPoint::kEpsilon) return distanceTo(p, a);
    const CGPoint ap = p - a;
    const CGPoint ab = b - a;
    const double lengthAp = norm(ap);
    const double cosine = dot(ap, ab) / (lengthAp * norm(ab));
    return std::abs(lengthAp * std::sin(std::acos(cosine)));
}

double angleTo(CGPoint p, CGPoint q) { return std::atan2(q.y - p.y, q.x - p.x); }

double angleBetween(CGPoint p, CGPoint before, CGPoint next) { return (angleTo(before, p) + angleTo(p, next)) / 2.0; }

// a is the weight of the target and b that of p: a = 1, b = 3 lands a quarter of the way towards
// to.
CGPoint lerp(CGPoint p, CGPoint to, double a, double b) { return (p * b + to * a) / (a + b); }

}  // namespace CGPointExtensionMethods

namespace CGFloatExtensionMethods {

double truncatingRemainder(double v, double d) { return v - std::trunc(v / d) * d; }

}  // namespace CGFloatExtensionMethods

namespace FloatingPoint {

bool isAngleBetween(double angle, double from, double to) {
    if (std::isnan(angle)) return false;
    constexpr double twoPi = 2.0 * std::numbers::pi;
    // The added turn lifts the negative results of atan2: -pi/2 becomes 3pi/2.
    const double r = CGFloatExtensionMethods::truncatingRemainder(angle + twoPi, twoPi);
    const double f = CGFloatExtensionMethods::truncatingRemainder(from + twoPi, twoPi);
    double t = CGFloatExtensionMethods::truncatingRemainder(to + twoPi, twoPi);
    // A full-turn end reduces to 0; without this, the range 0 to 2 pi would match only 0.
    if (t == 0.0) t = twoPi;
    return f <= r && r <= t;
}

}  // namespace FloatingPoint

}  // namespace MyProject::MojiDevTool
