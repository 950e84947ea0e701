/*
 * Sets up a square's label, frame and fill, and animates the fill when the square is switched. The
 * longer Setup handles text and frame, then goes through the shorter one; SetIsOn later reuses the
 * same tween handle.
 */
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/NumberColorSquare.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareFill.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberColorSquare, NumberColorSquare);

void NumberColorSquare::Setup(const std::string& text, const Platform::Color& frameColor, const Platform::Color& squareColor, float fontSize, bool isOn,
                              std::function<void()> onEnter) {
    // Label and frame are optional: a template without them still gets a working fill.
    if (auto* label = m_text.Get()) {
        label->SetText(text);
        label->SetFontSize(fontSize);
    }
    if (auto* frame = m_frameSpriteRenderer.Get()) frame->SetColor(frameColor);
    Setup(squareColor, isOn, std::move(onEnter));
}

void NumberColorSquare::Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) {
    m_isOn = isOn;
    DrawSquareFill::Setup(m_tween, m_fillSpriteRenderer.Get(), color, isOn, m_drawSquareComponent.Get(), std::move(onEnter));
}

void NumberColorSquare::SetIsOn(bool isOn) {
    m_isOn = isOn;
    // Unscaled: the grid answers the finger even while the game clock is slowed.
    DrawSquareFill::TweenTo(m_tween, m_fillSpriteRenderer.Get(), isOn, m_scaleDuration, m_scaleEase, true, GetNode());
}

// The tween drives this square's fill renderer, so it is ended together with the square.
void NumberColorSquare::OnDestroy() { DrawSquareFill::Kill(m_tween); }

}  // namespace MyProject
