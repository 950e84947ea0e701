#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::SelectWiredSprite {

// A picture drawn only in coloured lines; found, it turns into the full picture.
class WiredSprite final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float PLAY_IN_SECONDS = 1.0f;

    // The line renderer takes the material, the picture and the line colour; the full picture (still
    // transparent) the same picture; the scale base the scale.
    void Setup(std::shared_ptr<Platform::Material> material, const std::shared_ptr<Platform::Sprite>& sprite, float scale, const Platform::Color& color);
    // The lines fade out as the full picture fades in, drawn at sortingOrder; ends with the fade.
    Platform::Task<> PlayInAsync(int sortingOrder);

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<Platform::SpriteRenderer> m_shadowRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(WiredSprite, m_scaleBase, m_shadowRenderer, m_spriteRenderer)
};

}  // namespace MyProject::SelectWiredSprite
