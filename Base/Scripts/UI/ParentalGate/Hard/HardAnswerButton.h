#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

// The hard gate's digit keys; they share their names with the long-press answers, not their kind.
namespace MyProject::HardParentalGate {

struct AnswerButtonData {
    int Number = 0;
    std::function<void()> OnClick;
};

class AnswerButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<AnswerButtonData> {
public:
    void Setup(const AnswerButtonData& data) override;
    void ClearButtonEvent();
    ButtonEvent* Button() const { return m_buttonEvent.Get(); }
    Platform::Text* NumberText() const { return m_numberText.Get(); }

private:
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Platform::Text> m_numberText;
    PLATFORM_FIELDS(AnswerButton, m_buttonEvent, m_numberText)
};

class AnswerButtonArray final : public Sorvel::CloneableComponentLayoutBase<AnswerButton, AnswerButtonData> {
public:
    void ClearButtonEvent();
};

}  // namespace MyProject::HardParentalGate
