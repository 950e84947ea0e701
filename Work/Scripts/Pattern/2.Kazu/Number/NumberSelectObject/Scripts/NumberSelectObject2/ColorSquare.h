/*
 * Declares a tappable coloured square that takes its colour and its tap action from its owner, and
 * keeps the renderer, button and number effect it drives as serialized fields.
 */
#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Color.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"

namespace MyProject::NumberSelectObject2 {

// One square of the grid: tinted with its colour, it shows its count number when tapped.
class ColorSquare final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const Platform::Color& color, std::function<void()> onClick);
    void PlayNumber(int number);
    // Lets the owner reset the effect and play it in a sequence of its own, without PlayNumber,
    // which would speak as well.
    CorrectNumberEffect* NumberEffect() const { return m_correctNumberEffect.Get(); }
    Platform::SpriteRenderer* Fill() const { return m_colorSpriteRenderer.Get(); }
    // True once Setup has run, whatever the active state of the node.
    // NumberSelectObject2Controller uses it to tell the squares dealt to a colour from the unused
    // cells.
    bool IsVisible() const { return m_isVisible; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    TweenJumpSetting m_tweenJumpSetting;
    PLATFORM_FIELDS(ColorSquare, m_colorSpriteRenderer, m_button, m_correctNumberEffect, m_tweenJumpSetting)

    bool m_isVisible = false;
};

}  // namespace MyProject::NumberSelectObject2
