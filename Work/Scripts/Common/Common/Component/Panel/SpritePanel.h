#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelBase.h"

namespace MyProject::Particle3 {

// A picture at a line end; it matches the panels of the same text.
class SpritePanel final : public PanelBase {
public:
    // A blank text hides the panel. The picture is scaled by its own size rate.
    void Setup(const std::string& text, std::shared_ptr<Platform::Sprite> sprite, const std::string& voiceFileName,
               IWorkVoicePlayer* workVoicePlayer, PanelTarget target = {});
    bool CanConnect(IPanel* panel) override { return IsSameText(panel); }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::optional<glm::vec3> m_authoredScale;
    PLATFORM_FIELDS_BASE(SpritePanel, PanelBase, m_spriteRenderer)
};

}  // namespace MyProject::Particle3
