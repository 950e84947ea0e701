#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/SpriteButtonWithNumberLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/TweenCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectTotalCount1 {

// Two groups of one picture, each with its count: the child taps how many they make together. The
// right answer gathers them into one grid, reads the formula and counts through to the total.
class NumberSelectTotalCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Addends of this screen run from 1 to 8; the choices are numerals 1 to 9.
    static constexpr int kLargestAddend = 8;
    static constexpr int kLargestChoice = 9;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberLayout> m_leftSpriteButtonLayout;
    Platform::Ref<SpriteButtonWithNumberLayout> m_rightSpriteButtonLayout;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_spriteButtonLayoutSpacing = 2.6f;
    float m_numberButtonLayoutSpacing = 3.2f;
    float m_answerDelay1 = 0.5f;
    float m_answerDelay3 = 1.0f;
    PLATFORM_FIELDS(NumberSelectTotalCount1Controller, m_leftSpriteButtonLayout, m_rightSpriteButtonLayout, m_numberButtonSource, m_tweenCorrect,
                    m_spriteButtonLayoutSpacing, m_numberButtonLayoutSpacing, m_answerDelay1, m_answerDelay3)
};

}  // namespace MyProject::NumberSelectTotalCount1
