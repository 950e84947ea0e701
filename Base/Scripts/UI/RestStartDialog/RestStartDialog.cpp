/*
 * Runs the rest notice as one coroutine: it sets the text, loads the picture while taps are
 * blocked, plays the opening animation, starts the voice if the rest time has one, and then waits
 * for the close button or Back. After the load, the animation and the voice start it checks that
 * the dialog still exists before it touches a member again. Scope objects dispose the Back-key
 * entry and the voice on the way out.
 */
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include <optional>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RestStartDialog, RestStartDialog);

namespace {

// Releases a disposable on every way out of the wait.
class DisposeOnExit final {
public:
    // Null is accepted, as for the voice of a rest time without a table row.
    explicit DisposeOnExit(std::shared_ptr<Sorvel::IDisposable> disposable) : m_disposable(std::move(disposable)) {}
    ~DisposeOnExit() {
        if (m_disposable) m_disposable->Dispose();
    }
    // A copy would dispose the same object a second time.
    DisposeOnExit(const DisposeOnExit&) = delete;
    DisposeOnExit& operator=(const DisposeOnExit&) = delete;

private:
    std::shared_ptr<Sorvel::IDisposable> m_disposable;
};

}  // namespace

Platform::Task<void> RestStartDialog::OpenAsync(int restTimeMinutes) {
    if (!m_dialogAnimation || !m_image || !m_messageText || !m_closeButton) throw Platform::NullReferenceException();
    // Tests as empty once the dialog is destroyed, which a plain this could not tell after a
    // co_await.
    Platform::Ref<RestStartDialog> self(this);
    m_messageText->SetText(restTimeMinutes, MyProjectUtils::GetMinutesUnitText(restTimeMinutes));
    // A rest time outside the table has no voice; the dialog shows all the same.
    const PlayerRestTimeMaster* master = PlayerRestTimeMasterTable::FindByValue(restTimeMinutes);

    m_spriteLoader = std::make_unique<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    {
        // Held to the end of this block: taps are let through again before the opening animation,
        // and also when the load throws.
        auto block = TapBlocker::Block();
        Platform::Task<std::shared_ptr<Platform::Sprite>> load = m_spriteLoader->LoadAsync(this, PICTURE_PATH);
        std::shared_ptr<Platform::Sprite> sprite = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
        if (auto* image = m_image.Get()) image->SetSprite(std::move(sprite));
    }

    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();

    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    if (master) {
        Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play = VoicePlayer::PlayAsync(this, master->VoiceFileName(), std::nullopt, false);
        voice = co_await std::move(play);
        if (!self) throw Platform::OperationCanceledException();
    }
    // Made only here because the handle comes out of the wait above; from now on a cancel disposes
    // the voice as well as a normal close does.
    DisposeOnExit voiceScope(voice);

    Platform::TaskCompletionSource<void> closed;
    ButtonEvent* closeButton = m_closeButton.Get();
    // Looked at again, since the check at the top lies several waits back.
    if (!closeButton) throw Platform::NullReferenceException();
    DisposeOnExit backKeyScope(AndroidBackKey::Add(this, closeButton));
    // The captured copy completes the same wait as the local source, and a second tap changes
    // nothing because the result is already set.
    closeButton->SetOnClick([closed]() mutable { closed.TrySetResult(); });
    // Without this, a dialog destroyed while open would leave the caller waiting for a tap that
    // cannot come.
    Platform::CancellationTokenRegistration onDestroy = GetNode()->DestroyToken().Register([closed]() mutable { closed.TrySetCanceled(); });
    Platform::Task<void> wait = closed.GetTask();
    co_await std::move(wait);
    onDestroy.Dispose();
    // The Back-key entry goes first, then the voice (backKeyScope was made after voiceScope).
}

}  // namespace MyProject
