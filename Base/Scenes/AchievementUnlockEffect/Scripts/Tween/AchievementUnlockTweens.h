#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"

// The small tweens of the unlock celebration. Each new tween first completes the component's previous
// one of the same kind and dies with the component; the title screen has movers of the same short
// names, so these live in a namespace of their own and register as "AchievementUnlock.<name>".
namespace MyProject::AchievementUnlock {

// Jumps a running tween to its end, then forgets it.
void CompleteIfActive(Platform::TweenBase& tween);

// The backdrop.
class TweenFade final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween PlayIn();
    Platform::Tween PlayOut();
    void OnDestroy() override;

    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_inEndValue = 0.6f;
    float m_inDuration = 0.3f;
    Platform::Ease m_inEase = Platform::Ease::Linear;
    float m_outDuration = 0.3f;
    Platform::Ease m_outEase = Platform::Ease::Linear;

private:
    Platform::TweenBase m_inTween, m_outTween;
    PLATFORM_FIELDS(TweenFade, m_canvasGroup, m_inEndValue, m_inDuration, m_inEase, m_outDuration, m_outEase)
};

// The clouds: they come in from their remembered offset and leave towards the out marker.
class TweenCloud final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween PlayIn();
    Platform::Tween PlayOut();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    Platform::Ref<Platform::RectTransform> m_outEndValueRectTransform;
    float m_inDuration = 0.5f;
    Platform::Ease m_inEase = Platform::Ease::OutQuad;
    float m_outDuration = 0.4f;
    Platform::Ease m_outEase = Platform::Ease::InQuad;

private:
    Platform::TweenBase m_inTween, m_outTween;
    PLATFORM_FIELDS(TweenCloud, m_rectTransform, m_defaultTransform, m_outEndValueRectTransform, m_inDuration, m_inEase, m_outDuration,
                    m_outEase)
};

// One rising balloon; it hides itself at the top.
class TweenBalloon final : public Sorvel::CacheableBehaviour {
public:
    void ReadyIn();
    Platform::Tween PlayIn();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::RectTransform> m_inFromValueRectTransform;
    Platform::Ref<Platform::RectTransform> m_inEndValueRectTransform;
    float m_inDuration = 1.2f;
    Platform::Ease m_inEase = Platform::Ease::InQuad;

private:
    Platform::TweenBase m_inTween;
    PLATFORM_FIELDS(TweenBalloon, m_rectTransform, m_inFromValueRectTransform, m_inEndValueRectTransform, m_inDuration, m_inEase)
};

// The big balloon: it rises to the centre and swells in three steps.
class TweenCenterBalloon final : public Sorvel::CacheableBehaviour {
public:
    void ReadyIn();
    Platform::Sequence PlayIn();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::RectTransform> m_inFromValueRectTransform;
    float m_inMoveDuration = 0.6f;
    Platform::Ease m_inMoveEase = Platform::Ease::OutQuad;
    float m_inScaleEndValue1 = 1.2f;
    float m_inScaleEndValue2 = 1.05f;
    float m_inScaleDuration = 0.2f;
    Platform::Ease m_inScaleEase = Platform::Ease::OutQuad;
    float m_inScaleEndValue3 = 0.9375f;

private:
    Platform::TweenBase m_inTween;
    PLATFORM_FIELDS(TweenCenterBalloon, m_rectTransform, m_inFromValueRectTransform, m_inMoveDuration, m_inMoveEase, m_inScaleEndValue1,
                    m_inScaleEndValue2, m_inScaleDuration, m_inScaleEase, m_inScaleEndValue3)
};

// The burst: a turn and a swell at once.
class TweenExplosion final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence PlayIn();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    float m_inRotateEndValue = 90.0f;
    float m_inRotateDuration = 0.3f;
    Platform::Ease m_inRotateEase = Platform::Ease::OutQuad;
    float m_inScaleEndValue = 1.6f;
    float m_inScaleDuration = 0.3f;
    Platform::Ease m_inScaleEase = Platform::Ease::OutQuad;

private:
    Platform::TweenBase m_inTween;
    PLATFORM_FIELDS(TweenExplosion, m_rectTransform, m_inRotateEndValue, m_inRotateDuration, m_inRotateEase, m_inScaleEndValue,
                    m_inScaleDuration, m_inScaleEase)
};

// The close button leaving with the last card.
class TweenCloseButton final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween PlayOut();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::RectTransform> m_outEndValueRectTransform;
    float m_outDuration = 0.3f;
    Platform::Ease m_outEase = Platform::Ease::InQuad;

private:
    Platform::TweenBase m_outTween;
    PLATFORM_FIELDS(TweenCloseButton, m_rectTransform, m_outEndValueRectTransform, m_outDuration, m_outEase)
};

namespace TweenBalloonExtensionMethods {
void ReadyIn(const std::vector<Platform::Ref<TweenBalloon>>& balloons);
// One sequence joining every balloon's rise.
Platform::Sequence PlayIn(const std::vector<Platform::Ref<TweenBalloon>>& balloons);
}  // namespace TweenBalloonExtensionMethods

}  // namespace MyProject::AchievementUnlock
