#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPoint.h"

namespace MyProject::MojiDevTool {

// A characteristic point of a stroke with its incoming and outgoing direction (radians, atan2);
// a missing direction (start or end of a stroke) is not a number.
struct FeaturePoint {
    static constexpr double kNoAngle = std::numeric_limits<double>::quiet_NaN();

    int32_t touchIndex = 0;
    // The sample's position within its own stroke's samples.
    int32_t index = 0;
    CGPoint point;
    double angleFrom = kNoAngle;
    double angleTo = kNoAngle;

    constexpr FeaturePoint() = default;
    constexpr FeaturePoint(int32_t touchIndex_, int32_t index_, CGPoint point_, double angleFrom_, double angleTo_)
        : touchIndex(touchIndex_), index(index_), point(point_), angleFrom(angleFrom_), angleTo(angleTo_) {}
    constexpr FeaturePoint(const FeaturePoint& other, double angleFrom_, double angleTo_)
        : FeaturePoint(other.touchIndex, other.index, other.point, angleFrom_, angleTo_) {}

    // A not-a-number angle never compares equal, not even to itself.
    friend bool operator==(const FeaturePoint& a, const FeaturePoint& b);
    friend bool operator!=(const FeaturePoint& a, const FeaturePoint& b) { return !(a == b); }

    // "index,x,y,angleFrom,angleTo".
    std::string ToString() const;
};

}  // namespace MyProject::MojiDevTool
