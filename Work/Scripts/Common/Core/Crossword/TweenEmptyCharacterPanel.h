#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The blinking border of a crossword's empty cell: its alpha fades from 0 to the end value and back
// without end, on unscaled time, until stopped (the border then disappears) or its node goes.
class TweenEmptyCharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return m_tween.IsActive(); }

    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    float m_endValue = 1.0f;
    float m_duration = 0.5f;
    Platform::Ease m_ease = Platform::Ease::InOutSine;
    PLATFORM_FIELDS(TweenEmptyCharacterPanel, m_borderSpriteRenderer, m_endValue, m_duration, m_ease)

protected:
    void OnDestroy() override { m_tween.Kill(); }

private:
    Platform::Tween m_tween;
};

}  // namespace MyProject
