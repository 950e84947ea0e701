#pragma once
#include <memory>
#include <tuple>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

// Shared by the lines of one effect.
struct TweenLightBulbLineSetting {
    Platform::AssetRef<Platform::Sprite> m_spriteBottom;
    Platform::AssetRef<Platform::Sprite> m_spriteTop;
    float m_minSize = 0.1f;
    float m_maxSize = 0.4f;
    float m_delay = 0;          // before the line starts
    float m_duration = 0.15f;   // to grow, and again to shrink
    float m_moveDistance = 0.5f;
    float m_moveDuration = 0.2f;
    std::tuple<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>, float, float, float, float, float, float> Deconstruct() const {
        return {m_spriteBottom.Shared(), m_spriteTop.Shared(), m_minSize, m_maxSize, m_delay, m_duration, m_moveDistance, m_moveDuration};
    }
    PLATFORM_RECORD(TweenLightBulbLineSetting, m_spriteBottom, m_spriteTop, m_minSize, m_maxSize, m_delay, m_duration, m_moveDistance,
                    m_moveDuration)
};

// Pops its own node in, twice.
class TweenLightBulbIcon final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Play();

    float m_inDuration = 0.2f;
    Platform::Ease m_inEase = Platform::Ease::OutBack;
    float m_interval = 0.3f;
    float m_outDuration = 0.2f;
    Platform::Ease m_outEase = Platform::Ease::OutBack;

private:
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(TweenLightBulbIcon, m_inDuration, m_inEase, m_interval, m_outDuration, m_outEase)
};

// Fades a picture in to m_alpha and out again.
class TweenLightBulbFade final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Play();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_alpha = 1;
    float m_inDuration = 0.2f;
    Platform::Ease m_inEase = Platform::Ease::OutQuad;
    float m_interval = 0.3f;
    float m_outDuration = 0.2f;
    Platform::Ease m_outEase = Platform::Ease::InQuad;

private:
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(TweenLightBulbFade, m_spriteRenderer, m_alpha, m_inDuration, m_inEase, m_interval, m_outDuration, m_outEase)
};

// One short line: grows, travels outward, swaps to its top picture and shrinks; hidden before and after.
class TweenLightBulbLine final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Play();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // drawn with an adjustable height
    TweenLightBulbLineSetting m_setting;

private:
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(TweenLightBulbLine, m_spriteRenderer, m_setting)
};

// The hint effect over a work area: hidden until played, hides itself again at the end.
class TweenLightBulb final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    void Initialize();
    // A running play jumps to its end first.
    Platform::Sequence Play();
    // Cancelled when the effect's node is destroyed first.
    Platform::Task<> PlayAsync();

    Platform::Ref<TweenLightBulbIcon> m_tweenIcon;
    Platform::Ref<TweenLightBulbFade> m_tweenFade;
    std::vector<Platform::Ref<TweenLightBulbLine>> m_tweenLines;

private:
    bool m_isInitialize = false;
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(TweenLightBulb, m_tweenIcon, m_tweenFade, m_tweenLines)
};

}  // namespace MyProject
