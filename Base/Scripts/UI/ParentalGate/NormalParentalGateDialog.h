#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The default gate: a multiplication of two one-digit numbers; the adult holds the button with the
// product for one second. One try per opening.
class NormalParentalGateDialog final : public Sorvel::CacheableBehaviour, public IParentalGateDialog {
public:
    static constexpr int NUMBER_MIN = 1;
    static constexpr int NUMBER_MAX = 10;
    static constexpr int ANSWER_MIN = 11;
    static constexpr int ANSWER_MAX = 100;

    Platform::Task<bool> OpenAsync() override;
    Platform::Task<void> CloseAsync() override;

    int AnswerCount() const { return m_answerCount; }
    AnswerButtonArray* AnswerButtons() const { return m_answerButtonArray.Get(); }
    LongPressGauge* Gauge() const { return m_longPressGauge.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }
    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<ExaminationText> m_examinationText;
    Platform::Ref<AnswerButtonArray> m_answerButtonArray;
    Platform::Ref<LongPressGauge> m_longPressGauge;
    int m_answerCount = 4;
    PLATFORM_FIELDS(NormalParentalGateDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_examinationText,
                    m_answerButtonArray, m_longPressGauge, m_answerCount)
};

}  // namespace MyProject
