/*
 * Asks whether to remove the seals and returns the answer, holding the yes button back until the
 * question has been heard. OpenAsync wires the answers and starts EnableYesAsync beside its own
 * wait; a cancellation source per opening ties the two together. It returns with the dialog still
 * on screen, so the caller has to follow it with CloseAsync, which also gives up the Back key.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SealResetDialog.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SealResetDialog, SealResetDialog);

// The member is emptied before Dispose, so a repeated call finds nothing left to stop.
void SealResetDialog::StopVoice() {
    if (auto voice = std::exchange(m_stoppableAudioHandle, nullptr)) voice->Dispose();
}

// Speaks the question, waits for its end, then waits m_delay more before yes can be tapped.
// Cancelling ct at any stage leaves yes as it is.
Platform::Task<void> SealResetDialog::EnableYesAsync(Platform::CancellationToken ct) {
    Platform::Ref<SealResetDialog> self(this);
    try {
        std::string name = VOICE_FILE_NAME;
        Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play = VoicePlayer::PlayAsync(std::move(name), ct, std::nullopt, true);
        std::shared_ptr<Sorvel::StoppableAudioHandle> voice = co_await std::move(play);
        if (!self || ct.IsCancellationRequested()) co_return;
        // Stored so that StopVoice can cut the question short once an answer arrives.
        m_stoppableAudioHandle = voice;
        if (voice) {
            Platform::Task<void> end = Platform::AttachExternalCancellation(voice->Task(), ct);
            co_await std::move(end);
        }
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception&) {
        // Without the spoken question the wait below still holds yes back.
    }
    if (!self || ct.IsCancellationRequested()) co_return;
    try {
        // With the default of 1 second, a question lasting 3 seconds frees yes after about 4; if
        // the voice fails, the delay alone counts.
        co_await Platform::DelaySeconds(m_delay, true, Platform::PlayerLoopTiming::Update, ct);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (auto* dialog = self.Get(); dialog && !ct.IsCancellationRequested())
        if (auto* yes = dialog->m_yesButton.Get()) yes->SetRaycastTargetWithGrayOut(true);
}

Platform::Task<bool> SealResetDialog::OpenAsync() {
    // Stops the wait of an earlier opening, which could otherwise enable yes too early in this
    // one.
    if (m_cts) m_cts->Cancel();
    m_cts = std::make_shared<Platform::CancellationTokenSource>();
    StopVoice();
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    // Drops the registration of an earlier opening before a new one is made.
    if (m_androidBackKey) m_androidBackKey->Dispose();
    if (auto* no = m_noButton.Get()) m_androidBackKey = AndroidBackKey::Add(this, no);

    // The first answer wins; later taps on any of the three have no effect.
    auto answer = std::make_shared<Platform::TaskCompletionSource<bool>>();
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick([answer] { answer->TrySetResult(false); });
    if (auto* no = m_noButton.Get()) no->SetOnClick([answer] { answer->TrySetResult(false); });
    if (auto* yes = m_yesButton.Get()) {
        yes->SetOnClick([answer] { answer->TrySetResult(true); });
        // Has to come before EnableYesAsync starts, so that the block cannot undo its work.
        yes->SetRaycastTargetWithGrayOut(false);
    }
    // A local copy, because m_cts may be replaced by another opening or vanish with the dialog
    // during the wait. The cancel below then hits this round only.
    std::shared_ptr<Platform::CancellationTokenSource> cts = m_cts;
    EnableYesAsync(cts->Token()).Forget();

    Platform::Ref<SealResetDialog> self(this);
    Platform::Task<bool> answered = answer->GetTask();
    const bool result = co_await std::move(answered);
    cts->Cancel();
    if (self) StopVoice();
    co_return result;
}

// Back stays registered until the closing animation is over.
Platform::Task<void> SealResetDialog::CloseAsync() {
    Platform::Ref<SealResetDialog> self(this);
    if (auto* animation = m_dialogAnimation.Get()) co_await animation->CloseAsync();
    // If the dialog was destroyed meanwhile, OnDestroy has already released the Back key.
    if (!self) co_return;
    if (auto handle = std::exchange(m_androidBackKey, nullptr)) handle->Dispose();
}

void SealResetDialog::OnDestroy() {
    if (m_cts) m_cts->Cancel();
    StopVoice();
    if (auto handle = std::exchange(m_androidBackKey, nullptr)) handle->Dispose();
}

}  // namespace MyProject
