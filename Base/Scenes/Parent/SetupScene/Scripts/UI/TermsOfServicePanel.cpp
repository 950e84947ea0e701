/*
 * Runs the terms page with its parental gate. Each opening makes a new question and hands it to
 * both the text and the answer buttons; a correct answer, Back or destruction settles the wait.
 * The two document buttons only open a web page and leave the question pending. The panel is
 * hidden by the scope object when the coroutine ends.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServicePanel.h"
#include <string>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/ShownScope.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServiceParentalGateData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TermsOfServicePanel, TermsOfServicePanel);

Platform::Task<TermsOfServicePanel::Answer> TermsOfServicePanel::OpenAsync() {
    if (!m_initializer || !m_backButton || !m_termsOfServiceButton || !m_privacyPolicyButton || !m_examinationText || !m_answerButtonArray)
        throw Platform::NullReferenceException();
    Platform::Ref<TermsOfServicePanel> self(this);
    ShownScope shown(m_initializer->Open());
    m_voice.Play(this, "setup/004_setup.ogg");

    // Kept as a member so that Question can still return it after the opening ends, until the next
    // opening replaces it.
    m_question = std::make_shared<TermsOfServiceParentalGateData>();
    m_examinationText->SetText(*m_question);
    // The gauge is optional, unlike the references tested above; clearing it removes progress left
    // from an earlier opening.
    if (auto* gauge = m_longPressGauge.Get()) gauge->Clear();

    Platform::TaskCompletionSource<Answer> answer;
    // A wrong number does nothing: the adult may hold another.
    m_answerButtonArray->Setup(AnswerButtonData::Create(
        *m_question, [answer](bool isCorrect) mutable {
            if (isCorrect) answer.TrySetResult(Answer{false, true});
        },
        m_longPressGauge.Get()));

    AndroidBackKey::Add(this, m_backButton.Get());
    m_backButton->SetOnClick([answer]() mutable { answer.TrySetResult(Answer{true, false}); });
    // Captures just the panel reference, so both buttons can hold their own copy. The address text
    // is looked up at the tap, and without a dialog the tap merely stops the voice.
    auto openPage = [self](const Sorvel::TextId& page) {
        auto* panel = self.Get();
        if (!panel) return;
        panel->m_voice.Stop();
        if (auto* dialog = panel->m_webViewDialog.Get()) dialog->Open(std::string(page.Value()));
    };
    m_termsOfServiceButton->SetOnClick([openPage] { openPage(TextIds::URL_TERMS_OF_SERVICE()); });
    m_privacyPolicyButton->SetOnClick([openPage] { openPage(TextIds::URL_PRIVACY_POLICY()); });
    // Cancels the wait on destruction, so the caller is not left suspended.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    const Answer result = co_await answer.GetTask();
    // The lines below use members directly, so a panel destroyed before the coroutine resumed must
    // leave here, as a cancellation rather than an answer.
    if (!self) throw Platform::OperationCanceledException();
    // Detaches the answer buttons once the question is settled, so a further press does not reach
    // this opening's callback.
    if (result.isBack || result.isAgreed) m_answerButtonArray->ClearButtonEvent();
    m_voice.Stop();
    co_return result;
}

}  // namespace MyProject
