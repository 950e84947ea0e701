#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// A tappable picture with an optional label: a work sets each copy's picture, label and click.
class SpriteButton final : public Sorvel::CacheableBehaviour, public ISetup<SpritePtr, std::function<void()>> {
public:
    void SetFlipX(bool flipX);
    void SetFlipY(bool flipY);
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }

    // The label keeps its text.
    void Setup(const SpritePtr& sprite, const std::function<void()>& onClick) override;
    // No name shows an empty label, never the previous one.
    void Setup(const std::optional<std::string>& name, const SpritePtr& sprite, std::function<void()> onClick);
    void Setup(const std::optional<std::string>& name, const SpritePtr& sprite, const Platform::Color& color, std::function<void()> onClick);

    void SetCollider2DEnabled(bool enabled);
    void SetSpriteRendererAngle(float angle);
    void SetSpriteRendererLocalScale(float scale);
    // Through the first SetLocalScaleComponent under the button.
    void ApplyScale(std::optional<float> scaleRate = std::nullopt);
    // The first active box collider under the button covers the picture whatever the picture's own scale.
    void RefitBoxCollider2D();

    void SetParts(Platform::SpriteRenderer* spriteRenderer, ButtonEvent* button, Text_TextRuby* text);

private:
    Platform::Ref<Text_TextRuby> m_text;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(SpriteButton, m_text, m_spriteRenderer, m_button)
};

}  // namespace MyProject
