#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialogData.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateVoice.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NormalParentalGateDialog, NormalParentalGateDialog);

namespace {
// Releases the Back-key handler and the voice on every way out of a run.
struct RunScope {
    std::shared_ptr<Sorvel::IDisposable> backKey;
    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    ~RunScope() {
        if (voice) voice->Dispose();
        if (backKey) backKey->Dispose();
    }
};
}  // namespace

Platform::Task<bool> NormalParentalGateDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_examinationText || !m_answerButtonArray || !m_longPressGauge)
        throw Platform::NullReferenceException();
    Platform::Ref<NormalParentalGateDialog> self(this);
    m_dialogAnimation->Open();

    NormalParentalGateDialogData question(m_answerCount, NUMBER_MIN, NUMBER_MAX, ANSWER_MIN, ANSWER_MAX);
    m_examinationText->SetText(question);
    m_longPressGauge->Clear();
    Platform::TaskCompletionSource<bool> result;
    m_answerButtonArray->Setup(AnswerButtonData::Create(
        question, [result](bool isCorrect) mutable { result.TrySetResult(isCorrect); }, m_longPressGauge.Get()));

    RunScope scope;
    scope.backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    auto cancel = [result]() mutable { result.TrySetResult(false); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);
    GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); });

    scope.voice = co_await ParentalGateVoice::PlayAsync(this);
    const bool passed = co_await result.GetTask();
    if (!self) throw Platform::OperationCanceledException();

    SeTypeExtensionMethods::Play(passed);
    m_answerButtonArray->ClearButtonEvent();
    m_dialogFade->SetOnClick(nullptr);
    m_closeButton->SetOnClick(nullptr);

    m_longPressGauge->FillIf(passed);
    if (!passed) co_await m_dialogAnimation->CloseAsync();
    co_return passed;
}

Platform::Task<void> NormalParentalGateDialog::CloseAsync() {
    if (!m_dialogAnimation) throw Platform::NullReferenceException();
    co_await m_dialogAnimation->CloseAsync();
}

}  // namespace MyProject
