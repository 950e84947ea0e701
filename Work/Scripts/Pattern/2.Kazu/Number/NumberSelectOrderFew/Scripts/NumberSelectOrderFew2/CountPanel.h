/*
 * Declares the panel that pairs a row of countable pictures with a choice button. Setup fills it
 * for one count, and its owner then drives it through PlayAnswer, while the sequence interface
 * exposes the pictures to shared number effects.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectOrderFew2 {

// One row of identical pictures on a plate with its choice button at the end. The pictures count by
// touch; the button shows the count once the panel is chosen in its turn.
class CountPanel final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffects {
public:
    // scale and layoutSpacing apply to the pictures of this panel. isPlaySe is passed on to the
    // entry animation, so an owner with several panels can choose which of them sound.
    void Setup(IWorkMixScene* scene, int number, const std::shared_ptr<Platform::Sprite>& sprite, float scale, float layoutSpacing, bool isPlaySe,
               std::function<void()> onClickSpriteButton, std::function<void()> onClickAnswerButton);
    // May be called more than once: a wrong choice leaves the button's callback in place, so the
    // panel can be chosen again later.
    void PlayAnswer(bool isAnswer);
    // The pointers belong to the panel's buttons, so they are not to be kept or deleted by the
    // caller.
    std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const override;
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    ButtonEvent* AnswerButton() const { return m_answerButton.Get(); }
    CorrectNumberEffect* NumberEffect() const { return m_correctNumberEffect.Get(); }

private:
    // Template that is cloned once for each picture counted.
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ButtonEvent> m_answerButton;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    // Shows the count on a right answer; Setup has to give it the number beforehand.
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    PLATFORM_FIELDS(CountPanel, m_spriteButtonSource, m_spriteButton, m_answerButton, m_answerButtonAnimation, m_correctNumberEffect)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectOrderFew2
