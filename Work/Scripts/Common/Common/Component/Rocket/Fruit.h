#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"

namespace MyProject::MoveRocket {

// A fruit of the rocket work: it spins until the elephant touches it, then jumps, turns, fades and
// goes. Only a collider on a node named "Elephant" counts, once.
class Fruit final : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    static constexpr const char* ELEPHANT_NAME = "Elephant";

    // Earlier fruits are drawn above later ones.
    void Setup(int index, int count, std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onHit);
    void SetIsEnabledCollider2D(bool enabled);
    bool IsHit() const { return m_isHit; }

    void OnTriggerEnter2D(Platform::Collider2D* other) override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    float m_rotateDuration = 2.0f;
    std::function<void()> m_onHit;
    Platform::Tween m_rotateTween;
    bool m_isHit = false;
    PLATFORM_FIELDS(Fruit, m_spriteRenderer, m_collider2D, m_rotateDuration)
};

}  // namespace MyProject::MoveRocket
