/*
 * Declares a grid square that can be driven in two ways: directly, with text and frame, or through
 * the colour-square interface, which knows only fill, state and enter handler. Both setups end in
 * the interface version, and SetIsOn then changes the state.
 */
#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/IColorSquare.h"

namespace MyProject {

// A square of a draw-square grid of characters: a fill that pops in and out, a frame and a text.
class NumberColorSquare final : public Sorvel::CacheableBehaviour, public WisdomDrawSquare1::ISetupColorSquare {
public:
    void Setup(const std::string& text, const Platform::Color& frameColor, const Platform::Color& squareColor, float fontSize, bool isOn,
               std::function<void()> onEnter);
    // Leaves text and frame as they are, so the grid logic can set up the fill again without
    // knowing about characters.
    void Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) override;
    void SetIsOn(bool isOn) override;
    // Relative to the parent node, so it is comparable only with positions in that same space.
    glm::vec3 HintPosition() override { return localPosition(); }

    // The logical state, which changes as soon as SetIsOn is called while the fill is still
    // moving.
    bool IsOn() const { return m_isOn; }
    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }
    Platform::TextMesh* Text() const { return m_text.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    Platform::Ref<Platform::SpriteRenderer> m_fillSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_frameSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_text;
    // Duration and ease shape the change made by SetIsOn; Setup passes neither on.
    float m_scaleDuration = 0.25f;
    Platform::Ease m_scaleEase = Platform::Ease::OutCubic;
    // The tween and the on state are left out of this list because they arise at run time.
    PLATFORM_FIELDS(NumberColorSquare, m_drawSquareComponent, m_fillSpriteRenderer, m_frameSpriteRenderer, m_text, m_scaleDuration, m_scaleEase)

    Platform::Tween m_tween;
    bool m_isOn = false;
};

}  // namespace MyProject
