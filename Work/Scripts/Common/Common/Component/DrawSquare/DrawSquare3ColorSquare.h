/*
 * Implements the same ISetupColorSquare contract as the one-colour grid's square, so the same grid
 * wiring and hint can drive it. Setup gives the start state and the touch handler, and SetIsOn
 * then moves the fill to each later state.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/IColorSquare.h"

namespace MyProject::WisdomDrawSquare3 {

// A square of the third grid: a paint fill without border, its tween on the game clock.
class DrawSquare3ColorSquare final : public Sorvel::CacheableBehaviour, public WisdomDrawSquare1::ISetupColorSquare {
public:
    void Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) override;
    void SetIsOn(bool isOn) override;
    // A local position, which the hint applies to its own node; the two must share a parent space.
    glm::vec3 HintPosition() override { return localPosition(); }
    bool IsOn() const { return m_isOn; }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    // With 0 the scale has no length to run over, so a visible pop needs a duration set here.
    float m_scaleDuration = 0;
    Platform::Ease m_scaleEase = Platform::Ease::Linear;
    PLATFORM_FIELDS(DrawSquare3ColorSquare, m_drawSquareComponent, m_colorSpriteRenderer, m_scaleDuration, m_scaleEase)

    Platform::Tween m_tween;
    bool m_isOn = false;
};

}  // namespace MyProject::WisdomDrawSquare3
