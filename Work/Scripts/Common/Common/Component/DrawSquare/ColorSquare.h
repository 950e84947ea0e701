/*
 * Joins three parts of one square: the touch part that reports a pointer, the paint fill whose
 * scale shows the state, and the border. Setup has to run before touches do anything, since it
 * hands the touch part its handler; from then on that handler decides the state and returns it
 * through SetIsOn.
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

namespace MyProject::WisdomDrawSquare1 {

// A square of the one-colour grid: a paint fill that pops in and out, and a border.
class ColorSquare final : public Sorvel::CacheableBehaviour, public ISetupColorSquare {
public:
    void Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) override;
    void SetIsOn(bool isOn) override;
    void SetBorderColor(const Platform::Color& color);
    // HintSquare takes this as its own local position, so both nodes need the same parent space
    // for the hint to cover the square.
    glm::vec3 HintPosition() override { return localPosition(); }

    bool IsOn() const { return m_isOn; }
    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    float m_scaleDuration = 0.25f;
    Platform::Ease m_scaleEase = Platform::Ease::OutCubic;
    PLATFORM_FIELDS(ColorSquare, m_drawSquareComponent, m_colorSpriteRenderer, m_borderSpriteRenderer, m_scaleDuration, m_scaleEase)

    Platform::Tween m_tween;
    // The state aimed at, not what the fill shows in mid-tween.
    bool m_isOn = false;
};

}  // namespace MyProject::WisdomDrawSquare1
