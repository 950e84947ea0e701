/*
 * Fills one number row: label copies take the numbers, marks and underline are built with the same
 * count and spacing so that they line up, and the tap action is attached last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine3/NumberLineButton.h"
#include <string>
#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"

namespace MyProject::NumberLine::NumberLine3 {

PLATFORM_REGISTER_COMPONENT(NumberLineButton, NumberLineButton);

void NumberLineButton::Setup(int count, const std::vector<int>& numbers, std::function<void()> onClick) {
    m_labels = NumberLineLayout::BuildLabels(m_numberTextSource.Get(), count, m_layoutSpacing);
    // numbers needs an entry for each label, as at() throws on a shorter list; extra entries are
    // ignored.
    for (size_t i = 0; i < m_labels.size(); ++i) m_labels[i]->SetText(std::to_string(numbers.at(i)));
    NumberLineLayout::BuildMarks(m_numberLineSource.Get(), m_underline.Get(), count, m_layoutSpacing, m_underlineSizeOffset);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::NumberLine::NumberLine3
