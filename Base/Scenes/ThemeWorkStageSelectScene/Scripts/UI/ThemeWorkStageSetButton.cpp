/*
 * Gives a page button one of three looks and its click handler. Being locked outranks being
 * selected: with canSelect false and isSelected true, only the disabled base is switched on.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageSetButton.h"

#include <utility>

#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageSetButton, ThemeWorkStageSelectThemeWorkStageSetButton);

void ThemeWorkStageSetButton::Setup(bool canSelect, bool isCleared, bool isSelected, std::function<void()> onClick) {
    if (auto* node = m_disabledBase.Get()) node->SetActive(!canSelect);
    if (auto* node = m_selectedBase.Get()) node->SetActive(canSelect && isSelected);
    if (auto* node = m_unselectedBase.Get()) node->SetActive(canSelect && !isSelected);
    for (const auto& star : m_stars)
        if (auto* node = star.Get()) node->SetActive(isCleared);
    if (auto* button = m_button.Get()) {
        // A locked page's button still receives its handler, so turning off the raycast target is
        // what keeps touches from reaching it.
        button->SetRaycastTarget(canSelect);
        button->SetOnClick(std::move(onClick));
    }
}

}  // namespace MyProject::ThemeWorkStageSelect
