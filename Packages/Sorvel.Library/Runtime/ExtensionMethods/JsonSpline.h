#pragma once
#include <string>
#include <string_view>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform {
class Spline;
struct BezierKnot;
}  // namespace Platform

// A plain copy of a spline in the stored JSON form of the app's data. The field names are the JSON
// keys and the field order is the key order.
namespace Sorvel {

struct JsonBezierKnot {
    glm::vec3 Position{0.0f};
    glm::vec3 TangentIn{0.0f};   // relative to the knot
    glm::vec3 TangentOut{0.0f};  // relative to the knot
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    JsonBezierKnot() = default;
    explicit JsonBezierKnot(const Platform::BezierKnot& knot);
    Platform::BezierKnot ToKnot() const;
    friend bool operator==(const JsonBezierKnot&, const JsonBezierKnot&) = default;
};

struct JsonSpline {
    int m_EditModeType = 0;
    std::vector<JsonBezierKnot> m_Knots;
    double m_Length = 0.0;
    bool m_Closed = false;

    JsonSpline() = default;
    // Edit mode, knots, the length measured now and the closed flag.
    explicit JsonSpline(const Platform::Spline& spline);
    friend bool operator==(const JsonSpline&, const JsonSpline&) = default;

    // Pours the stored form over a live spline: edit mode, knots and closed flag are replaced. The
    // stored length is not, since the spline measures its own from the knots.
    void ApplyTo(Platform::Spline& spline) const;

    // Knots as {"Position":{x,y,z},"TangentIn":…,"TangentOut":…,"Rotation":{"value":{x,y,z,w}}}.
    std::string ToJson() const;
    // Missing keys keep their defaults; text that is not a JSON object is a format error.
    static JsonSpline FromJson(std::string_view json);
};

}  // namespace Sorvel
