/*
 * Runs one opening as a coroutine that asks products in turn and returns true only after
 * QUESTION_COUNT right answers in a row. Answer buttons, close button, fade and node destruction
 * do not steer it directly: their handlers write to a shared RunState, and the coroutine waits
 * until the decided predicate sees a change. The handlers hold that state by shared_ptr, so it can
 * outlive the dialog. ParentalGateLock supplies the wait and the last products, and is told of
 * passes and wrong answers.
 */
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include <optional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialogData.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateVoice.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NormalParentalGateDialog, NormalParentalGateDialog);

namespace {
// Releases the Back-key handler, the voice and the watch on the gate's end on every way out of a run.
struct RunScope {
    std::shared_ptr<Sorvel::IDisposable> backKey;
    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    Platform::CancellationTokenRegistration destroyed;
    ~RunScope() {
        if (voice) voice->Dispose();
        if (backKey) backKey->Dispose();
        destroyed.Dispose();
    }
};

enum class Outcome { Cancelled, Wrong, Right };

// What decided the current step of a run; the first report wins, later ones are ignored.
struct RunState {
    std::optional<Outcome> outcome;
    int question = -1;
    bool destroyed = false;
    void Decide(Outcome o) {
        if (!outcome) outcome = o;
    }
};
}  // namespace

void NormalParentalGateDialog::ShowWait(bool isShut) {
    m_question->GetNode()->SetActive(!isShut);
    m_waitText->GetNode()->SetActive(isShut);
}

// OpenAsync waits for this to turn false between questions, which keeps the hold that answered one
// question from running on into the next.
bool NormalParentalGateDialog::IsAnyAnswerHeld() const {
    if (const auto* elements = m_answerButtonArray->Elements())
        for (const auto& element : *elements)
            if (auto* e = element.Get(); e && e->Button() && e->Button()->IsDown()) return true;
    return false;
}

Platform::Task<bool> NormalParentalGateDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_examinationText || !m_answerButtonArray || !m_longPressGauge ||
        !m_question || !m_progressText || !m_waitText)
        throw Platform::NullReferenceException();
    Platform::Ref<NormalParentalGateDialog> self(this);
    auto state = std::make_shared<RunState>();
    const auto decided = [state] { return state->destroyed || state->outcome.has_value(); };
    m_answerButtonArray->ClearButtonEvent();
    const bool isShut = ParentalGateLock::RemainingSeconds() > 0.0;
    ShowWait(isShut);

    // Every question asks a product that neither this opening nor the last one asked.
    std::vector<int> asked = ParentalGateLock::LastAnswers();
    // Stored instead of asked, which also holds the previous opening's products. If that one asked
    // 12 and 20 and this one starts with 18, asked is {12, 20, 18} but {18} is stored, so 12 and
    // 20 are free again next time.
    std::vector<int> askedNow;
    const auto ask = [&](int i) {
        NormalParentalGateDialogData question(m_answerCount, NUMBER_MIN, NUMBER_MAX, ANSWER_MIN, ANSWER_MAX, asked);
        asked.push_back(question.Answer());
        askedNow.push_back(question.Answer());
        ParentalGateLock::SetLastAnswers(askedNow);
        m_examinationText->SetText(question);
        m_progressText->SetText(i + 1, QUESTION_COUNT);
        m_longPressGauge->Clear();
        state->question = i;
        m_answerButtonArray->Setup(AnswerButtonData::Create(
            question,
            [state, i](bool isCorrect) {
                // A report from question 0 that arrives when question 1 is up is dropped.
                if (state->question == i) state->Decide(isCorrect ? Outcome::Right : Outcome::Wrong);
            },
            m_longPressGauge.Get()));
    };
    if (!isShut) ask(0);
    m_dialogAnimation->Open();

    RunScope scope;
    scope.backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    auto cancel = [state] { state->Decide(Outcome::Cancelled); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);
    scope.destroyed = GetNode()->DestroyToken().Register([state] { state->destroyed = true; });

    scope.voice = co_await ParentalGateVoice::PlayAsync(this);
    if (!self) throw Platform::OperationCanceledException();

    if (isShut) {
        // Shut after wrong answers: the wait left counts down, then the questions come.
        co_await ParentalGateLock::WaitAsync(m_waitText.Get(), decided);
        if (!self || state->destroyed) throw Platform::OperationCanceledException();
        // After a cancel during the wait no question is asked, and the loop below ends on its
        // first pass.
        if (!decided()) {
            ShowWait(false);
            ask(0);
        }
    }
    for (int i = 0;; ++i) {
        co_await Platform::WaitUntil(decided);
        if (!self || state->destroyed) throw Platform::OperationCanceledException();
        // With five questions, right answers at i = 0 to 3 go on to ask(i + 1), and the one at i =
        // 4 leaves the loop.
        if (state->outcome != Outcome::Right || i + 1 == QUESTION_COUNT) break;
        // A right answer before the last: the gauge shows it, and the next question takes a new press.
        m_answerButtonArray->ClearButtonEvent();
        m_longPressGauge->Fill();
        // Decide ignores reports while an outcome is set, so the old one must go before the next
        // question. The answer handlers are cleared before that, leaving close and fade to decide
        // during the wait for the release.
        state->outcome.reset();
        // decided() comes first so that a destroyed dialog is not asked for its buttons.
        const auto released = [this, decided] { return decided() || !IsAnyAnswerHeld(); };
        co_await Platform::WaitUntil(released);
        if (!self || state->destroyed) throw Platform::OperationCanceledException();
        if (decided()) break;
        ask(i + 1);
    }

    const bool passed = state->outcome == Outcome::Right;
    // A cancelled run calls neither, so closing the gate is not counted as a wrong answer.
    if (passed) ParentalGateLock::Pass();
    else if (state->outcome == Outcome::Wrong) ParentalGateLock::Fail();
    SeTypeExtensionMethods::Play(passed);
    m_answerButtonArray->ClearButtonEvent();
    m_dialogFade->SetOnClick(nullptr);
    m_closeButton->SetOnClick(nullptr);

    m_longPressGauge->FillIf(passed);
    // No member is touched after this wait, so self needs no further check.
    if (!passed) co_await m_dialogAnimation->CloseAsync();
    co_return passed;
}

Platform::Task<void> NormalParentalGateDialog::CloseAsync() {
    if (!m_dialogAnimation) throw Platform::NullReferenceException();
    co_await m_dialogAnimation->CloseAsync();
}

}  // namespace MyProject
