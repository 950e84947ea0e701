/*
 * Fills one answer button with pictures placed by a layout and wires its tap. Setup makes the
 * picture list that the other methods hand to the shared group functions, so it must run before
 * them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/CountButton.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany2 {

PLATFORM_REGISTER_COMPONENT(CountButton, NumberSelectMany2CountButton);

void CountButton::Setup(IWorkMixScene* workMixScene, int number, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, float layoutSpacing,
                        bool isPlaySe, const CommonLayoutMaster& commonLayoutMaster, std::function<void()> onClickAnswerButton) {
    m_number = number;
    // Positions are worked out in full before any picture is made; the layout is read here and not
    // kept.
    std::vector<glm::vec2> positions = commonLayoutMaster.GetLocalPositions(layoutSpacing);
    // Makes the list exactly number long, so the pictures on view match the count by which the
    // answer is judged.
    positions.resize(static_cast<size_t>(number));
    m_spriteButtons = NumberSelectManyGroups::MakePictures(m_spriteButtonSource.Get(), m_spriteParent.Get(), positions, commonSprite, scale, workMixScene, isPlaySe);
    // One handler covers the whole answer, unlike the pictures, which get their own tap handlers
    // from MakePictures.
    m_answerButton->SetOnClick(std::move(onClickAnswerButton));
}

void CountButton::PlayAnswer(bool isAnswer) { NumberSelectManyGroups::PlayAnswer(m_spriteButtons, m_answerButtonAnimation.Get(), isAnswer); }

void CountButton::StopAnswer() { NumberSelectManyGroups::StopAnswer(m_spriteButtons); }

std::vector<IPlayableNumberSequenceEffect*> CountButton::PlayableNumberSequenceEffects() const { return NumberSelectManyGroups::Effects(m_spriteButtons); }

}  // namespace MyProject::NumberSelectMany2
