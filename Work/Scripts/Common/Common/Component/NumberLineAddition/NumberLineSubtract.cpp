/*
 * Hops back from a left number to a result along a line treated as counting by 1 from a fixed
 * start. The two setters find and colour a numeral and store its value, and PlayAsync reads both
 * values, so they come first. The result's feedback plays when it is set and again after the hops.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtract.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberLineSubtract, NumberLineSubtract);

std::vector<Platform::TextBase*> NumberLineSubtract::NumberTexts() const { return NumberLineHops::Live(m_numberTexts); }

void NumberLineSubtract::SetLeftNumber(int leftNumber, CommonSpriteColorType colorType) {
    // Throws for a number off the line before the stored value or the colour changes.
    Platform::TextBase* text = NumberLineHops::NumberTextOf(m_numberTexts, leftNumber, kStartNumber, 1);
    m_leftNumber = leftNumber;
    SetColorComponentExtensionMethods::SetColor2(text->AsComponent(), colorType);
}

void NumberLineSubtract::SetResultNumber(int resultNumber) {
    Platform::TextBase* text = NumberLineHops::NumberTextOf(m_numberTexts, resultNumber, kStartNumber, 1);
    m_resultNumber = resultNumber;
    SetColorComponentExtensionMethods::MarkAsRed2(text->AsComponent());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text->AsComponent());
}

Platform::Task<> NumberLineSubtract::PlayAsync() {
    Platform::TextBase* result = NumberLineHops::NumberTextOf(m_numberTexts, m_resultNumber, kStartNumber, 1);
    // With the result 4 above the start and the left number 7 above it, skip is 4 and take is 3:
    // arrows 6, 5 and 4 hop, labelled 1, 2 and 3. A left number below the result makes take
    // negative, which throws.
    return NumberLineHops::ThenCorrect(NumberLineHops::PlayAsync(this, m_numberArrows, m_resultNumber - kStartNumber, m_leftNumber - m_resultNumber,
                                                                 true, 1, NumberLineHops::kDefaultInterval),
                                       result);
}

}  // namespace MyProject
