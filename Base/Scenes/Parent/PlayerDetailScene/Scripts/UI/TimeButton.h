/*
 * Defines the data of one choice, the button that displays it and the array that lays such buttons
 * out. The owner builds a list of TimeButtonData and passes it to the array, whose buttons take
 * their entry through Setup. A button keeps no copy of the data: a changed selection is shown by
 * calling Setup again.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject::PlayerDetail {

// One choice of a limit dialog.
class TimeButtonData final {
public:
    TimeButtonData(int value, bool isUnlimited, bool isSelected, std::function<void()> onClick)
        : m_value(value), m_isUnlimited(isUnlimited), m_isSelected(isSelected), m_onClick(std::move(onClick)) {}

    int Value() const { return m_value; }
    bool IsUnlimited() const { return m_isUnlimited; }
    bool IsSelected() const { return m_isSelected; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    // Set even for an unlimited choice, where the button hides it.
    int m_value;
    bool m_isUnlimited;
    bool m_isSelected;
    // Handed to the ButtonEvent as the click handler; the button itself does not change its
    // selection.
    std::function<void()> m_onClick;
};

// A number with its unit, or the unlimited label, over a selected or an unselected base.
class TimeButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<TimeButtonData> {
public:
    // Overwrites number, visibility, bases and handler in one go, so nothing of an earlier choice
    // remains.
    void Setup(const TimeButtonData& data) override;
    ButtonEvent* Button() const { return m_button.Get(); }
    bool IsSelectedLook() const;
    bool IsUnlimitedLook() const;
    // The number shown; empty for the unlimited choice.
    std::string NumberText() const;

private:
    // Exactly one of the two bases is active after Setup, provided both are assigned.
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;
    // Lists, because a number, label or unit may be drawn by more than one node.
    std::vector<Platform::Ref<Platform::Text>> m_timeTexts;
    std::vector<Platform::Ref<Platform::Node>> m_unlimitedTexts;
    std::vector<Platform::Ref<Platform::Node>> m_unitTexts;
    Platform::Ref<ButtonEvent> m_button;

public:
    PLATFORM_FIELDS(TimeButton, m_selectedBase, m_unselectedBase, m_timeTexts, m_unlimitedTexts, m_unitTexts, m_button)
};

// Needs no code of its own; it fixes the button and data types of the layout.
class TimeButtonArray final : public Sorvel::CloneableComponentLayoutBase<TimeButton, TimeButtonData> {};

}  // namespace MyProject::PlayerDetail
