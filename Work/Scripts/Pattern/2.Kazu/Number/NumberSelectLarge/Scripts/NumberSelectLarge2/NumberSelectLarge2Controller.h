#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectLarge2 {

// A sample number with its dots and number balloons: odd tasks ask for every balloon larger than the
// sample, even ones every balloon smaller. The task ends on the last of them.
class NumberSelectLarge2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pool values a sample may take: neither the smallest nor the largest, once each.
    static std::vector<int> SampleCandidates(const std::vector<int>& pool);
    // The balloons' numbers for the sample: one on the wrong side and one on the asked side for sure,
    // up to choiceCount - 2 others of the pool that are neither of them nor the sample, shuffled.
    static std::vector<int> ChooseNumbers(const std::vector<int>& pool, int choiceCount, int sample, bool isLarge);
    static bool IsCorrect(int number, int sample, bool isLarge) { return isLarge ? number > sample : number < sample; }

    const std::vector<NumberSelectOrderSmall2::NumberBalloon*>& Balloons() const { return m_balloons; }
    const std::vector<int>& Numbers() const { return m_numbers; }
    int Sample() const { return m_sample; }
    bool IsLarge() const { return m_isLarge; }
    // The balloons of the right numbers not tapped yet.
    const std::vector<int>& RemainingIndices() const { return m_correctIndices->Indices(); }

private:
    Platform::Task<> AnswerAsync(int index, NumberSelectOrderSmall2::NumberBalloon* balloon, int number);

    Platform::Ref<Platform::TextBase> m_sampleNumberText;
    Platform::Ref<NumberDotLayout> m_sampleNumberDotLayout;
    Platform::Ref<ButtonEvent> m_sampleNumberButton;
    Platform::Ref<NumberSelectOrderSmall2::NumberBalloon> m_numberBalloonSource;
    glm::vec2 m_layoutSpacings{2.6f, 2.8f};
    Number::NumberLayoutArea m_maxColumnRowData;
    PLATFORM_FIELDS(NumberSelectLarge2Controller, m_sampleNumberText, m_sampleNumberDotLayout, m_sampleNumberButton, m_numberBalloonSource,
                    m_layoutSpacings, m_maxColumnRowData)

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberSelectOrderSmall2::NumberBalloon*> m_balloons;
    std::vector<int> m_numbers;
    int m_sample = 0;
    bool m_isLarge = true;
    std::shared_ptr<CorrectIndices> m_correctIndices;
    bool m_isFinished = false;
};

}  // namespace MyProject::NumberSelectLarge2
