#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

enum class CommonSpriteColorType : int;

namespace SelectColor5 {

// A spinning star of one colour. A rocket of its colour entering its trigger area reaches it once (the
// star jumps away); a rocket of another colour only calls the wrong action, and anything else nothing.
class ColorStar final : public Sorvel::CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    static constexpr float SPIN_SECONDS = 8.0f;

    void Setup(CommonSpriteColorType colorType, std::function<void()> onCorrect, std::function<void()> onIncorrect);
    CommonSpriteColorType ColorType() const { return m_colorType; }
    bool IsHit() const { return m_isHit; }

    void OnTriggerEnter2D(Platform::Collider2D* other) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(ColorStar, m_spriteRenderer)

private:
    CommonSpriteColorType m_colorType{};
    std::function<void()> m_onCorrect;
    std::function<void()> m_onIncorrect;
    Platform::Tween m_rotateTween;
    bool m_isHit = false;
};

}  // namespace SelectColor5
}  // namespace MyProject
