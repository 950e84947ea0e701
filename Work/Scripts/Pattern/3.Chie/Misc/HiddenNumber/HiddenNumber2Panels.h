#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::HiddenNumber::HiddenNumber2 {

// The name at a line end: the plain name, and the marked one shown once the line is right.
class NamePanelData final : public IPanelData {
public:
    NamePanelData(const CommonSpriteMaster& picture, std::string correctName);
    const std::string& DefaultName() const { return m_defaultName; }
    const std::string& CorrectName() const { return m_correctName; }
    const std::string& Text() const override { return m_defaultName; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    std::string m_defaultName;
    std::string m_correctName;
    std::string m_voiceFileName;
};

// A number at a line end, spoken with the number's own voice.
class NumberPanelData final : public IPanelData {
public:
    explicit NumberPanelData(int number);
    int Number() const { return m_number; }
    const std::string& Text() const override { return m_text; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    int m_number = 0;
    std::string m_text;
    std::string m_voiceFileName;
};

class NamePanel final : public Sorvel::CacheableBehaviour, public DragConnectCharacterCore::IPanel {
public:
    // Both names written, the plain one shown.
    void Setup(const NamePanelData& data, std::function<void()> onClick);
    // Shows the marked name.
    void Play();

private:
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_button;

public:
    PLATFORM_FIELDS(NamePanel, m_defaultNameText, m_correctNameText, m_button)
};

// The number and its dots on a number button; the button's tap is the panel's.
class NumberPanel final : public Sorvel::CacheableBehaviour, public DragConnectCharacterCore::IPanel {
public:
    void Setup(const NumberPanelData& data, std::function<void()> onClick);
    int Number() const { return m_number; }

private:
    Platform::Ref<NumberButton> m_numberButton;
    int m_number = 0;

public:
    PLATFORM_FIELDS(NumberPanel, m_numberButton)
};

}  // namespace MyProject::HiddenNumber::HiddenNumber2
