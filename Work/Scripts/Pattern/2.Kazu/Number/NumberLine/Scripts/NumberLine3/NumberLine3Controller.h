#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine3/NumberLineButton.h"

namespace MyProject::NumberLine::NumberLine3 {

// Two lines one above the other, one of them with two neighbouring numbers changed over; the child
// taps the line in order. The other line is a miss.
class NumberLine3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, NumberLineButton* button, const std::vector<int>* numbers);

    Platform::Ref<NumberLineButton> m_numberLineButtonSource;
    float m_numberLineButtonLayoutSpacing = 0.0f;
    PLATFORM_FIELDS(NumberLine3Controller, m_numberLineButtonSource, m_numberLineButtonLayoutSpacing)
};

}  // namespace MyProject::NumberLine::NumberLine3
