/*
 * Builds one panel: a row of identical pictures that count up as they are touched, plus a choice
 * button. The panel does not know whether it is the right choice; its clicks go to the callbacks
 * from Setup, and the answer comes back through PlayAnswer. Setup must run first, as it creates
 * the pictures and prepares the number effect that PlayAnswer plays.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew2/CountPanel.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSelectOrderFew2 {

PLATFORM_REGISTER_COMPONENT(CountPanel, NumberSelectOrderFew2CountPanel);

void CountPanel::Setup(IWorkMixScene* scene, int number, const std::shared_ptr<Platform::Sprite>& sprite, float scale, float layoutSpacing,
                       bool isPlaySe, std::function<void()> onClickSpriteButton, std::function<void()> onClickAnswerButton) {
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), number, layoutSpacing);
    // One counter is shared by all the picture callbacks, which keep it alive after Setup returns.
    // The number shown therefore comes from the panel's touches as a whole, not from the picture's
    // index alone.
    auto touch = std::make_shared<TouchNumbers>(number);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [scene, touch](int i, SpriteButtonWithNumberSimple* button) {
        if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touch->Get(i));
    });
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, isPlaySe);
    m_correctNumberEffect->Setup(number);
    m_correctNumberEffect->Ready();
    // This button is separate from the cloned picture buttons, which received their own callback
    // above.
    m_spriteButton->SetOnClick(std::move(onClickSpriteButton));
    m_answerButton->SetOnClick(std::move(onClickAnswerButton));
}

void CountPanel::PlayAnswer(bool isAnswer) {
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isAnswer);
    m_answerButtonAnimation->SetIsCorrect(isAnswer);
    // The count is revealed only for a right choice, and the caller does not wait for the effect
    // to end.
    if (isAnswer) m_correctNumberEffect->PlayAllAsync().Forget();
}

// Gives the picture buttons as sequence items, so the panel can be passed whole to ReadySequence.
std::vector<IPlayableNumberSequenceEffect*> CountPanel::PlayableNumberSequenceEffects() const {
    return SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
}

}  // namespace MyProject::NumberSelectOrderFew2
