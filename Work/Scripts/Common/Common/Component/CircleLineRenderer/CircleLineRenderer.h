#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"

namespace MyProject {

// A circle outline drawn by a line, to ring an answer; rebuilt whenever its radius or width is set.
class CircleLineRenderer final : public Platform::Component {
public:
    static constexpr int POINT_COUNT = 360;

    void SetRadius(float radius);
    void SetLineWidth(float lineWidth);
    // From the top, clockwise, as a closed loop in local space.
    void Setup();

    float Radius() const { return m_radius; }
    bool IsSetup() const { return m_isSetup; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    float m_radius = 1.0f;
    float m_lineWidth = 0.1f;
    bool m_isSetup = false;
    PLATFORM_FIELDS(CircleLineRenderer, m_lineRenderer, m_radius, m_lineWidth)
};

}  // namespace MyProject
