#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/ScrollRect.h"

namespace Platform {
class Component;
}

namespace MyProject::ThemeWorkStageSelect {

// Entering the map from theme work select, it scrolls from its left end to the stage in focus, with
// taps blocked until it is there. A stage the view already shows from the left end scrolls nothing.
class TweenStartTransition final : public Sorvel::CacheableBehaviour {
public:
    // index: the focus button's place on its page (0 to 9), which picks the duration.
    Platform::Task<> PlayAsync(int index, const Platform::Component* component);

private:
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    std::vector<float> m_durations = {0.0f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f};
    Platform::Ease m_ease = Platform::Ease::InOutCubic;

public:
    PLATFORM_FIELDS(TweenStartTransition, m_scrollRect, m_durations, m_ease)
};

}  // namespace MyProject::ThemeWorkStageSelect
