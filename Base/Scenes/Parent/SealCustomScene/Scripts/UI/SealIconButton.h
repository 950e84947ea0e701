/*
 * Declares the palette side of the shared drag: SealDragButton runs the gesture and calls back
 * into CanDrag at the press and OnDrop at the release.
 */
#pragma once
#include <functional>
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealDragButton.h"
#include "Base/Scripts/System/LayoutRule/GrayOutComponent.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {
class SealMaster;
}

namespace MyProject::SealCustom {

// A seal of the palette; one already in a slot is greyed out and cannot be picked up.
class SealIconButton final : public SealDragButton {
public:
    // May be called again to show another seal; the home position from the first call stays.
    void Setup(const SealMaster* sealMaster, bool isSelected, std::function<void(SelectedSealIconButton*)> onPointerUp);
    const SealMaster* Seal() const { return m_sealMaster; }
    bool CanPickUp() const;

protected:
    bool CanDrag() const override { return CanPickUp(); }
    void OnDrop(SelectedSealIconButton* target, const Platform::PointerEventData& eventData) override;

private:
    Platform::Ref<GrayOutComponent> m_grayOutComponent;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    // Not owned; null until Setup, and a button without a seal cannot be dragged.
    const SealMaster* m_sealMaster = nullptr;
    std::function<void(SelectedSealIconButton*)> m_onPointerUp;

public:
    PLATFORM_FIELDS_BASE(SealIconButton, SealDragButton, m_grayOutComponent, m_canvasGroup)
};

}  // namespace MyProject::SealCustom
