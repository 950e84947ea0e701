#pragma once
#include <functional>
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

namespace ClockAnalog4Core {

// An analog clock at a line end.
class ClockPanel final : public Sorvel::CacheableBehaviour, public DragConnectCharacterCore::IPanel {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& face, ClockTime time, std::function<void()> onClick);
    // Lights the dial numerals of the time.
    void Play();

    ClockWithNumberButton* ClockButton() const { return m_clockButton.Get(); }

private:
    Platform::Ref<ClockWithNumberButton> m_clockButton;
    ClockTime m_clockMaster;

public:
    PLATFORM_FIELDS(ClockPanel, m_clockButton)
};

}  // namespace ClockAnalog4Core

// A time written out at a line end; tapping it, where it has a button, reads the time.
class TextClockPanel final : public Sorvel::CacheableBehaviour, public DragConnectCharacterCore::IPanel {
public:
    // The label is the time's text as it is, not its full-width form.
    void Setup(const ClockTime& time, std::function<void()> onClick);
    void SetFontSize(float size);

    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

private:
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;

public:
    PLATFORM_FIELDS(TextClockPanel, m_nameText, m_button)
};

// A digital clock at a line end.
class DigitalClockPanel final : public Sorvel::CacheableBehaviour, public DragConnectCharacterCore::IPanel {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& face, const ClockTime& time, std::function<void()> onClick);

    DigitalClockButton* ClockButton() const { return m_digitalClockButton.Get(); }

private:
    Platform::Ref<DigitalClockButton> m_digitalClockButton;

public:
    PLATFORM_FIELDS(DigitalClockPanel, m_digitalClockButton)
};

}  // namespace MyProject
