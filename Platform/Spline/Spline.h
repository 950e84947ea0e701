#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Spline/BezierKnot.h"

namespace Platform {

// How an editor would shape the handles of new knots. Stored with the spline and given back as it
// was; evaluation always uses the knots' own handles.
enum class SplineEditMode { CatmullRom = 0, Bezier = 1, AutoSmooth = 2 };
PLATFORM_ENUM_NAMES(SplineEditMode, CatmullRom, Bezier, AutoSmooth)

// The nearest point of a spline to a given point.
struct SplineNearest {
    glm::vec3 position{0.0f};
    float t = 0.0f;          // normalised, as EvaluatePosition takes it
    float distance = 0.0f;
};

// A chain of cubic Bezier curves through its knots, open or closed (the last knot joins the first).
// Curve i runs from knot i to knot i + 1 with the handles Position + Rotation * TangentOut of the first
// and Position + Rotation * TangentIn of the second. A normalised t in 0..1 is a fraction of the
// spline's length, so equal steps of t are equal steps along the curve. Lengths are measured once per
// change and cached (fields written straight from a file are noticed too).
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

    int Count() const { return static_cast<int>(m_Knots.size()); }
    const std::vector<BezierKnot>& Knots() const { return m_Knots; }
    // IndexOutOfRangeException outside 0..Count-1.
    const BezierKnot& GetKnot(int index) const;
    void SetKnot(int index, const BezierKnot& knot);
    void Add(const BezierKnot& knot);
    // index in 0..Count; ArgumentOutOfRangeException otherwise.
    void Insert(int index, const BezierKnot& knot);
    void RemoveAt(int index);
    void Clear();
    void SetKnots(std::vector<BezierKnot> knots);

    bool Closed() const { return m_Closed; }
    void SetClosed(bool closed);
    SplineEditMode EditMode() const { return m_EditModeType; }
    void SetEditMode(SplineEditMode mode) { m_EditModeType = mode; }

    // Open: Count - 1 curves; closed: Count (fewer than two knots make none).
    int CurveCount() const;
    // ArgumentOutOfRangeException outside 0..CurveCount-1.
    BezierCurve GetCurve(int curveIndex) const;
    float GetCurveLength(int curveIndex) const;
    float GetLength() const;

    // t is clamped to 0..1. No knots: the origin; one knot: its position.
    glm::vec3 EvaluatePosition(float t) const;
    // Direction of travel at t, scaled as the curve's derivative; zero with fewer than two knots.
    glm::vec3 EvaluateTangent(float t) const;
    // ArgumentOutOfRangeException for a spline without knots.
    SplineNearest GetNearestPoint(const glm::vec3& point) const;

    // A copy with positions and handles taken through the matrix (for world-space evaluation).
    Spline Transformed(const glm::mat4& matrix) const;

    friend bool operator==(const Spline& a, const Spline& b) {
        return a.m_EditModeType == b.m_EditModeType && a.m_Knots == b.m_Knots && a.m_Closed == b.m_Closed;
    }

    // Stored names as the app's saved splines use them.
    PLATFORM_RECORD(Spline, m_EditModeType, m_Knots, m_Closed)

private:
    // Arc length at evenly spaced curve parameters: kSamples + 1 values per curve, starting at 0.
    static constexpr int kSamples = 64;
    struct LengthTable {
        bool valid = false;
        std::vector<BezierKnot> knots;   // what the table was measured for
        bool closed = false;
        std::vector<float> curveStart;   // cumulative length before each curve
        std::vector<float> samples;      // per curve, kSamples + 1 arc lengths
        float total = 0.0f;
    };
    const LengthTable& Table() const;
    // Curve index and its own parameter u at a normalised t.
    void Locate(float t, int& curve, float& u) const;
    // Length along curve `curve` up to its parameter u.
    float LengthAt(int curve, float u) const;

    SplineEditMode m_EditModeType = SplineEditMode::Bezier;
    std::vector<BezierKnot> m_Knots;
    bool m_Closed = false;
    mutable LengthTable m_table;
};

}  // namespace Platform
