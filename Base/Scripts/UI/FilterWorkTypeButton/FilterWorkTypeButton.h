/*
 * Declares the button and switch forms of a work type filter cell, each with its layout class. One
 * record type serves both WorkType and ThemeWorkType, because the record carries a plain number
 * and a name; what differs between such rows is the icon setting stored in the cell.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FilterWorkTypeButton/FilterWorkTypeButtonData.h"
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include "Base/Scripts/UI/Work/WorkTypeIconSetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A work type with its icon and name and a check mark when chosen. The icon setting holds one picture per
// value of the enum the row shows.
class FilterWorkTypeButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<FilterWorkTypeButtonData> {
public:
    void Setup(const FilterWorkTypeButtonData& data) override;
    // Follows the active flag of the check mark, which Setup sets from IsSelected; it does not
    // look at the filter list.
    bool IsChecked() const;
    // Setup gives all entries the same action, so the first one stands for the cell; null when
    // there is no entry or its reference gives null.
    ButtonEvent* Button() const { return m_buttons.empty() ? nullptr : m_buttons.front().Get(); }

private:
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    Platform::Ref<Platform::UI::Image> m_iconImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::Node> m_checkMark;
    // Must match the enum whose records the cell receives, since the record's Index is used
    // unchanged to pick the sprite.
    WorkTypeIconSetting m_workTypeIconSetting;

public:
    PLATFORM_FIELDS(FilterWorkTypeButton, m_buttons, m_iconImage, m_nameText, m_checkMark, m_workTypeIconSetting)
};

// An empty subclass, so that the template instance has a name to register as a component.
class FilterWorkTypeButtonArray final : public Sorvel::CloneableComponentLayoutBase<FilterWorkTypeButton, FilterWorkTypeButtonData> {};

// The same choice as a row with a slide switch.
class FilterWorkTypeToggle final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<FilterWorkTypeButtonData> {
public:
    void Setup(const FilterWorkTypeButtonData& data) override;
    // Null when the reference is not set; Setup then skips the switch and still fills the other
    // parts.
    SlideToggle* Toggle() const { return m_slideToggle.Get(); }
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<SlideToggle> m_slideToggle;
    Platform::Ref<Platform::UI::Image> m_iconImage;
    Platform::Ref<Platform::Text> m_nameText;
    WorkTypeIconSetting m_workTypeIconSetting;

public:
    PLATFORM_FIELDS(FilterWorkTypeToggle, m_button, m_slideToggle, m_iconImage, m_nameText, m_workTypeIconSetting)
};

class FilterWorkTypeToggleArray final : public Sorvel::CloneableComponentLayoutBase<FilterWorkTypeToggle, FilterWorkTypeButtonData> {};

}  // namespace MyProject
