#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class IParentalGateDialogData;
class LongPressGauge;

// One offered answer of a long-press gate.
struct AnswerButtonData {
    int Number = 0;
    std::function<void()> OnLongPressed;
    // Seconds held so far.
    std::function<void(float)> OnLongPressing;
    std::function<void()> OnCancelLongPress;

    // One entry per offered answer, in order; a full hold reports whether its number is the answer,
    // and the shared gauge follows the hold.
    static std::vector<AnswerButtonData> Create(const IParentalGateDialogData& parentalGateDialogData,
                                                std::function<void(bool)> onLongPressed, LongPressGauge* longPressGauge);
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

}  // namespace MyProject
