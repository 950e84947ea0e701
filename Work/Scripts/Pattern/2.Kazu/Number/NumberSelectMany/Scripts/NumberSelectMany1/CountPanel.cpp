#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/CountPanel.h"
#include <string>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany1 {

PLATFORM_REGISTER_COMPONENT(CountPanel, NumberSelectMany1CountPanel);

void CountPanel::Setup(IWorkMixScene* workMixScene, int number, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, float layoutSpacing,
                       bool isPlaySe, std::function<void()> onClickSpriteButton, std::function<void()> onClickAnswerButton) {
    m_number = number;
    // The pictures sit on the picture area, whose own tap reads the count.
    m_spriteButtons = NumberSelectManyGroups::MakePictures(m_spriteButtonSource.Get(), m_spriteButton->GetNode(),
                                                           LayoutPositionCalculator::GetPositions(number, layoutSpacing), commonSprite, scale, workMixScene, isPlaySe);
    m_numberText->SetText(std::to_string(number));
    m_numberDotLayout->Setup(number);
    m_numberButton->SetOnClick(onClickSpriteButton);
    m_spriteButton->SetOnClick(std::move(onClickSpriteButton));
    m_answerButton->SetOnClick(std::move(onClickAnswerButton));
}

void CountPanel::PlayAnswer(bool isAnswer) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isAnswer);
    if (auto* animation = m_answerButtonAnimation.Get()) animation->SetIsCorrect(isAnswer);
}

void CountPanel::StopAnswer() { TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_spriteButtons); }

std::vector<IPlayableNumberSequenceEffect*> CountPanel::PlayableNumberSequenceEffects() const {
    return std::vector<IPlayableNumberSequenceEffect*>(m_spriteButtons.begin(), m_spriteButtons.end());
}

}  // namespace MyProject::NumberSelectMany1
