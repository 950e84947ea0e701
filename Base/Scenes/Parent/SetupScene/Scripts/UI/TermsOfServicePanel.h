#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IParentalGateDialogData;

// Where an adult reads the terms and the privacy policy and agrees by holding the answer of a small
// multiplication.
class TermsOfServicePanel final : public Sorvel::CacheableBehaviour {
public:
    struct Answer {
        bool isBack = false;
        bool isAgreed = false;
    };
    // (true, false) on Back, (false, true) once the right answer was held; the panel hides itself.
    Platform::Task<Answer> OpenAsync();
    // The question of the current opening; none before the first.
    const IParentalGateDialogData* Question() const { return m_question.get(); }

private:
    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<ButtonEvent> m_termsOfServiceButton;
    Platform::Ref<ButtonEvent> m_privacyPolicyButton;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;
    Platform::Ref<ExaminationText> m_examinationText;
    Platform::Ref<AnswerButtonArray> m_answerButtonArray;
    Platform::Ref<LongPressGauge> m_longPressGauge;
    Platform::Ref<WebViewDialog> m_webViewDialog;

public:
    PLATFORM_FIELDS(TermsOfServicePanel, m_backButton, m_termsOfServiceButton, m_privacyPolicyButton, m_initializer, m_examinationText,
                    m_answerButtonArray, m_longPressGauge, m_webViewDialog)

private:
    std::shared_ptr<IParentalGateDialogData> m_question;
    OwnedVoice m_voice;
};

}  // namespace MyProject
