/*
 * Draws a digital clock from a sprite renderer and a text mesh. A caller with a ClockMaster uses
 * the base class's Setup, which comes back here through DoSetup; a caller with a plain hour and
 * minute uses the overload below. The using declaration keeps both callable on this type.
 */
#pragma once
#include <memory>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace MyProject {

// A world digital clock: a face picture and the time as text.
class DigitalClockSpriteRenderer final : public ClockSpriteRendererBase {
public:
    using ClockSpriteRendererBase::Setup;
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute);

    Platform::SpriteRenderer* Face() const { return m_spriteRenderer.Get(); }
    Platform::TextMesh* Text() const { return m_text.Get(); }

protected:
    void DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_text;
    PLATFORM_FIELDS(DigitalClockSpriteRenderer, m_spriteRenderer, m_text)
};

}  // namespace MyProject
