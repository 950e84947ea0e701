/*
 * Joins an analog clock with a number ring, a label and a ButtonEvent behind the IClockButton
 * interface. Code that holds only the interface can set the button up from a ClockMaster and call
 * Play. The overload with explicit values needs the concrete type.
 */
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/IClockButton.h"

namespace MyProject {

// An analog clock answer button: a face with its number ring, a label and a click.
class ClockWithNumberButton final : public Sorvel::CacheableBehaviour, public IClockButton {
public:
    // The label is the row's full-width reading.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster, std::function<void()> onClick) override;
    // Serves a free label text or a ring with other numbers than the default. The span does not
    // own its numbers, so their storage must live at least through the call.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::string& text, int hour, int minute, std::span<const int> numbers,
               std::function<void()> onClick);
    void Play(const ClockMaster& clockMaster) override;

    ClockWithNumberSpriteRenderer* Clock() const { return m_spriteRenderer.Get(); }

private:
    Platform::Ref<ClockWithNumberSpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    // May stay unset: both Setup overloads then skip the label.
    Platform::Ref<Text_TextRuby> m_nameText;
    PLATFORM_FIELDS(ClockWithNumberButton, m_spriteRenderer, m_button, m_nameText)
};

}  // namespace MyProject
