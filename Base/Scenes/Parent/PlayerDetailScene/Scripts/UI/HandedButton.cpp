/*
 * Draws one hand button as chosen or not, by combining the press animation with a pair of bases of
 * which one is shown. Missing references are skipped.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/HandedButton.h"
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(HandedButton, PlayerDetailHandedButton);

void HandedButton::OnClick(std::function<void()> action) {
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(action));
}

// Differs from Setup only in the animation call; the bases switch at once in both.
void HandedButton::Initialize(bool isSelected) {
    if (auto* animation = m_smoothButtonAnimation.Get()) animation->SetIsDownAndMove(isSelected);
    ShowBase(isSelected);
}

void HandedButton::Setup(bool isSelected) {
    if (auto* animation = m_smoothButtonAnimation.Get()) animation->SetIsDown(isSelected);
    ShowBase(isSelected);
}

void HandedButton::ShowBase(bool isSelected) {
    if (auto* selected = m_selectedBase.Get()) selected->SetActive(isSelected);
    if (auto* unselected = m_unselectedBase.Get()) unselected->SetActive(!isSelected);
}

// Judged by the selected base alone; false if it is not assigned.
bool HandedButton::IsSelectedLook() const {
    auto* selected = m_selectedBase.Get();
    return selected && selected->ActiveSelf();
}

}  // namespace MyProject::PlayerDetail
