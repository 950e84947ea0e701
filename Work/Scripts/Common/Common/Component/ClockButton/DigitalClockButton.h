#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/IClockButton.h"

namespace MyProject {

// A digital clock answer button: a face with the time, a label and a click.
class DigitalClockButton final : public Sorvel::CacheableBehaviour, public IClockButton {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster, std::function<void()> onClick) override;
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::string& text, int hour, int minute, std::function<void()> onClick);
    // A digital face has no ring to mark.
    void Play(const ClockMaster&) override {}

    DigitalClockSpriteRenderer* Clock() const { return m_spriteRenderer.Get(); }

private:
    Platform::Ref<DigitalClockSpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Text_TextRuby> m_nameText;
    PLATFORM_FIELDS(DigitalClockButton, m_spriteRenderer, m_button, m_nameText)
};

}  // namespace MyProject
