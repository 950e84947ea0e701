/*
 * Fills one cell of a work type filter, as a button with a check mark or as a row with a slide
 * switch. Both forms take the icon from their own setting by the record's Index, and the name
 * comes ready in the record, so the cells do not know which enum they show.
 */
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FilterWorkTypeButton, FilterWorkTypeButton);
PLATFORM_REGISTER_COMPONENT(FilterWorkTypeButtonArray, FilterWorkTypeButtonArray);
PLATFORM_REGISTER_COMPONENT(FilterWorkTypeToggle, FilterWorkTypeToggle);
PLATFORM_REGISTER_COMPONENT(FilterWorkTypeToggleArray, FilterWorkTypeToggleArray);

namespace {

// Without an image the setting is not asked for a sprite at all.
void ShowIcon(Platform::UI::Image* image, const WorkTypeIconSetting& setting, int index) {
    if (image) image->SetSprite(setting.GetSprite(index));
}

}  // namespace

void FilterWorkTypeButton::Setup(const FilterWorkTypeButtonData& data) {
    for (const auto& button : m_buttons)
        if (auto* b = button.Get()) b->SetOnClick(data.OnClick);
    ShowIcon(m_iconImage.Get(), m_workTypeIconSetting, data.Index);
    if (auto* name = m_nameText.Get()) name->SetText(data.Name);
    if (auto* mark = m_checkMark.Get()) mark->SetActive(data.IsSelected);
}

bool FilterWorkTypeButton::IsChecked() const {
    auto* mark = m_checkMark.Get();
    // A missing mark counts as not checked.
    return mark && mark->ActiveSelf();
}

void FilterWorkTypeToggle::Setup(const FilterWorkTypeButtonData& data) {
    if (auto* button = m_button.Get()) button->SetOnClick(data.OnClick);
    // On a first drawing IsFirst is true, the second argument becomes false, and the switch is set
    // without its animation.
    if (auto* toggle = m_slideToggle.Get()) toggle->SetupAndPlay(data.IsSelected, !data.IsFirst);
    ShowIcon(m_iconImage.Get(), m_workTypeIconSetting, data.Index);
    if (auto* name = m_nameText.Get()) name->SetText(data.Name);
}

}  // namespace MyProject
