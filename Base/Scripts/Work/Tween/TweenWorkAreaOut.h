#pragma once
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The work area sinking away after a right answer; Ready puts it back before the next task.
class TweenWorkAreaOut final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    // The host links it to the scene and awaits it.
    Platform::Tween Play();

    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    float m_moveEndValue = -15;
    float m_moveDuration = 0.5f;
    Platform::Ease m_moveEase = Platform::Ease::InBack;

protected:
    void Awake() override;

private:
    Sorvel::DefaultTransform* Defaults();
    TweenList m_tweenList;
    PLATFORM_FIELDS(TweenWorkAreaOut, m_defaultTransform, m_moveEndValue, m_moveDuration, m_moveEase)
};

}  // namespace MyProject
