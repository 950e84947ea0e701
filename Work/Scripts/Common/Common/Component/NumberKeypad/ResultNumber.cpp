/*
 * Fills a row of answer units digit by digit: Setup sizes and blanks the row, Play writes the
 * newest digit, and Clear blanks the units while keeping the row.
 */
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadCopies.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ResultNumberUnit, ResultNumberUnit);
PLATFORM_REGISTER_COMPONENT(ResultNumber, ResultNumber);

void ResultNumberUnit::Setup() {
    if (auto* t = m_numberText.Get()) t->SetText("");
}

void ResultNumberUnit::Play(int number) {
    if (auto* t = m_numberText.Get()) t->SetText(std::to_string(number));
    if (auto* pop = m_tweenScaleOneShot2.Get()) pop->PlayTween();
}

void ResultNumber::Setup(int correctNumber) {
    m_resultNumberUnits = NumberKeypadCopies::Replace(m_resultNumberUnitSource.Get(), m_resultNumberUnits,
                                                      Sorvel::IntExtensionMethods::GetDigits(correctNumber), m_layoutSpacing);
    Clear();
}

void ResultNumber::Play(const std::vector<int>& numbers) {
    // The entry's length picks the unit: {4, 2} writes 2 into unit 1 and leaves unit 0 as an
    // earlier call set it, so Play has to run once per typed digit. An empty entry or one longer
    // than the row changes nothing.
    if (numbers.empty() || numbers.size() > m_resultNumberUnits.size()) return;
    if (auto* unit = m_resultNumberUnits[numbers.size() - 1].Get()) unit->Play(numbers.back());
}

void ResultNumber::Clear() {
    for (const auto& unit : m_resultNumberUnits)
        if (auto* u = unit.Get()) u->Setup();
}

}  // namespace MyProject
