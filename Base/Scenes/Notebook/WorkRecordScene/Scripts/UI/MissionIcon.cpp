/*
 * Shows a seal in a mission slot, or hides the slot through its canvas group when there is none.
 */
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/MissionIcon.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkRecord {

PLATFORM_REGISTER_COMPONENT(MissionIcon, MissionIcon);

void MissionIcon::Setup(const SealMaster* sealMaster) {
    if (auto* group = m_canvasGroup.Get()) Sorvel::CanvasGroupExtensionMethods::SetVisible(group, sealMaster != nullptr);
    // The seal icon is left untouched for a null seal, as the group already hides it.
    if (!sealMaster) return;
    if (auto* seal = m_sealIcon.Get()) seal->Setup(sealMaster, true);
}

bool MissionIcon::IsVisible() const {
    auto* group = m_canvasGroup.Get();
    // Visibility is read from the group's alpha, and a slot without a group counts as hidden.
    return group && group->alpha() > 0.0f;
}

}  // namespace MyProject::WorkRecord
