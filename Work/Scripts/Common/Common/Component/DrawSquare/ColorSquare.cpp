/*
 * Keeps the on/off flag of a square and leaves the drawing to DrawSquareFill. Setup shows the
 * start state at once and SetIsOn tweens to a later one; both go through m_tween, so a new state
 * replaces a tween still running.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareFill.h"

namespace MyProject::WisdomDrawSquare1 {

PLATFORM_REGISTER_COMPONENT(ColorSquare, WisdomDrawSquare1ColorSquare);

void ColorSquare::Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) {
    m_isOn = isOn;
    DrawSquareFill::Setup(m_tween, m_colorSpriteRenderer.Get(), color, isOn, m_drawSquareComponent.Get(), std::move(onEnter));
}

void ColorSquare::SetIsOn(bool isOn) {
    // Changes at once, so IsOn() gives the new state while the fill is still scaling.
    m_isOn = isOn;
    // Unscaled: the grid answers the finger even while the game clock is slowed.
    DrawSquareFill::TweenTo(m_tween, m_colorSpriteRenderer.Get(), isOn, m_scaleDuration, m_scaleEase, true, GetNode());
}

void ColorSquare::SetBorderColor(const Platform::Color& color) {
    if (auto* border = m_borderSpriteRenderer.Get()) border->SetColor(color);
}

void ColorSquare::OnDestroy() { DrawSquareFill::Kill(m_tween); }

}  // namespace MyProject::WisdomDrawSquare1
