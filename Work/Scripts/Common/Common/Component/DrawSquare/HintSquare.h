#pragma once
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject::WisdomDrawSquare1 {

// A blinking square over the first square that is still wrong, shown after a pause.
class HintSquare final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 1.0f;
    static constexpr float FADE_FROM_ALPHA_VALUE = 0.375f;
    static constexpr Platform::Ease FADE_EASE = Platform::Ease::Linear;
    static constexpr float SCALE_END_VALUE = 1.0f;
    static constexpr Platform::Ease SCALE_EASE = Platform::Ease::OutSine;
    static constexpr double DEFAULT_DELAY = 4.0;

    // Stops a hint shown or pending, waits delay seconds (unscaled), then blinks at localPosition in
    // color until stopped. Ends when the blink is stopped, or at once when stopped while waiting.
    Platform::Task<> PlayAsync(glm::vec3 localPosition, Platform::Color color, double delay = DEFAULT_DELAY);
    void Stop();

    bool IsBlinking() const;
    bool IsWaiting() const { return m_isWaiting; }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override { Stop(); }

private:
    void Initialize();

    // The node's own picture when not set.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(HintSquare, m_spriteRenderer)

    Platform::Sequence m_tween;
    Platform::CancellationTokenSource m_cts;
    bool m_isInitialized = false;
    bool m_isWaiting = false;
};

}  // namespace MyProject::WisdomDrawSquare1
