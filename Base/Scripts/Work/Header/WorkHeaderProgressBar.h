#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarIn.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class IHasWorkStatus;

// The header's five-step task progress; a tap on it says the current task number.
class WorkHeaderProgressBar final : public Sorvel::CacheableBehaviour {
public:
    // The host, read for the task number on every tap and Play; it must outlive the bar.
    void Setup(IHasWorkStatus* workStatus);
    // The entrance, then the first task's state; not awaited.
    void PlayIn();
    // Skips the entrance and shows the first task's state.
    void CompleteIn();
    // The state for the host's current task number.
    void Play();

    Platform::Ref<ButtonEvent> m_progressBarButton;
    Platform::Ref<TweenProgressBarIn> m_tweenProgressBarIn;
    Platform::Ref<TweenProgressBarLoop> m_tweenProgressBarLoop;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    bool m_isInitialized = false;
    IHasWorkStatus* m_workStatus = nullptr;
    PLATFORM_FIELDS(WorkHeaderProgressBar, m_progressBarButton, m_tweenProgressBarIn, m_tweenProgressBarLoop, m_workVoicePlayer)
};

}  // namespace MyProject
