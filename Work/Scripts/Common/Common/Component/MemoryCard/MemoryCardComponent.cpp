/*
 * Picks the visible side of a card from its angle, anew in each LateUpdate, so a side switched by
 * hand lasts only until the next one.
 */
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MemoryCardComponent, MemoryCardComponent);

void MemoryCardComponent::Setup() {
    // 89 shows the face and 90 the back. A turn to -10 reads as 350 and shows the back too.
    const bool isFront = localEulerAngles().y < 90.0f;
    if (Platform::Node* front = m_frontBase.Get()) front->SetActive(isFront);
    if (Platform::Node* back = m_backBase.Get()) back->SetActive(!isFront);
}

void MemoryCardComponent::Setup(const std::shared_ptr<Platform::Sprite>& sprite) {
    if (Platform::SpriteRenderer* renderer = m_spriteRenderer.Get()) renderer->SetSprite(sprite);
}

}  // namespace MyProject
