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
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHalf::NumberHalf3 {

// A sample row of pictures with its count and two shorter rows as buttons: the child taps the row that
// holds half as many. Each wrong tap is a miss; the right one lays the chosen row onto the sample's
// right half and counts both halves.
class NumberHalf3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The totals its rows may ask, checked when the rows load.
    static constexpr TotalRule TOTAL_RULE = TotalRule::HalfOneToSix;

    // The two rows: 1 and 2 for a total of 2; otherwise the half and one of half - 1 and half + 1 that
    // lies from 1 to 5, shuffled. The half must be from 1 to 6 for a neighbour to exist.
    static std::vector<int> ChoiceNumbers(int total);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    Platform::Ref<Platform::TextBase> m_sampleNumberText;
    Platform::Ref<Platform::Node> m_topBase;
    float m_spriteButtonLayoutSpacing = 1.2f;
    float m_answerButtonLayoutSpacing = 2.6f;
    PLATFORM_FIELDS(NumberHalf3Controller, m_spriteButtonSource, m_numberSpriteButtonSource, m_sampleNumberText, m_topBase, m_spriteButtonLayoutSpacing,
                    m_answerButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHalf::NumberHalf3
