#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MyProject {


// A counted picture of the halving works that shows or hides its second half.
class HalfSprite final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffect {
public:
    bool IsOn() const { return m_isOn; }
    // The half snaps to shown or hidden; the number is hidden.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, bool isOn);
    // A change only: the running show or hide ends at its end pose before the next starts.
    void Play(bool isOn);

    // Its enabled flag alone.
    bool IsActiveAndEnabled() const override { return Enabled(); }
    void Ready() override;
    void PlayNumberWithoutVoice(int number) override;
    void PlayKanjiNumberWithoutVoice(int number) override;

private:
    void PlayEffect();

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_offSpriteRenderer;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot0To1;
    Platform::Ref<TweenScaleOneShot1To0> m_tweenScaleOneShot1To0;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Platform::Node> m_jumpBase;
    Platform::Tween m_tween;
    bool m_isOn = false;
    PLATFORM_FIELDS(HalfSprite, m_spriteButton, m_offSpriteRenderer, m_tweenScaleOneShot0To1, m_tweenScaleOneShot1To0, m_correctNumberEffect,
                    m_tweenJumpSetting, m_jumpBase)
};

}  // namespace MyProject
