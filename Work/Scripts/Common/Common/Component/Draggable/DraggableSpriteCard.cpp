/*
 * Puts a picture on a draggable card and keeps its shadow, label, collider and drag settings
 * adjustable one by one. Setup changes the picture and passes the callbacks to the base card's
 * Arm; the shadow's picture is set separately through SetShadowSprite. The sprite renderer is
 * required and its absence throws, whereas a setter for any other part does nothing when that part
 * is missing.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Bounds.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableSpriteCard, DraggableSpriteCard);

namespace {
// Reads all three angles first, so only z changes and a tilt about x or y is kept.
void SetLocalAngleZ(Platform::Node* node, float angle) {
    glm::vec3 euler = node->LocalEulerAngles();
    euler.z = angle;
    node->SetLocalEulerAngles(euler);
}
void SetAngleZ(Platform::Node* node, float angle) {
    glm::vec3 euler = node->EulerAngles();
    euler.z = angle;
    node->SetEulerAngles(euler);
}
}  // namespace

// Returns the renderer, not the picture it draws. Callers can use the reference without a null
// test because a missing renderer throws here.
Platform::SpriteRenderer& DraggableSpriteCard::Sprite() const {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    if (!renderer) throw Platform::NullReferenceException();
    return *renderer;
}

void DraggableSpriteCard::Setup(std::shared_ptr<Platform::Sprite> sprite, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag,
                                DropDelegate onEndDrag, DropDelegate onCorrect, DropDelegate onIncorrect) {
    Sprite().SetSprite(std::move(sprite));
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), std::move(onEndDrag), std::move(onCorrect), std::move(onIncorrect));
}

glm::vec2 DraggableSpriteCard::SpriteRendererBoundsSize() const {
    const Platform::Bounds bounds = Sprite().bounds();
    return {bounds.size().x, bounds.size().y};
}

void DraggableSpriteCard::SetDefaultLocalPosition(glm::vec2 position) {
    if (auto* drag = Drag()) drag->SetDefaultLocalPosition(position);
}

// Replaces the function set before; on a card without a drag component the new one is simply
// dropped.
void DraggableSpriteCard::SetOnGetCorrectPosition(std::function<glm::vec2(DropComponent*)> onGetCorrectPosition) {
    if (auto* drag = Drag()) drag->OnGetCorrectPosition = std::move(onGetCorrectPosition);
}

void DraggableSpriteCard::SetIsKeepOffset(bool isKeepOffset) {
    if (auto* drag = Drag()) drag->IsKeepOffset = isKeepOffset;
}

float DraggableSpriteCard::SpriteLocalEulerAnglesZ() const { return Sprite().transform()->LocalEulerAngles().z; }

void DraggableSpriteCard::SetShadowSprite(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* shadow = m_dragShadow.Get()) shadow->Setup(std::move(sprite));
}

void DraggableSpriteCard::SetFlipX(bool flipX) {
    Sprite().SetFlipX(flipX);
    if (auto* shadow = m_dragShadow.Get()) shadow->SetFlipX(flipX);
}

void DraggableSpriteCard::SetBoxCollider2DSize(glm::vec2 size) {
    if (auto* box = m_boxCollider2D.Get()) box->SetSize(size);
}

// The angle ignores how the parent is turned: under a parent turned by 30 about z, SetAngle(0)
// shows the picture upright, while SetSpriteLocalEulerAngleZ(0) leaves it turned by 30.
void DraggableSpriteCard::SetAngle(float angle) {
    SetAngleZ(Sprite().transform(), angle);
    // Turned after the picture, so the shadow's world angle holds even where its node sits below
    // the picture's.
    if (auto* shadow = m_dragShadow.Get()) SetAngleZ(shadow->transform(), angle);
}

void DraggableSpriteCard::SetShadowActive(bool isActive) {
    if (auto* shadow = m_dragShadow.Get()) shadow->GetNode()->SetActive(isActive);
}

void DraggableSpriteCard::SetText(const std::string& text) {
    if (auto* label = m_text.Get()) label->SetText(text);
}

void DraggableSpriteCard::SetSpriteLocalScale(float scale) { Sprite().transform()->SetLocalScale({scale, scale, scale}); }

void DraggableSpriteCard::SetShadowLocalScale(float scale) {
    if (auto* shadow = m_dragShadow.Get()) shadow->transform()->SetLocalScale({scale, scale, scale});
}

void DraggableSpriteCard::SetSpriteLocalEulerAngleZ(float angle) { SetLocalAngleZ(Sprite().transform(), angle); }

void DraggableSpriteCard::SetSpriteAndShadowLocalEulerAngleZ(float angle) {
    SetSpriteLocalEulerAngleZ(angle);
    if (auto* shadow = m_dragShadow.Get()) SetLocalAngleZ(shadow->transform(), angle);
}

}  // namespace MyProject
