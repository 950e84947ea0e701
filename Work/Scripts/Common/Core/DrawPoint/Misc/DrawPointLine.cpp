/*
 * Draws one line as a two-point renderer and keeps both ends for its readers. Open comes first: it
 * shows the node and makes the two positions that SetEndPosition later writes into.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::DrawPoint {

PLATFORM_REGISTER_COMPONENT(DrawPointLine, DrawPointLine);

Platform::LineRenderer& DrawPointLine::Line() const {
    Platform::LineRenderer* line = m_lineRenderer.Get();
    if (!line) throw Platform::NullReferenceException("DrawPointLine.m_lineRenderer");
    return *line;
}

void DrawPointLine::Open(glm::vec3 worldPoint) {
    GetNode()->SetActive(true);
    Platform::LineRenderer& line = Line();
    line.SetUseWorldSpace(true);
    line.SetPositionCount(2);
    m_startWorldPoint = worldPoint;
    line.SetPosition(0, worldPoint);
    // Going through SetEndPosition also resets the stored end, so a reopened line does not report
    // its previous one.
    SetEndPosition(worldPoint);
}

void DrawPointLine::SetEndPosition(glm::vec3 worldPoint) {
    m_endWorldPoint = worldPoint;
    Line().SetPosition(1, worldPoint);
}

void DrawPointLine::Close() { GetNode()->SetActive(false); }

}  // namespace MyProject::DrawPoint
