#include "Work/Scripts/Common/Common/Component/Rocket/Fruit.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(Fruit, Fruit);

namespace {
constexpr float kJumpHeight = 1.0f;
constexpr float kJumpDuration = 0.25f;
constexpr float kTurnDuration = 0.5f;
}  // namespace

void Fruit::Setup(int index, int count, std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onHit) {
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (!picture) throw Platform::NullReferenceException();
    picture->SetSprite(std::move(sprite));
    picture->SetSortingOrder(count - 1 - index);
    m_onHit = std::move(onHit);
    Platform::Node* node = picture->transform();
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalEulerAngles({0, 0, 0});
    m_rotateTween.Kill();
    m_rotateTween = Platform::DOLocalRotate(node, {0, 0, -360}, m_rotateDuration, Platform::RotateMode::FastBeyond360)
                        .SetEase(Platform::Ease::Linear)
                        .SetLoops(-1, Platform::LoopType::Restart)
                        .SetUpdate(true)
                        .SetLink(GetNode());
}

void Fruit::SetIsEnabledCollider2D(bool enabled) {
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(enabled);
}

void Fruit::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (m_isHit || !other || other->GetNode()->Name() != ELEPHANT_NAME) return;
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    if (m_onHit) m_onHit();
    m_isHit = true;
    m_rotateTween.Kill();
    if (!picture) return;
    Platform::Node* node = picture->transform();
    node->SetLocalEulerAngles({0, 0, 0});
    Platform::Ref<Fruit> self = this;
    Platform::Sequence::Create()
        .Append(Platform::DOLocalMoveY(node, kJumpHeight, kJumpDuration).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo))
        .Join(Platform::DOLocalRotate(node, {0, 720, 0}, kTurnDuration, Platform::RotateMode::FastBeyond360).SetEase(Platform::Ease::Linear))
        .Insert(kJumpDuration, Platform::DOFade(picture, 0.0f, kJumpDuration).SetEase(Platform::Ease::Linear))
        .AppendCallback([self] {
            if (Fruit* fruit = self.Get()) fruit->GetNode()->SetActive(false);
        })
        .SetUpdate(true)
        .SetLink(GetNode());
}

}  // namespace MyProject::MoveRocket
