/*
 * Builds a number line from templates and remembers its start and step, so that later lookups
 * agree with the numerals written on it; before Build the numeral list is empty and NumberTextOf
 * throws.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"

namespace MyProject {

std::vector<Platform::TextBase*> NumberLineRunTime::NumberTexts() const { return NumberLineHops::Live(m_numberTexts); }

void NumberLineRunTime::Build(int startNumber, int addNumber, int n, float underlineWidth) {
    // Built into a local first: a missing template or a negative n throws before the members
    // change.
    auto line = NumberLineHops::Build(m_numberArrowSource.Get(), m_numberTextSource.Get(), m_scaleSource.Get(), n, m_layoutSpacing);
    m_startNumber = startNumber;
    m_addNumber = addNumber;
    m_numberArrows = std::move(line.arrows);
    m_numberTexts = std::move(line.numberTexts);
    NumberLineHops::SetUnderlineWidth(m_underline.Get(), underlineWidth);
    // Needs the new list already moved into m_numberTexts.
    NumberLineHops::WriteNumerals(m_numberTexts, startNumber, addNumber);
}

Platform::TextBase* NumberLineRunTime::NumberTextOf(int value) const {
    return NumberLineHops::NumberTextOf(m_numberTexts, value, m_startNumber, m_addNumber);
}

int NumberLineRunTime::IndexOf(int value) const { return NumberLineHops::IndexOf(value, m_startNumber, m_addNumber); }

}  // namespace MyProject
