#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::WisdomPictureColor1 {

// A pen of the colouring work: tinted with its colour, a mark while chosen.
class PenButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isSelected, const Platform::Color& color, std::function<void()> onClick);
    ButtonEvent* Button() const { return m_button.Get(); }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    PLATFORM_FIELDS(PenButton, m_button, m_spriteRenderer, m_tweenCheckmark)
};

// The eraser of the colouring work: a mark while chosen.
class EraseButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isSelected, std::function<void()> onClick);
    ButtonEvent* Button() const { return m_button.Get(); }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    PLATFORM_FIELDS(EraseButton, m_button, m_tweenCheckmark)
};

// The paints of a drawing: first the eraser's fully transparent colour, then those of the pattern's
// four pen slots that hold a pen (a white slot holds none), in slot order.
std::vector<Platform::Color> PenColors(const std::vector<Platform::Color>& slots);

}  // namespace MyProject::WisdomPictureColor1
