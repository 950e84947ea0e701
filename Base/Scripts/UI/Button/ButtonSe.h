#pragma once
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/UI/Button/ButtonSeType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// The click sound of a button: every click of its node, the Back key's included, blocked taps or not.
class ButtonSe final : public Sorvel::CacheableBehaviour, public Platform::IPointerClickHandler {
public:
    void SetSeType(ButtonSeType type) { m_seType = type; }
    ButtonSeType GetSeType() const { return m_seType; }
    void OnPointerClick(Platform::PointerEventData& eventData) override;

private:
    ButtonSeType m_seType = ButtonSeType::OK;
    PLATFORM_FIELDS(ButtonSe, m_seType)
};

// The same with any sound effect.
class ButtonSe2 final : public Sorvel::CacheableBehaviour, public Platform::IPointerClickHandler {
public:
    void SetSeType(SeType type) { m_seType = type; }
    void OnPointerClick(Platform::PointerEventData& eventData) override;

private:
    SeType m_seType = SeType::NONE;
    PLATFORM_FIELDS(ButtonSe2, m_seType)
};

}  // namespace MyProject
