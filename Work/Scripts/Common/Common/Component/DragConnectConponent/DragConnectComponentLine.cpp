/*
 * Keeps one two-point segment in a line renderer, the only place where its ends are stored, so
 * opening, moving the end and reading positions back all need that renderer, while closing merely
 * hides the node.
 */
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragConnectComponentLine, DragConnectComponentLine);

Platform::LineRenderer& DragConnectComponentLine::Line() const {
    Platform::LineRenderer* line = m_lineRenderer.Get();
    if (!line) throw Platform::NullReferenceException();
    return *line;
}

void DragConnectComponentLine::Open(glm::vec3 worldPoint) {
    GetNode()->SetActive(true);
    Platform::LineRenderer& line = Line();
    line.SetUseWorldSpace(true);
    // Both points must exist before they are written; afterwards index 0 stays where the line was
    // opened and SetEndPosition moves index 1 alone.
    line.SetPositionCount(2);
    line.SetPosition(0, worldPoint);
    line.SetPosition(1, worldPoint);
}

void DragConnectComponentLine::SetEndPosition(glm::vec3 worldPoint) { Line().SetPosition(1, worldPoint); }

void DragConnectComponentLine::Close() { GetNode()->SetActive(false); }

void DragConnectComponentLine::PlayCorrect() {
    if (auto* player = m_correctPlayer.Get()) player->Play();
}

glm::vec3 DragConnectComponentLine::StartPosition() const { return Line().GetPosition(0); }
glm::vec3 DragConnectComponentLine::EndPosition() const { return Line().GetPosition(1); }

}  // namespace MyProject
