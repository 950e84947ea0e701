/*
 * Builds the rows of the shown-or-hidden filter and draws them. Create turns the current list into
 * row data with a tap handler, and Setup puts that data on a row. A tap changes only the list; the
 * check mark follows when the list's owner calls Create and Setup again.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/FilterShowTypeButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(FilterShowTypeButton, FilterShowTypeButton);
PLATFORM_REGISTER_COMPONENT(FilterShowTypeButtonArray, FilterShowTypeButtonArray);

std::vector<FilterShowTypeButtonData> FilterShowTypeButtonData::Create(Sorvel::SelectableList<WorkShowSetting::ShowType>& filterShowTypes) {
    std::vector<FilterShowTypeButtonData> datas;
    // The list is captured by reference and the type by value, so each handler edits the live list
    // with its own type.
    for (WorkShowSetting::ShowType type : ShowTypeExtensionMethods::All())
        datas.emplace_back(type, filterShowTypes.Contains(type), [&filterShowTypes, type] { filterShowTypes.AddOrRemove(type); });
    return datas;
}

void FilterShowTypeButton::Setup(const FilterShowTypeButtonData& data) {
    for (const auto& button : m_buttons)
        if (auto* b = button.Get()) b->SetOnClick(data.OnClick);
    if (auto* name = m_nameText.Get()) name->SetText(ShowTypeExtensionMethods::GetText(data.ShowType));
    if (auto* mark = m_checkMark.Get()) mark->SetActive(data.IsSelected);
    if (auto* show = m_showImage.Get()) show->SetActive(data.ShowType == ShowType::SHOW);
    if (auto* hide = m_hideImage.Get()) hide->SetActive(data.ShowType == ShowType::HIDE);
}

// Reads the check mark node, not the list, so it tells what the last Setup drew; without a node it
// is false.
bool FilterShowTypeButton::IsChecked() const {
    auto* mark = m_checkMark.Get();
    return mark && mark->ActiveSelf();
}

}  // namespace MyProject::WorkShowSetting
