/*
 * Rebuilds the whole ring in Setup, which both setters and wake-up lead to. The setters store
 * their value first, so Setup works from the fields alone.
 */
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include <cmath>
#include <vector>
#include <glm/trigonometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CircleLineRenderer, CircleLineRenderer);

void CircleLineRenderer::Awake() {
    // A setter called before wake-up has built the circle already.
    if (!m_isSetup && m_lineRenderer.Get()) Setup();
}

void CircleLineRenderer::SetRadius(float radius) {
    m_radius = radius;
    Setup();
}

void CircleLineRenderer::SetLineWidth(float lineWidth) {
    m_lineWidth = lineWidth;
    Setup();
}

void CircleLineRenderer::Setup() {
    Platform::LineRenderer* line = m_lineRenderer.Get();
    if (!line) throw Platform::NullReferenceException();
    // Set only once the line is known to exist; from here on Awake leaves the ring alone.
    m_isSetup = true;
    line->SetStartWidth(m_lineWidth);
    line->SetEndWidth(m_lineWidth);
    line->SetPositionCount(POINT_COUNT);
    line->SetLoop(true);
    line->SetUseWorldSpace(false);
    std::vector<glm::vec3> points(POINT_COUNT);
    for (int i = 0; i < POINT_COUNT; ++i) {
        // A little over a degree apart; the loop closes the rest.
        const float angle = glm::radians(static_cast<float>(i) * 361.0f / POINT_COUNT);
        // Sine for x and cosine for y start the ring at (0, radius). Point 90 lies at 90.25
        // degrees, almost at (radius, 0), and point 359 falls just short of a full turn.
        points[i] = {std::sin(angle) * m_radius, std::cos(angle) * m_radius, 0.0f};
    }
    line->SetPositions(points);
}

}  // namespace MyProject
