/*
 * Moves one image onto the component it is given and toggles its node, so the node's active flag
 * is the sole record of whether the cursor shows.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/HoverCursor.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(HoverCursor, HoverCursor);

void HoverCursor::Initialize() {
    // A repeated call changes nothing, so Awake cannot hide a cursor already shown after an
    // earlier Initialize.
    if (m_isInitialized) return;
    m_isInitialized = true;
    Hide();
}

void HoverCursor::Show(const Platform::Component* target) {
    auto* image = m_image.Get();
    if (!image) return;
    if (!target) {
        Hide();
        return;
    }
    image->GetNode()->SetPosition(target->GetNode()->Position());
    image->GetNode()->SetActive(true);
}

void HoverCursor::Hide() {
    if (auto* image = m_image.Get()) image->GetNode()->SetActive(false);
}

bool HoverCursor::IsShown() const {
    auto* image = m_image.Get();
    return image && image->GetNode()->ActiveSelf();
}

}  // namespace MyProject::SealCustom
