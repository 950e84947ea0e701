/*
 * Builds a number line and plays a subtraction on it as the gap between the right and the left
 * number. Setup lays out the line and keeps the three numbers, which PlayAsync later reads, so it
 * must run first.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLineSubtractSmall, NumberLineSubtractSmall);

void NumberLineSubtractSmall::Setup(int startNumber, int endNumber, const WorkNumberSubtract1PatternMaster& patternMaster, int addNumber) {
    Setup(startNumber, endNumber, patternMaster.LeftNumber(), patternMaster.RightNumber(), patternMaster.ResultNumber(), addNumber);
}

void NumberLineSubtractSmall::Setup(int startNumber, int endNumber, int leftNumber, int rightNumber, int resultNumber, int addNumber) {
    // Checked before the divisions below, where an integer step of 0 would be undefined behaviour.
    if (addNumber == 0) throw Platform::ArgumentOutOfRangeException("a number line's step must not be 0");
    // From 0 to 20 in steps of 5 the width is the offset plus 4 spacings, matching the 4 hops
    // passed to Build.
    const float width = m_underlineSizeOffset + m_layoutSpacing * static_cast<float>(endNumber - startNumber) / static_cast<float>(addNumber);
    Build(startNumber, addNumber, (endNumber - startNumber) / addNumber, width);
    m_leftNumber = leftNumber;
    m_rightNumber = rightNumber;
    m_resultNumber = resultNumber;
    SetColorComponentExtensionMethods::SetColor2(NumberTextOf(rightNumber)->AsComponent(), CommonSpriteColorType::BLACK);
    SetColorComponentExtensionMethods::SetColor2(NumberTextOf(leftNumber)->AsComponent(), CommonSpriteColorType::BLACK);
}

Platform::Task<> NumberLineSubtractSmall::PlayAsync(float interval) {
    // For 9 - 6 = 3 with step 1, the anchor is the index of 6 and 3 hops cover the way down from
    // 9.
    return NumberLineHops::PlayAsync(this, m_numberArrows, IndexOf(m_rightNumber), m_resultNumber / m_addNumber, true, m_addNumber, interval);
}

}  // namespace MyProject
