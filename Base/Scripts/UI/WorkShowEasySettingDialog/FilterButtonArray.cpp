/*
 * Builds a row of toggles from records by copying a template and re-using the copies on later
 * calls. The array's Setup makes the missing copies, switches surplus ones off and hands each
 * record to its toggle. A tap only runs the record's action; the check mark moves when Setup is
 * called again with new records.
 */
#include "Base/Scripts/UI/WorkShowEasySettingDialog/FilterButtonArray.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FilterButton, FilterButton);
PLATFORM_REGISTER_COMPONENT(FilterButtonArray, FilterButtonArray);
PLATFORM_REGISTER_COMPONENT(FilterWorkLevelButtonArray, FilterWorkLevelButtonArray);
PLATFORM_REGISTER_COMPONENT(FilterWorkTypeButtonArray, FilterWorkTypeButtonArray);

void FilterButton::Setup(const FilterButtonData& data) {
    m_isChecked = data.IsSelected;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_checkMark.Get(), data.IsSelected);
    if (auto* label = m_label.Get()) label->SetText(data.Label);
    if (auto* button = m_button.Get()) button->SetOnClick(data.OnClick);
}

void FilterButtonArray::Setup(const std::vector<FilterButtonData>& datas) {
    FilterButton* source = m_template.Get();
    if (!source) return;
    // The template is not a toggle of the row, so it is hidden; the copies get their active state
    // in the loop below.
    source->GetNode()->SetActive(false);
    // The pool only grows. With 3 toggles kept, 5 records add two copies; 2 records add none, and
    // the third toggle is switched off below.
    while (m_buttons.size() < datas.size()) {
        Platform::Node* copy = Platform::Instantiate(source->GetNode(), source->GetNode()->Parent());
        m_buttons.emplace_back(copy->GetComponent<FilterButton>());
    }
    m_count = static_cast<int>(datas.size());
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        FilterButton* button = m_buttons[i].Get();
        if (!button) continue;
        button->GetNode()->SetActive(i < datas.size());
        if (i >= datas.size()) continue;
        button->Setup(datas[i]);
        if (auto* rect = button->GetNode()->GetComponent<Platform::RectTransform>()) {
            // Only x is laid out; y keeps the value the copy already has.
            glm::vec2 position = rect->anchoredPosition();
            position.x = LayoutPositionCalculator::GetPosition(static_cast<int>(i), m_count, m_layoutSpacing);
            rect->SetAnchoredPosition(position);
        }
    }
}

// Toggles kept from a longer row are still in the pool, so the count of the last Setup limits the
// result.
std::vector<FilterButton*> FilterButtonArray::Buttons() const {
    std::vector<FilterButton*> buttons;
    for (int i = 0; i < m_count && i < static_cast<int>(m_buttons.size()); ++i)
        if (auto* b = m_buttons[static_cast<size_t>(i)].Get()) buttons.push_back(b);
    return buttons;
}

}  // namespace MyProject
