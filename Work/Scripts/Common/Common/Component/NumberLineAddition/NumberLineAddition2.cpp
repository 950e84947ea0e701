/*
 * Runs a forward addition along numerals that count by 1: Setup checks, stores and colours the two
 * numbers and labels the line, and PlayAsync turns the stored numbers into a run of arrows.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLineAddition2, NumberLineAddition2);

std::vector<Platform::TextBase*> NumberLineAddition2::NumberTexts() const { return NumberLineHops::Live(m_numberTexts); }

void NumberLineAddition2::Setup(int startNumber, int leftNumber, int totalNumber) {
    // Both lookups precede the assignments, so a number off the line throws with the old setup
    // intact.
    Platform::TextBase* left = NumberLineHops::NumberTextOf(m_numberTexts, leftNumber, startNumber, 1);
    Platform::TextBase* total = NumberLineHops::NumberTextOf(m_numberTexts, totalNumber, startNumber, 1);
    m_startNumber = startNumber;
    m_leftNumber = leftNumber;
    m_totalNumber = totalNumber;
    SetColorComponentExtensionMethods::SetColor2(left->AsComponent(), CommonSpriteColorType::BLACK);
    SetColorComponentExtensionMethods::SetColor2(total->AsComponent(), CommonSpriteColorType::BLACK);
    NumberLineHops::WriteNumerals(m_numberTexts, startNumber, 1);
}

Platform::Task<> NumberLineAddition2::PlayAsync() {
    // With a step of 1, plain differences serve as skip and take: start 1, left 3 and total 5 hop
    // arrows 2 and 3. Before Setup, left is 0 and start 1, so skip is -1 and the call throws.
    return NumberLineHops::PlayAsync(this, m_numberArrows, m_leftNumber - m_startNumber, m_totalNumber - m_leftNumber, false, 1,
                                     NumberLineHops::kDefaultInterval);
}

}  // namespace MyProject
