#pragma once
#include <functional>
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"


namespace MyProject::Work::Machigaisagashi2Controller {

// The hint button of a spot-the-difference task: hidden for a while, then it slides down into place.
class HintButton final : public Sorvel::CacheableBehaviour {
public:
    // Replaces the tap action and starts the wait again; a wait of an earlier setup shows nothing.
    void Setup(std::function<void()> onClick);

private:
    Platform::Task<> ShowAfterDelayAsync(int generation);

    Platform::Ref<ButtonEvent> m_button;
    float m_delay = 20.0f;
    float m_endValue = 5.25f;
    float m_duration = 0.5f;
    Platform::Ease m_ease = Platform::Ease::OutBack;
    std::optional<float> m_placedY;
    int m_generation = 0;
    PLATFORM_FIELDS(HintButton, m_button, m_delay, m_endValue, m_duration, m_ease)
};

}  // namespace MyProject::Work::Machigaisagashi2Controller
