#pragma once
#include <memory>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
template <class T>
class TaskCompletionSource;
}

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

// An open result dialog. DisposeAsync waits until the child closes it (backdrop, close button or Back),
// stops its voices, plays the close, lets go of the Back key and destroys the dialog.
class ResultDialogComponentScope final {
public:
    ResultDialogComponentScope(std::shared_ptr<Platform::TaskCompletionSource<bool>> tcs, Platform::Ref<DialogAnimation> dialogAnimation,
                               Platform::Ref<WorkVoicePlayerComponent> workVoicePlayer, std::shared_ptr<Sorvel::IDisposable> androidBackKey,
                               Platform::CancellationToken dialogGone);

    Platform::Task<> DisposeAsync();

private:
    std::shared_ptr<Platform::TaskCompletionSource<bool>> m_tcs;
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    std::shared_ptr<Sorvel::IDisposable> m_androidBackKey;
    // A dialog destroyed with its scene ends the wait with a cancellation.
    Platform::CancellationToken m_dialogGone;
};

// The shell of every test family's result dialog. The family's dialog opens it, fills its content, plays
// its voices on WorkVoicePlayer and, whatever happens, ends with the scope's DisposeAsync:
//   auto scope = shell->Open();  ...  co_await scope.DisposeAsync();
class ResultDialogComponent final : public Platform::Component {
public:
    ResultDialogComponentScope Open();
    WorkVoicePlayerComponent* WorkVoicePlayer() const { return m_workVoicePlayer.Get(); }

private:
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    PLATFORM_FIELDS(ResultDialogComponent, m_workVoicePlayer, m_dialogFade, m_closeButton, m_dialogAnimation)
};

}  // namespace MyProject
