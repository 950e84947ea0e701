#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TrailRenderer.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketCore.h"

namespace MyProject {

class IWorkMixScene;
enum class CommonSpriteColorType : int;

namespace SelectColor5 {

// A rocket of one colour that the child flies with a finger; its trail fades from the colour.
class ColorRocket final : public Sorvel::CacheableBehaviour {
public:
    // ArgumentOutOfRangeException for a colour without a picture.
    void Setup(CommonSpriteColorType colorType, Platform::Color color, IWorkMixScene* scene, std::function<void()> onDrag);
    CommonSpriteColorType ColorType() const { return m_colorType; }
    // The colours that have a picture.
    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }

    void SetIsCleared(bool cleared) { m_rocketCore->IsCleared = cleared; }
    void SetIsEnded(bool ended) { m_rocketCore->IsEnded = ended; }
    void SetTrailRendererEnabled(bool enabled) { m_rocketCore->SetTrailRendererEnabled(enabled); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TrailRenderer> m_trailRenderer;
    Platform::Ref<RocketCore> m_rocketCore;
    // One picture per colour, from RED = 1 in colour order.
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;
    PLATFORM_FIELDS(ColorRocket, m_spriteRenderer, m_trailRenderer, m_rocketCore, m_sprites)

private:
    CommonSpriteColorType m_colorType{};
};

}  // namespace SelectColor5
}  // namespace MyProject
