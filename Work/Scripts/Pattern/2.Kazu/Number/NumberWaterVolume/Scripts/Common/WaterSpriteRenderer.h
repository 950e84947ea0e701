#pragma once
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::NumberWaterVolume {

// One vessel of water, sized from code: (width, water height) in world units. The vessel's origin is its
// centre; the water stands on the local y m_waterBottom and grows upwards.
class WaterSpriteRenderer final : public Sorvel::CacheableBehaviour, public ISetup<float, float> {
public:
    void Setup(const float& width, const float& height) override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_frameSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_waterSpriteRenderer;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    // May be absent.
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_waterBottom = -2.0f;

public:
    PLATFORM_FIELDS(WaterSpriteRenderer, m_frameSpriteRenderer, m_waterSpriteRenderer, m_boxCollider2D, m_tweenCheckmark, m_waterBottom)
};

}  // namespace MyProject::NumberWaterVolume
