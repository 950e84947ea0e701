/*
 * Fills a slot and turns a release into one of two callbacks: the swap with another slot or the
 * removal over the palette area.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SelectedSealIconButton.h"
#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(SelectedSealIconButton, SelectedSealIconButton);

void SelectedSealIconButton::Setup(const SealMaster* sealMaster, std::function<void(SelectedSealIconButton*)> onPointerUp, std::function<void()> onRemove) {
    m_sealMaster = sealMaster;
    m_onPointerUp = std::move(onPointerUp);
    m_onRemove = std::move(onRemove);
    if (auto* icon = m_sealIcon.Get()) {
        icon->SetAlpha(sealMaster != nullptr);
        icon->Setup(sealMaster, false);
    }
}

void SelectedSealIconButton::OnDrop(SelectedSealIconButton* target, const Platform::PointerEventData& eventData) {
    // A slot under the pointer wins over the palette area, and a release over neither leaves the
    // slot as it was.
    if (target) {
        if (m_onPointerUp) m_onPointerUp(target);
    } else if (IsBackground(eventData) && m_onRemove) {
        m_onRemove();
    }
}

}  // namespace MyProject::SealCustom
