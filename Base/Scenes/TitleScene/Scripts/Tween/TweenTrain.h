#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The rest-end train's bobbing; unlike the title's scenery it follows the game's time scale.
class TweenTrain final : public Sorvel::CacheableBehaviour {
public:
    void Play();

private:
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    float m_moveEndValue = 8.0f;
    float m_moveDuration = 0.2f;
    Platform::Ease m_moveEase = Platform::Ease::InOutSine;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenTrain, m_rectTransform, m_moveEndValue, m_moveDuration, m_moveEase)
};

}  // namespace MyProject
