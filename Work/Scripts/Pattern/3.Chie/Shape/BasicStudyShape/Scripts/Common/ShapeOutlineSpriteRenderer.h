#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace MyProject::BasicStudyShape {

// A shape's outline drawn round it: its own copy of the arc material, whose visible arc ("_Arc1", degrees)
// grows to the full turn so the line appears all the way round.
class ShapeOutlineSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    static int ARC1();

    // Hides the outline until PlayAsync and gives the renderer a fresh copy of the material.
    void Setup(std::shared_ptr<Platform::Sprite> sprite, const Platform::Color& color);
    // Shows the outline and tweens its arc over m_duration; ends with the tween (or the component).
    Platform::Task<> PlayAsync();
    void OnDestroy() override;

    Platform::Material* MaterialCopy() const { return m_material.get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    float m_duration = 0.75f;
    Platform::Ease m_ease = Platform::Ease::InOutSine;

private:
    std::shared_ptr<Platform::Material> m_material;

public:
    PLATFORM_FIELDS(ShapeOutlineSpriteRenderer, m_spriteRenderer, m_materialSource, m_duration, m_ease)
};

}  // namespace MyProject::BasicStudyShape
