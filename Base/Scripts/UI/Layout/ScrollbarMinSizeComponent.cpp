/*
 * Lifts the bar's size to the minimum at every late update: with the default setting 0.04 becomes
 * 0.1.
 */
#include "Base/Scripts/UI/Layout/ScrollbarMinSizeComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ScrollbarMinSizeComponent, ScrollbarMinSizeComponent);

void ScrollbarMinSizeComponent::LateUpdate() {
    if (auto* bar = m_scrollbar.Get(); bar && bar->size() <= m_minSize) bar->SetSize(m_minSize);
}

}  // namespace MyProject
