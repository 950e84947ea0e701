/*
 * Compares the viewport with the content in Awake and again in every late update, so a list that
 * grows or shrinks switches scrolling on or off.
 */
#include "Base/Scripts/UI/Layout/AutoDisableScrollRect.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AutoDisableScrollRect, AutoDisableScrollRect);

void AutoDisableScrollRect::Apply() {
    auto* scroll = m_scrollRect.Get();
    if (!scroll || !scroll->viewport() || !scroll->content()) return;
    const glm::vec2 view = scroll->viewport()->rect().size();
    const glm::vec2 content = scroll->content()->rect().size();
    // Height alone decides when both axes are on. Equal sizes, say 300 and 300, turn scrolling
    // off.
    if (scroll->vertical()) scroll->SetEnabled(view.y < content.y);
    else if (scroll->horizontal()) scroll->SetEnabled(view.x < content.x);
}

}  // namespace MyProject
