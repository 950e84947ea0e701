#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class TextBase;
}

namespace MyProject::Number {

// The fade-in of a counted number.
struct TweenFadeInSetting {
    float m_startValue = 0.0f;
    float m_endValue = 1.0f;
    float m_duration = 0.15f;
    Platform::Ease m_ease = Platform::Ease::OutQuad;

    // Bound to the text's node: ends (cancelled) when the node goes.
    Platform::Task<> PlayAsync(Platform::TextBase* text) const;

    PLATFORM_RECORD(TweenFadeInSetting, m_startValue, m_endValue, m_duration, m_ease)
};

}  // namespace MyProject::Number
