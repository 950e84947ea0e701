#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2 {

// Choose the number right smaller than left among number buttons, on a number line; a wrong one is a
// miss, the right one hops back from left. The kind of the rows that draw by NumberSubtractRowPicker on
// the line the row's "line" gives, with the row's "choice_max" and "choice_count".
class NumberSubtractTwoDigitCore2Controller final : public NumberSubtractLineButtons::Screen, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Wrong choices lie within 2 of the result, above 0 and below choiceMaxNumber; the line from minNumber
    // to maxNumber must hold the minuend and the result (InvalidOperationException naming the work).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber,
                                int maxNumber, int choiceMaxNumber, int choiceCount);

private:
    PLATFORM_FIELDS_BASE(NumberSubtractTwoDigitCore2Controller, NumberSubtractLineButtons::Screen)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2
