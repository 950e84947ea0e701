#pragma once
#include <memory>
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace MyProject {

// A digital clock of UI nodes: the face through its node's sprite marker and the time as text.
class ClockDigitalImage final : public ClockSpriteRendererBase {
public:
    using ClockSpriteRendererBase::Setup;
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute);

protected:
    void DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) override;

private:
    Platform::Ref<Platform::Node> m_baseTransform;
    Platform::Ref<Platform::Text> m_text;
    PLATFORM_FIELDS(ClockDigitalImage, m_baseTransform, m_text)
};

}  // namespace MyProject
