/*
 * Builds a number line and plays a subtraction on it as hops that start at the left number and end
 * at the result. Setup comes first, since the highlights and PlayAsync look numbers up on the line
 * it builds. The overloads that take a pattern master only unpack its numbers and pass them on.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLineSubtractLessThan, NumberLineSubtractLessThan);

void NumberLineSubtractLessThan::Setup(int startNumber, int endNumber, int addNumber) {
    // n counts hops, not numerals: 0 to 10 in steps of 2 gives 5, and the underline spans 5
    // spacings plus its offset.
    const int n = NumberLineHops::IndexOf(endNumber, startNumber, addNumber);
    Build(startNumber, addNumber, n, m_layoutSpacing * static_cast<float>(n) + m_underlineSizeOffset);
}

// The number must stand on the line, because the text found for it is used without a check.
void NumberLineSubtractLessThan::HighlightLeftNumberText(int leftNumber) {
    SetColorComponentExtensionMethods::MarkAsRed2(NumberTextOf(leftNumber)->AsComponent());
}

void NumberLineSubtractLessThan::HighlightLeftNumberText(const WorkNumberSubtract1PatternMaster& patternMaster) {
    HighlightLeftNumberText(patternMaster.LeftNumber());
}

void NumberLineSubtractLessThan::HighlightResultNumberText(int resultNumber) {
    Platform::Component* text = NumberTextOf(resultNumber)->AsComponent();
    SetColorComponentExtensionMethods::MarkAsRed2(text);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
}

void NumberLineSubtractLessThan::HighlightResultNumberText(const WorkNumberSubtract1PatternMaster& patternMaster) {
    HighlightResultNumberText(patternMaster.ResultNumber());
}

Platform::Task<> NumberLineSubtractLessThan::PlayAsync(int rightNumber, int resultNumber, float interval) {
    // The hops are anchored at the result's index, and the division turns an amount into hops:
    // with step 10, taking away 30 makes 3.
    return NumberLineHops::PlayAsync(this, m_numberArrows, IndexOf(resultNumber), rightNumber / m_addNumber, true, m_addNumber, interval);
}

Platform::Task<> NumberLineSubtractLessThan::PlayAsync(const WorkNumberSubtract1PatternMaster& patternMaster, float interval) {
    return PlayAsync(patternMaster.RightNumber(), patternMaster.ResultNumber(), interval);
}

}  // namespace MyProject
