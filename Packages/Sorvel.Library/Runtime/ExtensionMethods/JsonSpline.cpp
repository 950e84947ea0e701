/*
 * Converts between a live spline, its plain copy and JSON text. On the way out, the constructor
 * reads the live spline and ToJson writes the copy knot by knot; on the way in, FromJson builds a
 * copy that ApplyTo writes to a live spline. JSON syntax errors and values of the wrong type leave
 * FromJson as Platform::FormatException.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/JsonSpline.h"
#include <nlohmann/json.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Spline/Spline.h"

namespace Sorvel {

namespace {

using Json = nlohmann::ordered_json;

Json Vec3ToJson(const glm::vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Missing axes fall back one by one: an object holding only x = 2, with a zero fallback, gives (2,
// 0, 0). An axis of the wrong type makes value() throw instead, which FromJson converts.
glm::vec3 Vec3FromJson(const Json& j, const glm::vec3& fallback) {
    if (!j.is_object()) return fallback;
    return {j.value("x", fallback.x), j.value("y", fallback.y), j.value("z", fallback.z)};
}

Json KnotToJson(const JsonBezierKnot& k) {
    Json rotation{{"x", k.Rotation.x}, {"y", k.Rotation.y}, {"z", k.Rotation.z}, {"w", k.Rotation.w}};
    return Json{{"Position", Vec3ToJson(k.Position)},
                {"TangentIn", Vec3ToJson(k.TangentIn)},
                {"TangentOut", Vec3ToJson(k.TangentOut)},
                {"Rotation", Json{{"value", std::move(rotation)}}}};
}

JsonBezierKnot KnotFromJson(const Json& j) {
    JsonBezierKnot k;
    // An entry that is not an object becomes a default knot instead of being dropped, so the knots
    // after it keep their index.
    if (!j.is_object()) return k;
    if (j.contains("Position")) k.Position = Vec3FromJson(j["Position"], k.Position);
    if (j.contains("TangentIn")) k.TangentIn = Vec3FromJson(j["TangentIn"], k.TangentIn);
    if (j.contains("TangentOut")) k.TangentOut = Vec3FromJson(j["TangentOut"], k.TangentOut);
    if (j.contains("Rotation") && j["Rotation"].is_object() && j["Rotation"].contains("value")) {
        const Json& q = j["Rotation"]["value"];
        if (q.is_object()) {
            // The constructor call passes w first, unlike the x, y, z, w order of the JSON;
            // reading by key keeps the two orders independent.
            k.Rotation = glm::quat(q.value("w", k.Rotation.w), q.value("x", k.Rotation.x), q.value("y", k.Rotation.y), q.value("z", k.Rotation.z));
        }
    }
    return k;
}

}  // namespace

JsonBezierKnot::JsonBezierKnot(const Platform::BezierKnot& knot)
    : Position(knot.Position), TangentIn(knot.TangentIn), TangentOut(knot.TangentOut), Rotation(knot.Rotation) {}

Platform::BezierKnot JsonBezierKnot::ToKnot() const { return Platform::BezierKnot(Position, TangentIn, TangentOut, Rotation); }

JsonSpline::JsonSpline(const Platform::Spline& spline)
    : m_EditModeType(static_cast<int>(spline.EditMode())), m_Length(spline.GetLength()), m_Closed(spline.Closed()) {
    m_Knots.reserve(static_cast<size_t>(spline.Count()));
    for (const auto& k : spline.Knots()) m_Knots.emplace_back(k);
}

void JsonSpline::ApplyTo(Platform::Spline& spline) const {
    std::vector<Platform::BezierKnot> knots;
    knots.reserve(m_Knots.size());
    for (const auto& k : m_Knots) knots.push_back(k.ToKnot());
    spline.SetEditMode(static_cast<Platform::SplineEditMode>(m_EditModeType));
    spline.SetKnots(std::move(knots));
    spline.SetClosed(m_Closed);
}

std::string JsonSpline::ToJson() const {
    // Starting from an explicit array makes a spline without knots write [] where a default Json
    // value would write null.
    Json knots = Json::array();
    for (const auto& k : m_Knots) knots.push_back(KnotToJson(k));
    Json j{{"m_EditModeType", m_EditModeType}, {"m_Knots", std::move(knots)}, {"m_Length", m_Length}, {"m_Closed", m_Closed}};
    return j.dump();
}

JsonSpline JsonSpline::FromJson(std::string_view json) {
    // With exceptions turned off, a syntax error gives a discarded value, so the next check covers
    // both broken text and valid JSON that is not an object, such as [1].
    Json j = Json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw Platform::FormatException("Not a spline object.");
    JsonSpline s;
    // value() uses the default only for a missing key; a key with an incompatible type, such as
    // text for m_Length, throws and is converted below.
    try {
        s.m_EditModeType = j.value("m_EditModeType", s.m_EditModeType);
        s.m_Length = j.value("m_Length", s.m_Length);
        s.m_Closed = j.value("m_Closed", s.m_Closed);
        if (j.contains("m_Knots") && j["m_Knots"].is_array()) {
            for (const auto& k : j["m_Knots"]) s.m_Knots.push_back(KnotFromJson(k));
        }
    } catch (const nlohmann::json::exception& e) {
        throw Platform::FormatException(e.what());
    }
    return s;
}

}  // namespace Sorvel
