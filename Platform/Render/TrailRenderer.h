#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/AnimationCurve.h"

namespace Platform {

// A trail behind its moving node: while emitting, a point is recorded (after Update, each frame)
// whenever the node has moved minVertexDistance from the last one, and each point lives `time`
// seconds of the frame clock. Width and colour run from the start values at the node (age 0) to the
// end values at points about to expire. Drawn as a line through the points and the node's position.
class TrailRenderer final : public Renderer {
public:
    float time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float minVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float d) { m_minVertexDistance = d; }
    bool emitting() const { return m_emitting; }
    void SetEmitting(bool on) { m_emitting = on; }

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
    int numCapVertices() const { return m_numCapVertices; }
    void SetNumCapVertices(int n) { m_numCapVertices = n < 0 ? 0 : n; }

    // Recorded points (world space, oldest first), without the node's live position.
    int positionCount() const { return static_cast<int>(m_points.size()); }
    glm::vec3 GetPosition(int index) const;
    // Forgets every recorded point.
    void Clear() { m_points.clear(); }
    // Records a point now, as if the node had passed it.
    void AddPosition(const glm::vec3& position);

    float WidthAt(float t) const;
    Color ColorAt(float t) const { return Color::Lerp(m_startColor, m_endColor, t); }

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    struct Point {
        glm::vec3 position;
        double birth;
    };
    void Expire(double now);

    float m_time = 5.0f;
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.0f;
    float m_widthMultiplier = 1.0f;
    AnimationCurve m_widthCurve;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
    int m_numCapVertices = 0;
    std::vector<Point> m_points;
    double m_now = 0;
};

}  // namespace Platform
