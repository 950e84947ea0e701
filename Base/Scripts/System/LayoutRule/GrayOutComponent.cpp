/*
 * Dims or restores a UI subtree through its canvas group; repeated calls do not add up.
 */
#include "Base/Scripts/System/LayoutRule/GrayOutComponent.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(GrayOutComponent, GrayOutComponent);

void GrayOutComponent::Setup(bool isGrayOut) {
    auto* group = m_canvasGroup.Get(this).Get();
    if (!group) throw Platform::NullReferenceException("GrayOutComponent needs a CanvasGroup on " + GetNode()->Name());
    // Sets a fixed alpha, so ungreying gives 1 and not an earlier value.
    group->SetAlpha(isGrayOut ? 0.5f : 1.0f);
}

}  // namespace MyProject
