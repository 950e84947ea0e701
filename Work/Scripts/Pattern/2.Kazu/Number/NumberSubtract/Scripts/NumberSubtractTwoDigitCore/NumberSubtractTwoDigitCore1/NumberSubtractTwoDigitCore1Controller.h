#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowCounter.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore1 {

// Make the minuend smaller with plus and minus along a number line until it is the result; never a miss.
// The kind of the rows that draw by NumberSubtractRowPicker on the line the row's "line" gives.
class NumberSubtractTwoDigitCore1Controller final : public NumberSubtractArrowCounter::Screen, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The line and the counter's bounds from minNumber to maxNumber; both must hold the minuend and the
    // result (InvalidOperationException naming the work).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber,
                                int maxNumber);

private:
    PLATFORM_FIELDS_BASE(NumberSubtractTwoDigitCore1Controller, NumberSubtractArrowCounter::Screen)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore1
