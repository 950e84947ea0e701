/*
 * Fills one choice button of the parental gate with the label of its type, its tap handler and its
 * selected look. Setup gets the label from GetText and shows one of two base nodes; IsSelected
 * later reads the choice back from the selected node, so no separate flag is stored.
 */
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/ParentalGateTypeButton.h"
#include <utility>
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ParentalGateTypeButton, ParentalGateTypeButton);

std::string ParentalGateDialogTypeExtensionMethods::GetText(ParentalGateDialogType self) {
    switch (self) {
        case ParentalGateDialogType::NORMAL: return Sorvel::TextId("PARENTAL_GATE_TYPE.NORMAL").Value();
        case ParentalGateDialogType::HARD: return Sorvel::TextId("PARENTAL_GATE_TYPE.HARD").Value();
        // A value outside the two cases throws instead of giving an empty label.
        default: throw ArgumentOutOfRange("self", static_cast<long long>(self));
    }
}

void ParentalGateTypeButton::Setup(ParentalGateDialogType type, bool isSelected, std::function<void()> onClick) {
    // Before anything changes: a button for a type without a label is a broken template.
    const std::string label = ParentalGateDialogTypeExtensionMethods::GetText(type);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    for (auto& text : m_texts)
        if (auto* t = text.Get()) t->SetText(label);
    // The two bases take opposite states, so a repeated Setup also clears the earlier look.
    if (auto* base = m_selectedBase.Get()) base->SetActive(isSelected);
    if (auto* base = m_unselectedBase.Get()) base->SetActive(!isSelected);
}

// False as well when the selected base is not assigned, whatever Setup was given.
bool ParentalGateTypeButton::IsSelected() const {
    const auto* base = m_selectedBase.Get();
    return base && base->ActiveSelf();
}

}  // namespace MyProject
