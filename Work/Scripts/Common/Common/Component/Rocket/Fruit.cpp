/*
 * Runs a fruit from its endless spin to its single hit. Setup places the picture and starts the
 * spin, and the trigger handler reports the hit, stops the spin and hands the picture to the
 * shared exit animation. The hit flag makes later contacts do nothing.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/Fruit.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketTarget.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(Fruit, Fruit);

void Fruit::Setup(int index, int count, std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onHit) {
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture) throw Platform::NullReferenceException();
    picture->SetSprite(std::move(sprite));
    // With three fruits the orders are 2, 1, 0.
    picture->SetSortingOrder(count - 1 - index);
    m_onHit = std::move(onHit);
    Platform::Node* node = picture->transform();
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalEulerAngles({0, 0, 0});
    // A spin from an earlier Setup must end first, or two tweens would turn the same node.
    m_rotateTween.Kill();
    m_rotateTween = RocketTarget::Spin(node, m_rotateDuration, GetNode());
}

void Fruit::SetIsEnabledCollider2D(bool enabled) {
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(enabled);
}

void Fruit::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (m_isHit || !other || other->GetNode()->Name() != ELEPHANT_NAME) return;
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (m_onHit) m_onHit();
    m_isHit = true;
    // The spin has no end of its own and would fight the exit animation over the node's rotation.
    m_rotateTween.Kill();
    if (picture) RocketTarget::PlayReached(picture, GetNode());
}

}  // namespace MyProject::MoveRocket
