/*
 * Paints a choice button from a label, a selected flag and a click handler, and reads look and
 * label back from the scene objects without storing them. Unset references are skipped.
 */
#include "Base/Scripts/UI/ChoiceButton/ChoiceButtonBase.h"
#include "Platform/Core/Node.h"

namespace MyProject {

void ChoiceButtonBase::Show(const std::string& label, bool isSelected, const std::function<void()>& onClick) {
    if (auto* button = m_button.Get()) button->SetOnClick(onClick);
    for (const auto& text : m_texts)
        if (auto* t = text.Get()) t->SetText(label);
    if (auto* selected = m_selectedBase.Get()) selected->SetActive(isSelected);
    if (auto* unselected = m_unselectedBase.Get()) unselected->SetActive(!isSelected);
}

// A missing selected base gives false; a missing unselected base counts as hidden.
bool ChoiceButtonBase::IsSelectedLook() const {
    auto* selected = m_selectedBase.Get();
    auto* unselected = m_unselectedBase.Get();
    return selected && selected->ActiveSelf() && !(unselected && unselected->ActiveSelf());
}

const std::string& ChoiceButtonBase::Label() const {
    // Static, so the returned reference stays valid when there is no text.
    static const std::string empty;
    for (const auto& text : m_texts)
        if (auto* t = text.Get()) return t->text();
    return empty;
}

}  // namespace MyProject
