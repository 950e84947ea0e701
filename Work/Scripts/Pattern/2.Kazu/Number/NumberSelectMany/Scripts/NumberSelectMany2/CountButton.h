/*
 * Declares an answer button that offers the same group methods as the row panel, which lets the
 * shared answer template work with either. The controller clones it, calls Setup with a count, a
 * sprite and a layout, and later counts its pictures through the sequence interface.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class CommonLayoutMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::NumberSelectMany2 {

// A group of identical pictures scattered by a layout; the whole button is the answer.
class CountButton final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffects {
public:
    // The layout has to match the count and the limits chosen for the screen; the caller keeps
    // layouts and counts in the same order. It need not outlive the call.
    void Setup(IWorkMixScene* workMixScene, int number, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, float layoutSpacing,
               bool isPlaySe, const CommonLayoutMaster& commonLayoutMaster, std::function<void()> onClickAnswerButton);
    void PlayAnswer(bool isAnswer);
    void StopAnswer();
    // The order of the list is the order of the layout's positions, and so the order of counting.
    std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const override;

    // Compared with the correct count on a tap, so two buttons with equal counts are both right.
    int Number() const { return m_number; }
    ButtonEvent* AnswerButton() const { return m_answerButton.Get(); }
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The pictures go under this node, apart from the node of the answer button reference.
    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<ButtonEvent> m_answerButton;
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;
    // The picture list and the count are runtime state made by Setup and are not listed here.
    PLATFORM_FIELDS(CountButton, m_spriteButtonSource, m_spriteParent, m_answerButton, m_answerButtonAnimation)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    int m_number = 0;
};

}  // namespace MyProject::NumberSelectMany2
