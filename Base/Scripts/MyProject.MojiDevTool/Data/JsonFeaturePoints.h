#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"

namespace MyProject::MojiDevTool {

// One feature point as a reference-pattern file stores it (f touchIndex, a index, b x, c y,
// d angleFrom, e angleTo).
struct JsonFeaturePoint {
    int32_t f = 0;
    int32_t a = 0;
    double b = 0.0;
    double c = 0.0;
    double d = FeaturePoint::kNoAngle;
    double e = FeaturePoint::kNoAngle;

    JsonFeaturePoint() = default;
    explicit JsonFeaturePoint(const FeaturePoint& point);
    FeaturePoint ToFeaturePoint() const;
};

// The feature points of one reference writing: the content of one pattern file (gzip JSON {"a": [...]}),
// stroke after stroke, each stroke in ascending index.
struct JsonFeaturePoints {
    std::vector<JsonFeaturePoint> a;
    // Where the writing sat in its box before it was normalised (left, bottom, right, top; "box" in
    // the file): what tells a small kana from its full-size twin. Absent in older files.
    std::optional<std::array<double, 4>> box;

    JsonFeaturePoints() = default;
    explicit JsonFeaturePoints(std::span<const FeaturePoint> points);

    std::vector<FeaturePoint> ToFeaturePoints() const;

    // A missing angle is written as null; null, "NaN" and a missing key all read back as not-a-number.
    // Text that is not such an object throws FormatException naming sourceName.
    static JsonFeaturePoints FromJson(const std::string& text, const std::string& sourceName);
    std::string ToJson() const;
};

}  // namespace MyProject::MojiDevTool
