/*
 * Turns a TimeButtonData into the look and click handler of one choice, and reads that look back
 * from the active nodes. Unassigned references are skipped throughout.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeButton.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(TimeButton, PlayerDetailTimeButton);
PLATFORM_REGISTER_COMPONENT(TimeButtonArray, PlayerDetailTimeButtonArray);

void TimeButton::Setup(const TimeButtonData& data) {
    const bool isUnlimited = data.IsUnlimited();
    const std::string number = std::to_string(data.Value());
    // Several texts can carry the same number, so all are kept alike. For an unlimited choice they
    // are hidden together with the units, and the labels appear instead.
    for (const auto& text : m_timeTexts)
        if (auto* t = text.Get()) {
            t->SetText(number);
            t->GetNode()->SetActive(!isUnlimited);
        }
    for (const auto& unit : m_unitTexts)
        if (auto* node = unit.Get()) node->SetActive(!isUnlimited);
    for (const auto& label : m_unlimitedTexts)
        if (auto* node = label.Get()) node->SetActive(isUnlimited);
    if (auto* selected = m_selectedBase.Get()) selected->SetActive(data.IsSelected());
    if (auto* unselected = m_unselectedBase.Get()) unselected->SetActive(!data.IsSelected());
    // Replaces the handler on every Setup, so a reused button acts for its new data.
    if (auto* button = m_button.Get()) button->SetOnClick(data.OnClick());
}

bool TimeButton::IsSelectedLook() const {
    auto* selected = m_selectedBase.Get();
    auto* unselected = m_unselectedBase.Get();
    // Requires the unselected base to be hidden too; a missing one counts as hidden.
    return selected && selected->ActiveSelf() && !(unselected && unselected->ActiveSelf());
}

bool TimeButton::IsUnlimitedLook() const {
    for (const auto& label : m_unlimitedTexts)
        if (auto* node = label.Get(); node && node->ActiveSelf()) return true;
    return false;
}

std::string TimeButton::NumberText() const {
    // Hidden texts still hold a number, so only an active one counts.
    for (const auto& text : m_timeTexts)
        if (auto* t = text.Get(); t && t->GetNode()->ActiveSelf()) return t->text();
    return {};
}

}  // namespace MyProject::PlayerDetail
