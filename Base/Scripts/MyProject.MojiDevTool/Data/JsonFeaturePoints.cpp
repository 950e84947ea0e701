/*
 * Converts feature points between the in-memory form and JSON text. Reading parses without parser
 * exceptions and then checks the structure by hand, so a malformed file ends in a FormatException
 * that carries the source name. Writing mirrors it, and a missing angle is NaN in memory but null
 * in the text. The optional box travels only through FromJson and ToJson, not through the
 * conversions from and to FeaturePoint.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::MojiDevTool {

namespace {

// An absent key, null and the text "NaN" all mean no direction; anything else that is not a
// number, such as true or "1.5", throws.
double ReadAngle(const nlohmann::json& entry, const char* key, const std::string& sourceName) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return FeaturePoint::kNoAngle;
    if (it->is_number()) return it->get<double>();
    if (it->is_string() && it->get<std::string>() == "NaN") return FeaturePoint::kNoAngle;
    throw Platform::FormatException(sourceName + ": the angle \"" + key + "\" is not a number");
}

// JSON has no notation for NaN or infinity, so an infinite angle also becomes null and reads back
// as missing.
nlohmann::json WriteAngle(double angle) { return std::isfinite(angle) ? nlohmann::json(angle) : nlohmann::json(nullptr); }

}  // namespace

JsonFeaturePoint::JsonFeaturePoint(const FeaturePoint& point)
    : f(point.touchIndex), a(point.index), b(point.point.x), c(point.point.y), d(point.angleFrom), e(point.angleTo) {}

FeaturePoint JsonFeaturePoint::ToFeaturePoint() const { return FeaturePoint(f, a, CGPoint(b, c), d, e); }

// The points carry no box, so box stays unset until the caller fills it in.
JsonFeaturePoints::JsonFeaturePoints(std::span<const FeaturePoint> points) {
    a.reserve(points.size());
    for (const FeaturePoint& point : points) a.emplace_back(point);
}

std::vector<FeaturePoint> JsonFeaturePoints::ToFeaturePoints() const {
    std::vector<FeaturePoint> points;
    points.reserve(a.size());
    for (const JsonFeaturePoint& point : a) points.push_back(point.ToFeaturePoint());
    return points;
}

JsonFeaturePoints JsonFeaturePoints::FromJson(const std::string& text, const std::string& sourceName) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Platform::FormatException(sourceName + ": not JSON");
    // The key must be known to exist before the lookup, because operator[] on a const JSON object
    // does not insert a missing key and requires it to be present.
    if (!json.is_object() || !json.contains("a") || !json["a"].is_array()) throw Platform::FormatException(sourceName + ": no feature-point array \"a\"");
    JsonFeaturePoints result;
    result.a.reserve(json["a"].size());
    for (const nlohmann::json& entry : json["a"]) {
        // Each contains comes before its lookup for the same reason. The integer test looks at the
        // notation: f written as 3.0 is refused, while b and c take 3 as well as 3.0.
        const bool whole = entry.is_object() && entry.contains("f") && entry["f"].is_number_integer() && entry.contains("a") &&
                           entry["a"].is_number_integer() && entry.contains("b") && entry["b"].is_number() && entry.contains("c") && entry["c"].is_number();
        // Each accepted entry adds one element, so the current size is the zero-based position of
        // the failing entry.
        if (!whole)
            throw Platform::FormatException(sourceName + ": feature point " + std::to_string(result.a.size()) + " needs integers f, a and numbers b, c");
        JsonFeaturePoint point;
        const std::string where = sourceName + " feature point " + std::to_string(result.a.size());
        point.f = MasterJson::ReadMember<int>(entry, "f", where);
        point.a = MasterJson::ReadMember<int>(entry, "a", where);
        point.b = entry["b"].get<double>();
        point.c = entry["c"].get<double>();
        point.d = ReadAngle(entry, "d", sourceName);
        point.e = ReadAngle(entry, "e", sourceName);
        result.a.push_back(point);
    }
    // Leaving the key out is fine, but a box that is present must be complete: even null is
    // refused.
    if (const auto box = json.find("box"); box != json.end()) {
        if (!box->is_array() || box->size() != 4 || !std::all_of(box->begin(), box->end(), [](const nlohmann::json& v) { return v.is_number(); }))
            throw Platform::FormatException(sourceName + ": \"box\" needs four numbers");
        result.box = std::array<double, 4>{(*box)[0].get<double>(), (*box)[1].get<double>(), (*box)[2].get<double>(), (*box)[3].get<double>()};
    }
    return result;
}

std::string JsonFeaturePoints::ToJson() const {
    nlohmann::json points = nlohmann::json::array();
    for (const JsonFeaturePoint& point : a)
        points.push_back({{"f", point.f}, {"a", point.a}, {"b", point.b}, {"c", point.c}, {"d", WriteAngle(point.d)}, {"e", WriteAngle(point.e)}});
    nlohmann::json file{{"a", std::move(points)}};
    // Written only when set, so a writing without a box reads back without one.
    if (box) file["box"] = *box;
    return file.dump();
}

}  // namespace MyProject::MojiDevTool
