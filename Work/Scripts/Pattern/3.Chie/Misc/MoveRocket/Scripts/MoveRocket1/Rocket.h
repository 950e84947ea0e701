#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TrailRenderer.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketCore.h"

namespace MyProject {

class IWorkMixScene;
enum class CommonSpriteColorType : int;

namespace WisdomMoveRocket1 {

// The rocket of a stage: one picture per colour the work shows, a trail of its colour, flown by its core.
// The node keeps the name "Rocket": the stars know it by that.
class Rocket final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* NAME = "Rocket";

    // ArgumentOutOfRangeException for an index without a picture.
    void Setup(int colorTypeIndex, CommonSpriteColorType colorType, IWorkMixScene* workMixScene);
    void SetIsCleared(bool cleared) { m_rocketCore->IsCleared = cleared; }
    void SetIsEnded(bool ended) { m_rocketCore->IsEnded = ended; }
    void SetTrailRendererEnabled(bool enabled) { m_rocketCore->SetTrailRendererEnabled(enabled); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TrailRenderer> m_trailRenderer;
    Platform::Ref<RocketCore> m_rocketCore;
    // In the order of the work's colours.
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;
    PLATFORM_FIELDS(Rocket, m_spriteRenderer, m_trailRenderer, m_rocketCore, m_sprites)
};

}  // namespace WisdomMoveRocket1
}  // namespace MyProject
