#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject {

// One line of a drag-connect screen, drawn in world space between two points.
class DragConnectComponentLine final : public Sorvel::CacheableBehaviour {
public:
    // Shows the line with both ends at the point.
    void Open(glm::vec3 worldPoint);
    void SetEndPosition(glm::vec3 worldPoint);
    void Close();
    // The line's own right-answer look, when its template has one.
    void PlayCorrect();

    glm::vec3 StartPosition() const;
    glm::vec3 EndPosition() const;

private:
    Platform::LineRenderer& Line() const;

    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    Platform::Ref<CorrectPlayerBase> m_correctPlayer;
    PLATFORM_FIELDS(DragConnectComponentLine, m_lineRenderer, m_correctPlayer)
};

}  // namespace MyProject
