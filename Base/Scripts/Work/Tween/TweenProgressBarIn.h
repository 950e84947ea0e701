#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Image.h"

namespace Platform {
class AnimationCurve;
}

namespace MyProject {

// Timings of the progress bar's entrance, shared by the bars of all hosts.
struct TweenProgressBarInSetting {
    float FadeDuration() const { return m_fadeDuration; }
    Platform::Ease FadeEase() const { return m_fadeEase; }
    float AppearDuration() const { return m_appearDuration; }
    Platform::Ease AppearEase() const { return m_appearEase; }
    float NumberScaleDuration() const { return m_numberScaleDuration; }
    // Keys (time, value) of the number's pop; none gives an OutBack pop.
    Platform::AnimationCurve NumberScaleAnimationCurve() const;

    float m_fadeDuration = 0.1f;
    Platform::Ease m_fadeEase = Platform::Ease::OutSine;
    float m_appearDuration = 0.2f;
    Platform::Ease m_appearEase = Platform::Ease::OutSine;
    float m_numberScaleDuration = 0.25f;
    std::vector<glm::vec2> m_numberScaleAnimationCurve;
    PLATFORM_RECORD(TweenProgressBarInSetting, m_fadeDuration, m_fadeEase, m_appearDuration, m_appearEase, m_numberScaleDuration,
                    m_numberScaleAnimationCurve)
};

// The progress bar's entrance: the base pictures fade in one by one, the lit dots flash once
// together, the number 1 pops up; then this object hides and the loop object takes over.
class TweenProgressBarIn final : public TweenControllerBase {
public:
    std::vector<Platform::Ref<Platform::UI::Image>> m_baseImageArray;
    std::vector<Platform::Ref<Platform::UI::Image>> m_onImageArray;
    Platform::Ref<Platform::UI::Image> m_number1Image;
    TweenProgressBarInSetting m_setting;

protected:
    Platform::Tween PlayCore() override;

private:
    PLATFORM_FIELDS(TweenProgressBarIn, m_baseImageArray, m_onImageArray, m_number1Image, m_setting)
};

}  // namespace MyProject
