#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {


// "Take all the seals off this work?" Yes stays untappable while the question is spoken and for
// m_delay seconds after it; no, the backdrop and Back answer no at once.
class SealResetDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* VOICE_FILE_NAME = "common/107_common.ogg";

    Platform::Task<bool> OpenAsync();
    Platform::Task<void> CloseAsync();
    void OnDestroy() override;
    ButtonEvent* YesButton() const { return m_yesButton.Get(); }
    ButtonEvent* NoButton() const { return m_noButton.Get(); }

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<ButtonEvent> m_noButton;
    Platform::Ref<ButtonEvent> m_yesButton;
    float m_delay = 1.0f;

private:
    Platform::Task<void> EnableYesAsync(Platform::CancellationToken ct);
    void StopVoice();

    std::shared_ptr<Platform::CancellationTokenSource> m_cts;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    std::shared_ptr<Sorvel::IDisposable> m_androidBackKey;
    PLATFORM_FIELDS(SealResetDialog, m_dialogAnimation, m_dialogFade, m_noButton, m_yesButton, m_delay)
};

}  // namespace MyProject
