#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// The default gate: multiplications of two one-digit numbers, asked one after another; for each the
// adult holds the button with the product for one second, with a new press. One wrong answer fails the
// opening and shuts the gates for a growing wait (ParentalGateLock).
//
// Random holds pass one question in four, so an opening in 4^5 = 1,024, and at most five openings fit
// in ten minutes of waits: 1 - (1023/1024)^5 = 0.49 % for a child who holds buttons at random for ten
// minutes. Four questions with the same waits would give 1.9 %.
class NormalParentalGateDialog final : public Sorvel::CacheableBehaviour, public IParentalGateDialog {
public:
    static constexpr int NUMBER_MIN = 1;
    static constexpr int NUMBER_MAX = 10;
    static constexpr int ANSWER_MIN = 11;
    static constexpr int ANSWER_MAX = 100;
    static constexpr int QUESTION_COUNT = 5;

    Platform::Task<bool> OpenAsync() override;
    Platform::Task<void> CloseAsync() override;

    int AnswerCount() const { return m_answerCount; }
    AnswerButtonArray* AnswerButtons() const { return m_answerButtonArray.Get(); }
    LongPressGauge* Gauge() const { return m_longPressGauge.Get(); }
    ExaminationText* Examination() const { return m_examinationText.Get(); }
    // The question, its answers and gauge; hidden while the gates are shut.
    Platform::RectTransform* Question() const { return m_question.Get(); }
    // What the parent reads while the gates are shut; shown instead of the question.
    Platform::Text* WaitText() const { return m_waitText.Get(); }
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
    Platform::Ref<Platform::RectTransform> m_question;
    Platform::Ref<TextIdComponent> m_progressText;
    Platform::Ref<Platform::Text> m_waitText;
    PLATFORM_FIELDS(NormalParentalGateDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_examinationText,
                    m_answerButtonArray, m_longPressGauge, m_answerCount, m_question, m_progressText, m_waitText)

    void ShowWait(bool isShut);
    bool IsAnyAnswerHeld() const;
};

}  // namespace MyProject
