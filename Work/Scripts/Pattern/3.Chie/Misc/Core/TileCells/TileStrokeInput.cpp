/*
 * Turns touch samples into tile cells and passes them to a callback. Setup has to come before
 * Subscribe, which needs the scene; from then on the touch events drive the start, the samples and
 * the end of a stroke. Draw raises a flag that LateUpdate reads and clears, and that flag decides
 * whether the cursor shows.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileStrokeInput.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

namespace MyProject::TileCells {

void TileStrokeInput::Setup(const Parts& parts, std::function<void(glm::ivec3)> onCell, std::function<void()> onEndStroke) {
    m_parts = parts;
    m_onCell = std::move(onCell);
    m_onEndStroke = std::move(onEndStroke);
    if (m_parts.cursor) m_parts.cursor->SetActive(false);
}

void TileStrokeInput::Subscribe(Sorvel::SingleTouchEvent* touch, std::function<Platform::Rect()> area) {
    if (!touch || !m_parts.scene) return;
    // A finger leaving the picture ends its stroke: a stroke never goes on across the border.
    touch->SetDefaultState(Sorvel::SingleTouchEvent::State::ENDED);
    touch->SetData(m_parts.scene->WorkArea().Camera(), std::move(area));
    // The handlers hold a bare this, so the object must stay in place for as long as the touch can
    // raise events.
    touch->OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    touch->OnMoved().Subscribe([this](glm::vec2 p) { Draw(p); });
    touch->OnEnded().Subscribe([this](glm::vec2) { EndDraw(); });
}

void TileStrokeInput::OnStarted(glm::vec2 screenPoint) {
    // Ending first keeps the work from joining this touch to the last cell of an earlier stroke.
    if (m_onEndStroke) m_onEndStroke();
    Draw(screenPoint);
    // Draw may have returned early; the touch itself still stops the hint.
    StopHint();
}

void TileStrokeInput::StopHint() {
    if (m_hintStopped || !m_parts.hint) return;
    m_hintStopped = true;
    m_parts.hint->Stop();
}

void TileStrokeInput::Draw(glm::vec2 screenPoint) {
    // A sample dropped here leaves m_isTouching as it was, so it does not bring up the cursor.
    if (!m_parts.scene || !m_parts.tilemap || !m_onCell || TapBlocker::IsBlock() || IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_parts.scene)) return;
    const Platform::Camera* camera = m_parts.scene->WorkArea().Camera();
    if (!camera) return;
    const glm::vec2 world = Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(camera, {screenPoint, 0.0f});
    if (Platform::Node* cursor = m_parts.cursor) {
        // The cursor keeps its own depth; only x and y follow the finger.
        const glm::vec3 at = cursor->Position();
        cursor->SetPosition({world, at.z});
    }
    m_isTouching = true;
    // A finger sliding in from outside the picture starts no touch of its own: its first sample stops the hint.
    StopHint();
    glm::ivec3 cell = m_parts.tilemap->WorldToCell({world, m_parts.tilemap->GetNode()->Position().z});
    // The disc code looks its cells up with layer 0, so the map's depth must not leak into the
    // cell.
    cell.z = 0;
    m_onCell(cell);
}

void TileStrokeInput::EndDraw() {
    if (m_onEndStroke) m_onEndStroke();
    m_isTouching = false;
    if (m_parts.cursor) m_parts.cursor->SetActive(false);
}

void TileStrokeInput::LateUpdate() {
    if (m_parts.cursor) m_parts.cursor->SetActive(m_isTouching);
    // Cleared for the next frame: without a new sample the cursor goes out.
    m_isTouching = false;
}

Platform::Rect TileStrokeInput::WorldRect(const Platform::SpriteRenderer* renderer) {
    if (!renderer) return {};
    const Platform::Bounds bounds = renderer->bounds();
    const glm::vec3 centre = renderer->GetNode()->Position();
    return {centre.x, centre.y, bounds.size().x, bounds.size().y};
}

}  // namespace MyProject::TileCells
