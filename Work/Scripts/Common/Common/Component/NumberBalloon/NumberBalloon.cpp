/*
 * Fills a balloon with its number, colour, click handler and dots, then gives numeral and dots a
 * label colour worked out from the balloon's own.
 */
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"

namespace MyProject::NumberSelectOrderSmall2 {

PLATFORM_REGISTER_COMPONENT(NumberBalloon, NumberSelectOrderSmall2NumberBalloon);

void NumberBalloon::Setup(int number, const Platform::Color& color, std::function<void()> onClick) {
    m_numberText->SetText(std::to_string(number));
    for (const auto& renderer : m_spriteRenderers) {
        if (auto* r = renderer.Get()) r->SetColor(color);
    }
    m_button->SetOnClick(std::move(onClick));
    // The dots must exist before SetColor below: this call destroys the old ones and makes new
    // ones, and SetColor reaches just the dots that are live when it runs.
    m_numberDotLayout->Setup(number);
    // The numeral and its dots stand out from whichever colour the balloon took.
    const Platform::Color label = NumberButtonExtensionMethods::LabelColorOn(color);
    m_numberText->SetColor(label);
    m_numberDotLayout->SetColor(label);
    // Clears a correct state left from an earlier use of the same balloon.
    m_answerButtonAnimation->SetIsCorrect(false);
}

}  // namespace MyProject::NumberSelectOrderSmall2
