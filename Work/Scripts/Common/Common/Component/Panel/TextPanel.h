#pragma once
#include <string>
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelBase.h"

namespace MyProject::Particle3 {

// A text at a line end. With a target it matches by the target (whole numbers by value, anything
// else only the very same object); without one, by the text.
class TextPanel final : public PanelBase {
public:
    // A blank text hides the panel.
    void Setup(const std::string& text, const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer, PanelTarget target = {});
    bool CanConnect(IPanel* panel) override;

private:
    Platform::Ref<Platform::TextMesh> m_text;
    PLATFORM_FIELDS_BASE(TextPanel, PanelBase, m_text)
};

}  // namespace MyProject::Particle3
