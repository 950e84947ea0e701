/*
 * Fills one panel with its count in three forms, pictures, numeral and dots, and wires its taps.
 * Setup has to come first: it makes the pictures that the feedback and counting methods pass on to
 * the shared group functions, and before it they work on an empty list.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/CountPanel.h"
#include <string>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany1 {

PLATFORM_REGISTER_COMPONENT(CountPanel, NumberSelectMany1CountPanel);

void CountPanel::Setup(IWorkMixScene* workMixScene, int number, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, float layoutSpacing,
                       bool isPlaySe, std::function<void()> onClickSpriteButton, std::function<void()> onClickAnswerButton) {
    // Kept for Number(), by which the answer is judged and read aloud.
    m_number = number;
    // The pictures sit on the picture area, whose own tap reads the count.
    m_spriteButtons = NumberSelectManyGroups::MakePictures(m_spriteButtonSource.Get(), m_spriteButton->GetNode(),
                                                           LayoutPositionCalculator::GetPositions(number, layoutSpacing), commonSprite, scale, workMixScene, isPlaySe);
    m_numberText->SetText(std::to_string(number));
    m_numberDotLayout->Setup(number);
    // The numeral and the picture area share one handler, so it is copied here and moved on the
    // next line; the other order would leave the numeral with an emptied function.
    m_numberButton->SetOnClick(onClickSpriteButton);
    m_spriteButton->SetOnClick(std::move(onClickSpriteButton));
    m_answerButton->SetOnClick(std::move(onClickAnswerButton));
}

// The animation reference may be unset, as the shared function checks it for null.
void CountPanel::PlayAnswer(bool isAnswer) { NumberSelectManyGroups::PlayAnswer(m_spriteButtons, m_answerButtonAnimation.Get(), isAnswer); }

void CountPanel::StopAnswer() { NumberSelectManyGroups::StopAnswer(m_spriteButtons); }

std::vector<IPlayableNumberSequenceEffect*> CountPanel::PlayableNumberSequenceEffects() const { return NumberSelectManyGroups::Effects(m_spriteButtons); }

}  // namespace MyProject::NumberSelectMany1
