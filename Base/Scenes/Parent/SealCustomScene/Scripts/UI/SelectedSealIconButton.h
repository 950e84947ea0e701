#pragma once
#include <functional>
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealDragButton.h"

namespace MyProject {
class SealMaster;
}

namespace MyProject::SealCustom {

// One of the chosen seals' slots: dropped onto another slot the two change places, onto the palette
// area it is emptied.
class SelectedSealIconButton final : public SealDragButton {
public:
    // No seal row: an empty slot (or an id without a row), shown blank.
    void Setup(const SealMaster* sealMaster, std::function<void(SelectedSealIconButton*)> onPointerUp, std::function<void()> onRemove);
    const SealMaster* Seal() const { return m_sealMaster; }

protected:
    void Awake() override { RememberHome(); }
    bool CanDrag() const override { return m_sealMaster != nullptr; }
    void OnDrop(SelectedSealIconButton* target, const Platform::PointerEventData& eventData) override;

private:
    const SealMaster* m_sealMaster = nullptr;
    std::function<void(SelectedSealIconButton*)> m_onPointerUp;
    std::function<void()> m_onRemove;
};

}  // namespace MyProject::SealCustom
