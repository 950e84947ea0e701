/*
 * Puts a picture, a label and a click on the parts of one button and adjusts how the picture is
 * turned, scaled and hit. The Setup forms build on each other: the coloured one calls the named
 * one, which calls the plain one. The label may be missing, but the renderer and the button are
 * needed by each Setup.
 */
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteButton, SpriteButton);

void SpriteButton::SetParts(Platform::SpriteRenderer* spriteRenderer, ButtonEvent* button, Text_TextRuby* text) {
    m_spriteRenderer = spriteRenderer;
    m_button = button;
    m_text = text;
}

void SpriteButton::SetFlipX(bool flipX) { m_spriteRenderer->SetFlipX(flipX); }
void SpriteButton::SetFlipY(bool flipY) { m_spriteRenderer->SetFlipY(flipY); }

void SpriteButton::Setup(const SpritePtr& sprite, const std::function<void()>& onClick) {
    m_spriteRenderer->SetSprite(sprite);
    m_button->SetOnClick(onClick);
}

void SpriteButton::Setup(const std::optional<std::string>& name, const SpritePtr& sprite, std::function<void()> onClick) {
    if (auto* text = m_text.Get()) text->SetText(name.value_or(std::string()));
    Setup(sprite, onClick);
}

void SpriteButton::Setup(const std::optional<std::string>& name, const SpritePtr& sprite, const Platform::Color& color,
                         std::function<void()> onClick) {
    Setup(name, sprite, std::move(onClick));
    if (auto* text = m_text.Get()) text->SetColor(color);
}

void SpriteButton::SetCollider2DEnabled(bool enabled) { m_button->SetCollider2DEnabled(enabled); }

void SpriteButton::SetSpriteRendererAngle(float angle) {
    Platform::Node* node = m_spriteRenderer->GetNode();
    // Only z is replaced, so a tilt about x or y is kept.
    glm::vec3 euler = node->LocalEulerAngles();
    euler.z = angle;
    node->SetLocalEulerAngles(euler);
}

void SpriteButton::SetSpriteRendererLocalScale(float scale) {
    Platform::Node* node = m_spriteRenderer->GetNode();
    node->SetLocalScale({scale, scale, node->LocalScale().z});
}

// The rate multiplies the present scale and does not replace it: at a rate of 0.5 a scale of 1
// becomes 0.5, and a second call makes it 0.25. The rate is worked out from the current sprite, so
// Setup has to come first.
void SpriteButton::ApplyScale(std::optional<float> scaleRate) {
    const float current = SetLocalScaleComponentExtensionMethods::GetLocalScale2(this);
    const float rate = MyProjectUtils::GetScaleRateFromSprite(m_spriteRenderer->sprite().get(), scaleRate);
    SetLocalScaleComponentExtensionMethods::SetLocalScale2(this, current * rate);
}

void SpriteButton::RefitBoxCollider2D() {
    auto* collider = GetNode()->GetComponentInChildren<Platform::BoxCollider2D>();
    if (!collider) return;
    const glm::vec3 size = m_spriteRenderer->bounds().size();
    const glm::vec3 scale = m_spriteRenderer->GetNode()->LocalScale();
    // The bounds include the picture's own scale, so it is divided out: 3 wide at scale 1.5 gives
    // a collider 2 wide. x and y of the scale must not be zero. The size is taken once, so a later
    // change of sprite needs another call.
    collider->SetSize({size.x / scale.x, size.y / scale.y});
}

}  // namespace MyProject
