/*
 * Switches one age choice's check mark on or off and animates it in. Setup drops any earlier tween
 * before it may start a new one, and IsChecked reads the mark's own enabled state, so no separate
 * flag can drift from what is shown.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeButton.h"
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AgeButton, AgeButton);

void AgeButton::SetOnClick(std::function<void()> action) {
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(action));
}

bool AgeButton::IsChecked() const {
    auto* mark = m_checkMark.Get();
    return mark && mark->Enabled();
}

void AgeButton::KillTween() {
    m_tween.Kill();
    m_tween = {};
}

void AgeButton::Setup(bool isSelected) {
    auto* mark = m_checkMark.Get();
    if (!mark) return;
    mark->SetEnabled(isSelected);
    KillTween();
    if (!isSelected) return;
    // The mark starts flat in x and y, so a repeated Setup(true) replays the pop from nothing;
    // OutBack overshoots full size before settling at 1.
    mark->GetNode()->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    m_tween = Platform::DOScale(mark->GetNode(), glm::vec3(1.0f), 0.1875f).SetEase(Platform::Ease::OutBack).SetLink(GetNode());
}

void AgeButton::OnDestroy() { KillTween(); }

}  // namespace MyProject
