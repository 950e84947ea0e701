#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// A work's name whose characters hop one after another, spread over a given time.
class TweenWorkTransitionName final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float END_VALUE = 32.0f;
    static constexpr float DURATION = 0.25f;
    static constexpr Platform::Ease EASE = Platform::Ease::OutCubic;

    // Ends when every character is back, or as cancelled when the node goes.
    Platform::Task<void> PlayAsync(float duration);

private:
    Platform::Ref<Platform::Text> m_text;

public:
    PLATFORM_FIELDS(TweenWorkTransitionName, m_text)
};

}  // namespace MyProject
