#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// One reading arrow of a crossword: the across arrow lies above the top row and spans the columns,
// the down arrow left of the first column and spans the rows (its node is turned in the template, so
// its width runs down). Only its width and that one coordinate are set.
class CrosswordArrow final : public Sorvel::CacheableBehaviour {
public:
    // positions: every cell centre of the grid, holes included (at least one).
    void Setup(const std::vector<glm::vec2>& positions, float positionOffset, float scaleOffset);

    bool IsRight() const { return m_isRight; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    bool m_isRight = true;
    PLATFORM_FIELDS(CrosswordArrow, m_spriteRenderer, m_isRight)
};

namespace CrosswordArrowExtensionMethods {
void Setup(const std::vector<CrosswordArrow*>& arrows, const std::vector<glm::vec2>& positions, float positionOffset, float scaleOffset);
}

}  // namespace MyProject
