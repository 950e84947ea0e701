#pragma once
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"

namespace MyProject::DrawPoint {

// One line of the drawing grid, being drawn or drawn, between two world points.
class DrawPointLine final : public Sorvel::CacheableBehaviour {
public:
    // Shows the line with both ends at the point.
    void Open(glm::vec3 worldPoint);
    void SetEndPosition(glm::vec3 worldPoint);
    void Close();

    glm::vec3 StartWorldPoint() const { return m_startWorldPoint; }
    glm::vec3 EndWorldPoint() const { return m_endWorldPoint; }

private:
    Platform::LineRenderer& Line() const;

    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    glm::vec3 m_startWorldPoint{0.0f};
    glm::vec3 m_endWorldPoint{0.0f};
    PLATFORM_FIELDS(DrawPointLine, m_lineRenderer)
};

}  // namespace MyProject::DrawPoint
