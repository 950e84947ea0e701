/*
 * Dresses an answer button in a single Setup call.
 */
#include "Work/Scripts/Common/Common/Component/AnswerButton/AnswerButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSelectObject2 {

PLATFORM_REGISTER_COMPONENT(AnswerButton, NumberSelectObject2AnswerButton);

void AnswerButton::Setup(const std::string& name, const Platform::Color& color, std::function<void()> onClick) {
    // Each part is looked up on its own, so a button without a text still gets its colour, tap and
    // animation state.
    if (auto* text = m_nameText.Get()) text->SetText(name);
    for (const auto& renderer : m_spriteRenderers)
        if (auto* r = renderer.Get()) r->SetColor(color);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* animation = m_answerButtonAnimation.Get()) animation->SetIsCorrect(false);
}

}  // namespace MyProject::NumberSelectObject2
