/*
 * Runs one opening of the dialog as a single coroutine: open animation, spoken question, wait for
 * a button, then the close animation if the answer is to stay. The dialog can be destroyed at each
 * suspension, so the coroutine checks a Ref before it touches members again and ends with a
 * cancellation if the dialog has gone. A scope object undoes what the opening holds.
 */
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include <memory>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(BackCheckDialog, WorkCommonBackCheckDialog);

namespace {
// Releases what an opening holds on every path out of it, failure and cancellation included.
struct OpenScope {
    Platform::Ref<BackCheckDialog> dialog;
    // Points into the dialog, so it may be written only while the Ref above still finds the dialog
    // alive.
    bool* isOpen;
    std::shared_ptr<Sorvel::IDisposable> backKey;
    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    ~OpenScope() {
        if (dialog) *isOpen = false;
        if (backKey) backKey->Dispose();
        if (voice) voice->Dispose();
    }
};
}  // namespace

Platform::Task<bool> BackCheckDialog::OpenAsync() {
    m_isOpen = true;
    OpenScope scope{Platform::Ref<BackCheckDialog>(this), &m_isOpen, nullptr, nullptr};
    // Taken before the first suspension, while the node is certain to be there, and used later to
    // end the wait for a click.
    auto token = GetNode()->DestroyToken();
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<> open = animation->OpenAsync();
        co_await std::move(open);
    }
    if (!scope.dialog) throw Platform::OperationCanceledException();
    Platform::Task<VoicePlayer::HandlePtr> voice = VoicePlayer::PlayAsync(this, VOICE_FILE_NAME, std::nullopt, true);
    scope.voice = co_await std::move(voice);
    if (!scope.dialog) throw Platform::OperationCanceledException();

    ButtonEvent* ok = m_okButton.Get();
    ButtonEvent* cancel = m_cancelButton.Get();
    if (ok) scope.backKey = AndroidBackKey::Add(this, ok);
    // A fresh wait each time, so a click from an earlier opening never answers this one.
    auto answer = std::make_shared<Platform::TaskCompletionSource<bool>>();
    if (ok) ok->SetOnClick([answer] { answer->TrySetResult(true); });
    if (cancel) cancel->SetOnClick([answer] { answer->TrySetResult(false); });

    // With the aging test on there is no wait: the answer is to leave.
    bool isOk = true;
    if (!WorkAgingTest::IsEnable()) {
        auto wait = Platform::AttachExternalCancellation(answer->GetTask(), token);
        isOk = co_await std::move(wait);
    }
    // The scope lives until the coroutine ends, so IsOpen() stays true through the close
    // animation. After a leave answer it turns false while the dialog is still shown.
    if (!isOk) {
        if (auto* animation = m_dialogAnimation.Get()) {
            Platform::Task<> close = animation->CloseAsync();
            co_await std::move(close);
        }
    }
    co_return isOk;
}

}  // namespace MyProject::WorkCommon
