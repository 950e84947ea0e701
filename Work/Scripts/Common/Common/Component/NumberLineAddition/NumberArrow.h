#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {


// One hop of a number line: starts invisible, and pops its number over the hop when played.
class NumberArrow final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    // Once: the number and the arrow become fully transparent.
    void Initialize();
    // Shows the number, fades in, hops and speaks the number; stays visible afterwards.
    void Play(int number);

    Platform::TextBase* NumberText() const { return m_numberText.Get(); }
    Platform::SpriteRenderer* ArrowSpriteRenderer() const { return m_arrowSpriteRenderer.Get(); }

private:
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRenderer;
    std::vector<Platform::Ref<TweenFadeInOneShot>> m_tweenFadeInOneShots;
    Platform::Ref<TweenJumpOneShot> m_tweenJumpOneShot;
    bool m_isInitialized = false;
    PLATFORM_FIELDS(NumberArrow, m_numberText, m_arrowSpriteRenderer, m_tweenFadeInOneShots, m_tweenJumpOneShot)
};

}  // namespace MyProject
