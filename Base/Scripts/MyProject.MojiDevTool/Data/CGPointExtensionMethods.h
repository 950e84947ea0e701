#pragma once
#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPoint.h"

namespace MyProject::MojiDevTool {

// The geometry every recogniser stage shares; p is the point the function is called on.
namespace CGPointExtensionMethods {
CGPoint upsideDown(CGPoint p);
CGPoint normalize(CGPoint p, double dx, double dy, double scale);
double distanceTo(CGPoint p, CGPoint q);
double squareDistanceTo(CGPoint p, CGPoint q);
double dot(CGPoint p, CGPoint q);
double norm(CGPoint p);
// Distance from the infinite line through a and b; the plain distance to a when a and b coincide.
// Not a number when p equals a or the cosine rounds past +-1.
double distanceToLine(CGPoint p, CGPoint a, CGPoint b);
double angleTo(CGPoint p, CGPoint q);
double angleBetween(CGPoint p, CGPoint before, CGPoint next);
// (p * b + to * a) / (a + b).
CGPoint lerp(CGPoint p, CGPoint to, double a, double b);
}  // namespace CGPointExtensionMethods

namespace CGFloatExtensionMethods {
// The remainder that keeps the sign of v.
double truncatingRemainder(double v, double d);
}  // namespace CGFloatExtensionMethods

namespace FloatingPoint {
// Whether angle lies in [from, to] once all three are taken modulo 2 pi (an end of 0 means 2 pi).
// No wrap-around: a range whose start is past its end matches nothing.
bool isAngleBetween(double angle, double from, double to);
}  // namespace FloatingPoint

}  // namespace MyProject::MojiDevTool
