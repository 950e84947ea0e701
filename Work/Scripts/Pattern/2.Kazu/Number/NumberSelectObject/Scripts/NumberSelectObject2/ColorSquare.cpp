/*
 * Setup tints the square, wires its tap and readies the number effect; PlayNumber then speaks a
 * number, sets it on that effect and starts the fade-in and the jump together, waiting for
 * neither.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject2/ColorSquare.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSelectObject2 {

PLATFORM_REGISTER_COMPONENT(ColorSquare, NumberSelectObject2ColorSquare);

void ColorSquare::Setup(const Platform::Color& color, std::function<void()> onClick) {
    m_colorSpriteRenderer->SetColor(color);
    m_button->SetOnClick(std::move(onClick));
    m_isVisible = true;
    m_correctNumberEffect->Ready();
}

void ColorSquare::PlayNumber(int number) {
    VoiceUtils::Play(this, number, nullptr);
    m_correctNumberEffect->Setup(number);
    m_correctNumberEffect->PlayFadeInAsync().Forget();
    m_tweenJumpSetting.PlayAsync(m_correctNumberEffect.Get()).Forget();
}

}  // namespace MyProject::NumberSelectObject2
