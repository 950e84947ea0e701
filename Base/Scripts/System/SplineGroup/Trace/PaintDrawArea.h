#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// The drawing area of a tracing field: touches count inside its picture grown by a margin.
class PaintDrawArea final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float AREA_MARGIN = 1.125f;  // added to width and height

    // Centre and size in world units, as the single-touch component reads an area.
    Platform::Rect GetArea() const;
    // A getter of the area that finds nothing to touch once the area is gone.
    static std::function<Platform::Rect()> AreaGetter(PaintDrawArea* area);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

private:
    PLATFORM_FIELDS(PaintDrawArea, m_spriteRenderer)
};

// Marks a background template; it has no data or behaviour.
class BackgroundTemplate final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject
