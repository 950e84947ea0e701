#pragma once
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"

namespace MyProject {

class WorkNumberSubtract1PatternMaster;

// A number line built at run time for subtraction as a difference: hops back from the left number
// to the right number, as many as the result.
class NumberLineSubtractSmall final : public NumberLineRunTime {
public:
    void Setup(int startNumber, int endNumber, const WorkNumberSubtract1PatternMaster& patternMaster, int addNumber);
    // (end - start) / step hops; the left and right numerals in black.
    void Setup(int startNumber, int endNumber, int leftNumber, int rightNumber, int resultNumber, int addNumber);
    // result / step hops from the left number back to the right number; no closing feedback.
    Platform::Task<> PlayAsync(float interval);

private:
    int m_leftNumber = 0;
    int m_rightNumber = 0;
    int m_resultNumber = 0;
};

}  // namespace MyProject
