/*
 * Picks a random row of the table, shows its two numbers and resolves OpenAsync with whether the
 * typed digits match the row's result. Digit clicks collect in m_selectedNumbers through OnDigit,
 * and the one that completes the count reports through m_complete; the close button and the fade
 * settle the same completion source with false. The coroutine suspends for the voice, a possible
 * wait and the answer, and checks its self reference after these before it touches members again.
 * ParentalGateLock carries the outcome to later openings.
 */
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialog.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateVoice.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(HardParentalGateDialog, HardParentalGateDialog);

// Parses the asset on first use and caches the rows, so a table given through SetMasterTable
// beforehand makes the asset unnecessary. The returned reference points into m_table and ends when
// that is replaced.
const HardParentalGateDialogMasterTableObject& HardParentalGateDialog::MasterTable() {
    if (!m_table) {
        if (!m_masterTable) throw Platform::NullReferenceException();
        m_table = HardParentalGateDialogMasterTableObject::Parse(m_masterTable->text(), m_masterTable->Name());
    }
    return *m_table;
}

void HardParentalGateDialog::StopVoice() {
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle = nullptr;
}

void HardParentalGateDialog::ShowWait(bool isShut) {
    m_question->GetNode()->SetActive(!isShut);
    m_waitText->GetNode()->SetActive(isShut);
}

// For an expected {1, 0, 8}, the keys 1, 0, 8 show "1", "10", "108"; the third compares the whole
// sequence and reports true. With 1, 8, 0 the first two report nothing and the third reports
// false.
void HardParentalGateDialog::OnDigit(int digit) {
    StopVoice();
    VoiceUtils::Play(this, digit, nullptr, true);
    m_selectedNumbers.push_back(digit);
    std::string typed;
    for (int d : m_selectedNumbers) typed += std::to_string(d);
    if (auto* text = m_resultNumberText.Get()) text->SetText(typed);
    if (static_cast<int>(m_selectedNumbers.size()) == NUMBER_OF_DIGITS && m_complete) m_complete(m_selectedNumbers == m_expected);
}

Platform::Task<bool> HardParentalGateDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_answerButtons || !m_question || !m_waitText)
        throw Platform::NullReferenceException();
    const auto& rows = MasterTable().All();
    if (rows.empty()) throw Platform::InvalidOperationException("The hard parental gate table has no rows");
    Platform::Ref<HardParentalGateDialog> self(this);

    auto& random = Sorvel::EnumerableExtensionMethods::Random();
    // The reference into the table is used only before the first co_await, so a later
    // SetMasterTable cannot leave it dangling here.
    const HardParentalGateDialogMaster& row = rows[static_cast<size_t>(random.Next(static_cast<int>(rows.size())))];
    m_expected = row.ResultNumbers();
    Platform::TaskCompletionSource<bool> result;
    m_complete = [result](bool isCorrect) mutable { result.TrySetResult(isCorrect); };
    std::vector<HardParentalGate::AnswerButtonData> keys;
    for (int digit = 0; digit < ANSWER_COUNT; ++digit)
        keys.push_back({digit, [self, digit] {
                            if (auto* gate = self.Get()) gate->OnDigit(digit);
                        }});
    // Number and click handler travel together in an entry, so shuffling moves a key without
    // changing the digit it types.
    Sorvel::EnumerableExtensionMethods::Shuffle(keys);
    const bool isShut = ParentalGateLock::RemainingSeconds() > 0.0;
    ShowWait(isShut);
    m_dialogAnimation->Open();

    m_selectedNumbers.clear();
    if (auto* t = m_firstNumberText.Get()) t->SetText(std::to_string(row.FirstNumber()));
    if (auto* t = m_secondNumberText.Get()) t->SetText(std::to_string(row.SecondNumber()));
    if (auto* t = m_resultNumberText.Get()) t->SetText(QUESTION_CHARACTER);
    m_answerButtons->Setup(keys);

    auto backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    // The Back-key handler and the watch on the gate's end go on every way out; the voice is stopped by
    // the close or the next opening.
    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        // Settles the result when the node is destroyed while OpenAsync waits for an answer;
        // without it nothing might be left to end that wait.
        Platform::CancellationTokenRegistration destroyed;
        ~BackKeyScope() {
            handle->Dispose();
            destroyed.Dispose();
        }
    } backKeyScope{backKey, GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); })};
    auto cancel = [result]() mutable { result.TrySetResult(false); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);

    StopVoice();
    auto voice = co_await ParentalGateVoice::PlayAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    // A digit typed while the voice was starting has stopped it already.
    if (m_selectedNumbers.empty()) m_stoppableAudioHandle = voice;
    else if (voice) voice->Dispose();

    if (isShut) {
        // Shut after wrong answers: the wait left counts down, then the calculation comes.
        const auto decided = [result] { return result.Status() != Platform::TaskStatus::Pending; };
        co_await ParentalGateLock::WaitAsync(m_waitText.Get(), decided);
        if (!self) throw Platform::OperationCanceledException();
        ShowWait(false);
    }
    const bool passed = co_await result.GetTask();
    if (!self) throw Platform::OperationCanceledException();
    // OnDigit tests m_complete, so a later key press cannot report to a finished opening.
    m_complete = nullptr;
    // Closing after two digits also yields false but is not counted as a wrong answer, so the lock
    // is left alone.
    if (passed) ParentalGateLock::Pass();
    else if (static_cast<int>(m_selectedNumbers.size()) == NUMBER_OF_DIGITS) ParentalGateLock::Fail();
    SeTypeExtensionMethods::Play(passed);
    m_answerButtons->ClearButtonEvent();
    m_dialogFade->SetOnClick(nullptr);
    m_closeButton->SetOnClick(nullptr);

    if (!passed) co_await m_dialogAnimation->CloseAsync();
    // The node may have gone during the closing animation; the answer is already known, so this
    // ends quietly instead of throwing.
    if (self) StopVoice();
    co_return passed;
}

Platform::Task<void> HardParentalGateDialog::CloseAsync() {
    if (!m_dialogAnimation) throw Platform::NullReferenceException();
    StopVoice();
    co_await m_dialogAnimation->CloseAsync();
}

}  // namespace MyProject
