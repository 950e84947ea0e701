#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

enum class CommonSpriteColorType : int;

namespace WisdomMoveRocket1 {

// A spinning star of the rocket's colour. The rocket (a node named Rocket) reaches it once: the star
// calls its action and jumps away; anything else leaves it waiting.
class Star final : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    static constexpr float SPIN_SECONDS = 8.0f;

    void Setup(CommonSpriteColorType colorType, std::function<void()> onHit);
    bool IsHit() const { return m_isHit; }

    void OnTriggerEnter2D(Platform::Collider2D* other) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(Star, m_spriteRenderer)

private:
    std::function<void()> m_onHit;
    Platform::Tween m_rotateTween;
    bool m_isHit = false;
};

}  // namespace WisdomMoveRocket1
}  // namespace MyProject
