#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHalf::NumberHalf4 {

// The total as a number and as pictures in two rows of the half: the child picks its half from three
// number buttons. Each wrong pick is a miss; the right one splits the pictures into their two halves.
class NumberHalf4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The totals its rows may ask, checked when the rows load.
    static constexpr TotalRule TOTAL_RULE = TotalRule::Even;

    // The three buttons: 1, 2, 3 in order for a total of 2; otherwise two of the numbers from half - 2
    // to half + 2 that are at least 1, below the total and not the half, and the half, shuffled.
    static std::vector<int> ChoiceNumbers(int total);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button);

    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<Platform::TextBase> m_sampleNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_sampleSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    float m_spriteButtonLayoutSpacing = 1.2f;
    float m_numberButtonLayoutSpacing = 3.0f;
    PLATFORM_FIELDS(NumberHalf4Controller, m_tweenSpriteCorrects, m_sampleNumberText, m_questionText, m_numberButtonSource, m_spriteButtonSource,
                    m_sampleSpriteButtonParent, m_correctSpriteButtonParent, m_spriteButtonLayoutSpacing, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHalf::NumberHalf4
