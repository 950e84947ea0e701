/*
 * Converts an outline between float points, integer thousandths and JSON text. Building from
 * floats scales and range-checks each coordinate, and GetPoints divides it back, so digits past
 * the third decimal are lost on the way. FromJson and ToString work on the stored integers
 * directly and do no scaling.
 */
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

// Out-of-range products would be undefined behaviour in the cast; they cannot be stored.
int32_t Scale(float value) {
    // 2.5 becomes 2500 and -0.0019 becomes -1. The work is done in double, which holds both
    // int32_t limits exactly; float would round the upper one up to 2147483648.
    const double scaled = std::trunc(static_cast<double>(value) * JsonCommonSpriteOutlineData::MULTIPLIER);
    // The condition is written as a negated range test so that NaN, which fails every comparison,
    // is rejected too.
    if (!(scaled >= std::numeric_limits<int32_t>::min() && scaled <= std::numeric_limits<int32_t>::max())) {
        throw Platform::OverflowException("outline point out of range");
    }
    return static_cast<int32_t>(scaled);
}

// An absent coordinate counts as 0, so {"x": 5} reads as (5, 0).
int32_t ReadCoordinate(const nlohmann::json& point, const char* name) {
    auto it = point.find(name);
    if (it == point.end()) return 0;
    return MasterJson::ReadValue<int>(*it, std::string("outline: ") + name);
}

}  // namespace

JsonCommonSpriteOutlineData::JsonCommonSpriteOutlineData(std::span<const glm::vec2> points) {
    a.reserve(points.size());
    for (const glm::vec2& p : points) a.emplace_back(Scale(p.x), Scale(p.y));
}

// A point built from 1.2345 is stored as 1234 and comes back as about 1.234.
std::vector<glm::vec2> JsonCommonSpriteOutlineData::GetPoints() const {
    std::vector<glm::vec2> points;
    points.reserve(a.size());
    for (const glm::ivec2& p : a) points.emplace_back(static_cast<float>(p.x) / MULTIPLIER, static_cast<float>(p.y) / MULTIPLIER);
    return points;
}

std::string JsonCommonSpriteOutlineData::ToString() const {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    // Each inner pair starts with a string, so the braces build an object and not a nested array.
    for (const glm::ivec2& p : a) points.push_back({{"x", p.x}, {"y", p.y}});
    nlohmann::ordered_json json;
    json["a"] = std::move(points);
    return json.dump(4);
}

JsonCommonSpriteOutlineData JsonCommonSpriteOutlineData::FromJson(std::string_view text) {
    // The last argument turns parse exceptions off; bad text yields a discarded value, which the
    // next check reports as a FormatException.
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Platform::FormatException("outline: not a JSON object");
    JsonCommonSpriteOutlineData data;
    auto it = json.find("a");
    // An object without "a" is accepted and gives an empty outline.
    if (it == json.end()) return data;
    if (!it->is_array()) throw Platform::FormatException("outline: a is not a list");
    for (const auto& point : *it) {
        if (!point.is_object()) throw Platform::FormatException("outline: a point is not an object");
        data.a.emplace_back(ReadCoordinate(point, "x"), ReadCoordinate(point, "y"));
    }
    return data;
}

}  // namespace MyProject
