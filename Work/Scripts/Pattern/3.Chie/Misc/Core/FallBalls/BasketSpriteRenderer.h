#pragma once
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::WisdomFallShape1 {

// The basket behind a ball grid, a sliced picture sized to the grid.
class BasketSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int column, int row, float positionY, float size, glm::vec2 sizeOffset);

    Platform::Ref<Platform::SpriteRenderer> m_basketSpriteRenderer;
    PLATFORM_FIELDS(BasketSpriteRenderer, m_basketSpriteRenderer)
};

}  // namespace MyProject::WisdomFallShape1
