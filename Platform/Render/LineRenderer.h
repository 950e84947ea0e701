#pragma once
#include <span>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/AnimationCurve.h"

namespace Platform {

struct Color32;
struct Vertex;

// Draws a polyline through its points, in world space or in the node's space. Width and colour run
// from the start values at the first point to the end values at the last, by length along the line;
// a width curve over 0..1, when it has keys, replaces the start and end widths. The line is widened
// in the XY plane with mitred joins; caps are square unless numCapVertices rounds them. Its texture is
// the material's "_MainTex" (plain white without one). With a dash length and a gap length both above
// 0 the line is drawn as dashes of that length (world units) from its first point, each a short line
// with the caps of the whole one.
class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // IndexOutOfRangeException outside 0..positionCount-1.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    const std::vector<glm::vec3>& GetPositions() const { return m_positions; }
    // Copies up to positionCount points into out; returns how many.
    int GetPositions(std::span<glm::vec3> out) const;
    // Sets the first min(positionCount, positions.size()) points; the count stays.
    void SetPositions(std::span<const glm::vec3> positions);

    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool value) { m_useWorldSpace = value; }
    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }

    float startWidth() const { return m_startWidth; }
    float endWidth() const { return m_endWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    void SetEndWidth(float w) { m_endWidth = w; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float m) { m_widthMultiplier = m; }
    const AnimationCurve& widthCurve() const { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }

    Color startColor() const { return m_startColor; }
    Color endColor() const { return m_endColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    void SetEndColor(const Color& c) { m_endColor = c; }

    float dashLength() const { return m_dashLength; }
    float gapLength() const { return m_gapLength; }
    void SetDash(float dash, float gap) { m_dashLength = dash; m_gapLength = gap; }
    bool IsDashed() const { return m_dashLength > 0 && m_gapLength > 0; }

    int numCapVertices() const { return m_numCapVertices; }
    void SetNumCapVertices(int n) { m_numCapVertices = n < 0 ? 0 : n; }

    // Width and colour at t in 0..1 along the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const { return Color::Lerp(m_startColor, m_endColor, t); }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void WorldPoints(std::vector<glm::vec3>& out) const;
    void BuildDashes(std::vector<glm::vec3>& points, std::vector<float>& widths, std::vector<Color32>& colors,
                     std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;

    std::vector<glm::vec3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    float m_widthMultiplier = 1.0f;
    AnimationCurve m_widthCurve;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
    int m_numCapVertices = 0;
    float m_dashLength = 0.0f;
    float m_gapLength = 0.0f;
};

}  // namespace Platform
