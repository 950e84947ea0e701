#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"

#include <cmath>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"

namespace MyProject::MojiDevTool {

namespace {
std::string Text(double value) { return Sorvel::NumericFormat::FormatDouble(value, ""); }
}  // namespace

bool operator==(const FeaturePoint& a, const FeaturePoint& b) {
    // abs of a NaN difference is NaN, and NaN < x is false: NaN angles are never equal.
    return a.touchIndex == b.touchIndex && a.index == b.index && a.point == b.point && std::abs(a.angleFrom - b.angleFrom) < CGPoint::kEpsilon &&
           std::abs(a.angleTo - b.angleTo) < CGPoint::kEpsilon;
}

std::string FeaturePoint::ToString() const {
    return std::to_string(index) + "," + Text(point.x) + "," + Text(point.y) + "," + Text(angleFrom) + "," + Text(angleTo);
}

}  // namespace MyProject::MojiDevTool
