/*
 * Fills one cell of a level filter from its data record, either as a button with a check mark or
 * as a row with a slide switch. Each Setup hands the tap action, icon, name and chosen state to
 * the referenced parts and skips a reference that gives null, so a prefab may leave parts out.
 */
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButton.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FilterWorkLevelButton, FilterWorkLevelButton);
PLATFORM_REGISTER_COMPONENT(FilterWorkLevelButtonArray, FilterWorkLevelButtonArray);
PLATFORM_REGISTER_COMPONENT(FilterWorkLevelToggle, FilterWorkLevelToggle);
PLATFORM_REGISTER_COMPONENT(FilterWorkLevelToggleArray, FilterWorkLevelToggleArray);

void FilterWorkLevelButton::Setup(const FilterWorkLevelButtonData& data) {
    for (const auto& button : m_buttons)
        if (auto* b = button.Get()) b->SetOnClick(data.OnClick);
    if (auto* icon = m_levelIcon.Get()) icon->Setup(data.WorkLevel);
    if (auto* name = m_nameText.Get()) name->SetText(MyProjectUtils::GetWorkLevelText(data.WorkLevel));
    if (auto* mark = m_checkMark.Get()) mark->SetActive(data.IsSelected);
}

bool FilterWorkLevelButton::IsChecked() const {
    auto* mark = m_checkMark.Get();
    // Reads the state back from the mark itself, so a cell without a mark answers false even for a
    // chosen level.
    return mark && mark->ActiveSelf();
}

void FilterWorkLevelToggle::Setup(const FilterWorkLevelButtonData& data) {
    if (auto* button = m_button.Get()) button->SetOnClick(data.OnClick);
    // The flag is inverted: IsFirst true passes false, so the switch takes its position without
    // sliding.
    if (auto* toggle = m_slideToggle.Get()) toggle->SetupAndPlay(data.IsSelected, !data.IsFirst);
    if (auto* icon = m_levelIcon.Get()) icon->Setup(data.WorkLevel);
    if (auto* name = m_nameText.Get()) name->SetText(MyProjectUtils::GetWorkLevelText(data.WorkLevel));
}

}  // namespace MyProject
