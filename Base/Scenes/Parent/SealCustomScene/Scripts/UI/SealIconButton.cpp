/*
 * Fills a palette button for one seal and decides whether it can be picked up. Setup writes the
 * selected state into the canvas group, CanPickUp reads it back from there, and OnDrop reports the
 * slot under the release to the callback from Setup.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealIconButton.h"
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(SealIconButton, SealIconButton);

void SealIconButton::Setup(const SealMaster* sealMaster, bool isSelected, std::function<void(SelectedSealIconButton*)> onPointerUp) {
    // The palette's buttons are reused for every page: home is where the layout put them.
    RememberHome();
    m_sealMaster = sealMaster;
    m_onPointerUp = std::move(onPointerUp);
    if (auto* group = m_canvasGroup.Get()) group->SetBlocksRaycasts(!isSelected);
    if (auto* icon = m_sealIcon.Get()) icon->Setup(sealMaster, false);
    if (auto* grayOut = m_grayOutComponent.Get()) grayOut->Setup(isSelected);
}

bool SealIconButton::CanPickUp() const {
    auto* group = m_canvasGroup.Get();
    return m_sealMaster && (!group || group->blocksRaycasts());
}

void SealIconButton::OnDrop(SelectedSealIconButton* target, const Platform::PointerEventData&) {
    // A release over no slot changes nothing; the node is already home.
    if (target && m_onPointerUp) m_onPointerUp(target);
}

}  // namespace MyProject::SealCustom
