/*
 * Declares a picture cell whose only state is a reference to its sprite renderer; that reference
 * is a serialized field, and Setup puts a new sprite on the renderer without touching position or
 * scale.
 */
#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace MyProject::WisdomSelectAlignment1 {

// One picture cell of a select-alignment panel.
class SpritePanelSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

    PLATFORM_FIELDS(SpritePanelSpriteRenderer, m_spriteRenderer)
};

}  // namespace MyProject::WisdomSelectAlignment1
