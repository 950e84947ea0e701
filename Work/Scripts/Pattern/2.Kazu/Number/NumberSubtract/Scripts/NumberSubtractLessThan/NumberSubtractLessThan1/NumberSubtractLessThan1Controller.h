#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowCounter.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1 {

// The number R smaller than L on the line from 1 to 9: a counter that starts at L, with plus and minus
// and an arrow that follows it along the line; reaching the answer hops back from L to it.
class NumberSubtractLessThan1Controller final : public NumberSubtractArrowCounter::Screen, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    PLATFORM_FIELDS_BASE(NumberSubtractLessThan1Controller, NumberSubtractArrowCounter::Screen)
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1
