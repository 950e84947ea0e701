#pragma once
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"

namespace MyProject {

class WorkNumberSubtract1PatternMaster;

// A number line built at run time for subtraction as taking away: hops back from the left number
// to the result.
class NumberLineSubtractLessThan final : public NumberLineRunTime {
public:
    // end / step - start / step hops.
    void Setup(int startNumber, int endNumber, int addNumber);
    void HighlightLeftNumberText(int leftNumber);
    void HighlightLeftNumberText(const WorkNumberSubtract1PatternMaster& patternMaster);
    // Red with the correct feedback.
    void HighlightResultNumberText(int resultNumber);
    void HighlightResultNumberText(const WorkNumberSubtract1PatternMaster& patternMaster);
    // right / step hops from result + right back to the result; no closing feedback.
    Platform::Task<> PlayAsync(int rightNumber, int resultNumber, float interval);
    Platform::Task<> PlayAsync(const WorkNumberSubtract1PatternMaster& patternMaster, float interval);
};

}  // namespace MyProject
