#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/SpriteButtonLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/TweenCorrect.h"

namespace MyProject::NumberSubtract2 {

// The difference of two rows of one picture, lined up from the left: the child taps how many more the
// first row has, and the right answer pairs the pictures off and counts the rest.
class NumberSubtract2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<NumberButton*> NumberButtons() const;

private:
    using Context = NumberSubtractPictureChoices::Problem;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    Platform::Ref<SpriteButtonLayout> m_firstSpriteButtonLayout;
    Platform::Ref<SpriteButtonLayout> m_secondSpriteButtonLayout;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_layoutSpacing = 1.0f;
    float m_answerDelay = 0.5f;
    PLATFORM_FIELDS(NumberSubtract2Controller, m_numberButtons, m_firstSpriteButtonLayout, m_secondSpriteButtonLayout, m_tweenCorrect,
                    m_layoutSpacing, m_answerDelay)
};

}  // namespace MyProject::NumberSubtract2
