/*
 * Writes a sample as one comma-joined line, the integers through std::to_string and the
 * coordinates through the library's number formatter.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"

namespace MyProject::MojiDevTool {

namespace {
std::string Text(double value) { return Sorvel::NumericFormat::FormatDouble(value, ""); }
}  // namespace

std::string StrokePoint::ToString() const {
    return std::to_string(touchIndex) + "," + std::to_string(frame) + "," + Text(point.x) + "," + Text(point.y);
}

}  // namespace MyProject::MojiDevTool
