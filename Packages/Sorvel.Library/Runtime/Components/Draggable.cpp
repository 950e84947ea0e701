/*
 * Moves a rectangle's node with the pointer and, for the remembering kind, stores each new
 * position so that Start can put another handle's rectangle there. OnDrag sets the node first and
 * then calls Moved with the same position.
 */
#include "Packages/Sorvel.Library/Runtime/Components/Draggable.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"

namespace Sorvel {

void Draggable::OnDrag(Platform::PointerEventData& eventData) {
    Platform::RectTransform* rect = m_rectTransform.Get();
    if (!rect) return;
    Platform::Node* node = rect->GetNode();
    glm::vec3 position = node->Position();
    position.x += eventData.delta.x;
    position.y += eventData.delta.y;
    node->SetPosition(position);
    Moved(position);
}

void RememberingDraggable::Start() {
    Platform::RectTransform* rect = m_rectTransform.Get();
    // With no rectangle or no saved place, the node stays where it is.
    if (const std::optional<glm::vec3>& saved = SavedPosition().Get(); rect && saved) rect->GetNode()->SetPosition(*saved);
}

void RememberingDraggable::Moved(const glm::vec3& position) { SavedPosition() = std::optional<glm::vec3>(position); }

}  // namespace Sorvel
