/*
 * Holds the square's state and passes its fill, touch part and tween to DrawSquareFill: at once in
 * Setup, over m_scaleDuration in SetIsOn.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareFill.h"

namespace MyProject::WisdomDrawSquare3 {

PLATFORM_REGISTER_COMPONENT(DrawSquare3ColorSquare, DrawSquare3ColorSquare);

void DrawSquare3ColorSquare::Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) {
    m_isOn = isOn;
    DrawSquareFill::Setup(m_tween, m_colorSpriteRenderer.Get(), color, isOn, m_drawSquareComponent.Get(), std::move(onEnter));
}

void DrawSquare3ColorSquare::SetIsOn(bool isOn) {
    m_isOn = isOn;
    // The false keeps the tween on scaled time, so slowing the game clock slows the fill too.
    DrawSquareFill::TweenTo(m_tween, m_colorSpriteRenderer.Get(), isOn, m_scaleDuration, m_scaleEase, false, GetNode());
}

void DrawSquare3ColorSquare::OnDestroy() { DrawSquareFill::Kill(m_tween); }

}  // namespace MyProject::WisdomDrawSquare3
