/*
 * Declares two interchangeable looks for a level filter, both fed by the same
 * FilterWorkLevelButtonData, each with a layout class that ties the cell type to that record type.
 * A cell keeps no copy of the record: after Setup the state lives in the parts it references.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FilterWorkLevelButton/FilterWorkLevelButtonData.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// A level with its icon and name and a check mark when chosen.
class FilterWorkLevelButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<FilterWorkLevelButtonData> {
public:
    void Setup(const FilterWorkLevelButtonData& data) override;
    // Tells what the cell shows, not what the list holds: after the list changes, the answer stays
    // the same until the mark is switched, as Setup does.
    bool IsChecked() const;
    // Gives the first entry only, though Setup puts the same action on every entry; null when the
    // list is empty or its first reference gives null.
    ButtonEvent* Button() const { return m_buttons.empty() ? nullptr : m_buttons.front().Get(); }

private:
    // All entries share one tap action, so any of them toggles the level.
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::Node> m_checkMark;

public:
    PLATFORM_FIELDS(FilterWorkLevelButton, m_buttons, m_levelIcon, m_nameText, m_checkMark)
};

// Adds nothing to the base; the named class gives this template instance a type that can be
// registered as a component.
class FilterWorkLevelButtonArray final : public Sorvel::CloneableComponentLayoutBase<FilterWorkLevelButton, FilterWorkLevelButtonData> {};

// The same choice as a row with a slide switch.
class FilterWorkLevelToggle final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<FilterWorkLevelButtonData> {
public:
    void Setup(const FilterWorkLevelButtonData& data) override;
    SlideToggle* Toggle() const { return m_slideToggle.Get(); }
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<SlideToggle> m_slideToggle;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::Text> m_nameText;

public:
    PLATFORM_FIELDS(FilterWorkLevelToggle, m_button, m_slideToggle, m_levelIcon, m_nameText)
};

class FilterWorkLevelToggleArray final : public Sorvel::CloneableComponentLayoutBase<FilterWorkLevelToggle, FilterWorkLevelButtonData> {};

}  // namespace MyProject
