/*
 * Writes a number both as digits and as its reading, then shows one of the two by switching their
 * nodes on and off.
 */
#include "Work/Scripts/Common/Common/Component/NumberOrHiraganaText/NumberOrHiraganaText.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject::Number {

PLATFORM_REGISTER_COMPONENT(NumberOrHiraganaText, NumberNumberOrHiraganaText);

std::string NumberOrHiraganaText::NumberToHiragana(int number) {
    if (number < 1 || number > 10) throw Platform::ArgumentOutOfRangeException("number: " + std::to_string(number) + " has no reading here");
    return NumberReadUtils::GetText(number);
}

void NumberOrHiraganaText::Setup(bool isDisplayHiragana, int number) {
    // Read first, so that a number outside 1 to 10 throws before either text or node has changed,
    // even when only the digits would be shown.
    const std::string reading = NumberToHiragana(number);
    m_numberText->AsComponent()->GetNode()->SetActive(!isDisplayHiragana);
    m_numberText->SetText(std::to_string(number));
    m_hiraganaText->AsComponent()->GetNode()->SetActive(isDisplayHiragana);
    m_hiraganaText->SetText(reading);
}

}  // namespace MyProject::Number
