/*
 * Declares a panel that the controller clones, sets up once with a count and a sprite, and then
 * uses through the group methods that the shared answer template calls: Number, PlayAnswer,
 * StopAnswer and PlayableNumberSequenceEffects. The template takes any type with these methods, so
 * their names and signatures must stay in step with it.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectMany1 {

// A row of identical pictures with the count as a numeral and as dots, and the panel's answer button.
class CountPanel final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffects {
public:
    // The first handler serves both the numeral and the picture area, the second the answer
    // button. Taps on single pictures are handled inside the group functions.
    void Setup(IWorkMixScene* workMixScene, int number, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, float layoutSpacing,
               bool isPlaySe, std::function<void()> onClickSpriteButton, std::function<void()> onClickAnswerButton);
    void PlayAnswer(bool isAnswer);
    void StopAnswer();
    // Builds a new vector on each call, in the order of the pictures; the pointers are borrowed.
    std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const override;

    int Number() const { return m_number; }
    ButtonEvent* AnswerButton() const { return m_answerButton.Get(); }
    // Refers to the member itself, so it is empty before Setup and changes if Setup runs again.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    // The template picture, from which Setup makes one copy per position.
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<ButtonEvent> m_numberButton;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ButtonEvent> m_answerButton;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    // Lists the references to be filled from outside; the picture list and the count are left out
    // because Setup produces them.
    PLATFORM_FIELDS(CountPanel, m_numberText, m_numberDotLayout, m_spriteButtonSource, m_numberButton, m_spriteButton, m_answerButton,
                    m_answerButtonAnimation)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    // Stays 0 until Setup, a value below the least count that a table row may hold.
    int m_number = 0;
};

}  // namespace MyProject::NumberSelectMany1
