/*
 * Opens a result dialog at once and hands back a scope whose DisposeAsync does the waiting and the
 * closing. Open() ties the fade and the close button to one shared completion source; DisposeAsync
 * waits on it, stops the voice, plays the closing animation, removes the Back-key entry and
 * destroys the dialog's node. The caller has to await DisposeAsync, since nothing else here takes
 * the dialog away.
 */
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ResultDialogComponent, ResultDialogComponent);

ResultDialogComponentScope::ResultDialogComponentScope(std::shared_ptr<Platform::TaskCompletionSource<bool>> tcs,
                                                       Platform::Ref<DialogAnimation> dialogAnimation,
                                                       Platform::Ref<WorkVoicePlayerComponent> workVoicePlayer,
                                                       std::shared_ptr<Sorvel::IDisposable> androidBackKey, Platform::CancellationToken dialogGone)
    : m_tcs(std::move(tcs)),
      m_dialogAnimation(std::move(dialogAnimation)),
      m_workVoicePlayer(std::move(workVoicePlayer)),
      m_androidBackKey(std::move(androidBackKey)),
      m_dialogGone(std::move(dialogGone)) {}

Platform::Task<> ResultDialogComponentScope::DisposeAsync() {
    // Copies: the scope may be a temporary of the caller's frame.
    auto tcs = m_tcs;
    Platform::Ref<DialogAnimation> animation = m_dialogAnimation;
    Platform::Ref<WorkVoicePlayerComponent> voice = m_workVoicePlayer;
    auto backKey = m_androidBackKey;
    if (tcs) {
        // The token ends the wait with a cancellation when the dialog is destroyed before anyone
        // closes it.
        Platform::Task<bool> closed = Platform::AttachExternalCancellation(tcs->GetTask(), m_dialogGone);
        co_await std::move(closed);
    }
    // Stopped before the closing animation, so the voice does not talk on over it.
    if (auto* player = voice.Get()) player->Stop();
    if (auto* dialog = animation.Get()) {
        Platform::Task<void> closing = dialog->CloseAsync();
        co_await std::move(closing);
    }
    // Kept until the animation is over; a close asked for in the meantime finds the source already
    // completed and has no effect.
    if (backKey) backKey->Dispose();
    // Asked for anew, because the dialog may have gone during the closing animation.
    if (auto* dialog = animation.Get()) Platform::Destroy(dialog->GetNode());
}

ResultDialogComponentScope ResultDialogComponent::Open() {
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    // Shared, because the tap actions and the returned scope both hold it and either may outlive
    // the other.
    auto tcs = std::make_shared<Platform::TaskCompletionSource<bool>>();
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    // The fade and the close button get the same action, so whichever is tapped first ends the
    // wait and later taps do nothing.
    auto close = [tcs] { tcs->TrySetResult(true); };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(close);
    if (auto* button = m_closeButton.Get()) button->SetOnClick(close);
    return ResultDialogComponentScope(tcs, m_dialogAnimation, m_workVoicePlayer, std::move(backKey), GetNode()->DestroyToken());
}

}  // namespace MyProject
