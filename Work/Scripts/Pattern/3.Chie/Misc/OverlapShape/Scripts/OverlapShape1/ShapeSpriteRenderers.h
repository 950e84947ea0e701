#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class WorkOverlapShapeSpriteMaster;
}

namespace MyProject::OverlapShape::OverlapShape1 {

// A row of shape slots, one shape each: side by side in the sample, laid over one another on a
// button. Where the slots stand and which is drawn on top is the template's.
class ShapeSpriteRenderers final : public Sorvel::CacheableBehaviour {
public:
    // Slot i shows picture i while there is a row i; the slots beyond are hidden.
    void Setup(const std::vector<const WorkOverlapShapeSpriteMaster*>& shapeDatas, const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites);
    // Centres the shown slots on this node's parent.
    void AdjustCenterX();
    // Every slot slides to the centre together, so the shapes lie on one another.
    Platform::Task<> PlayCorrectAsync();

    const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Slots() const { return m_sampleShapeSpriteRenderers; }

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_sampleShapeSpriteRenderers;

public:
    PLATFORM_FIELDS(ShapeSpriteRenderers, m_sampleShapeSpriteRenderers)
};

}  // namespace MyProject::OverlapShape::OverlapShape1
