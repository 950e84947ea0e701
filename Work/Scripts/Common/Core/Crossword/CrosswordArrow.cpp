/*
 * Fits a crossword arrow to the extent of the grid, measured from the cell centres. The direction
 * flag decides which axis gives the length and which edge gives the position.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordArrow.h"

#include <algorithm>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CrosswordArrow, CrosswordArrow);

void CrosswordArrow::Setup(const std::vector<glm::vec2>& positions, float positionOffset, float scaleOffset) {
    // With no positions the searches below would return end iterators, which must not be
    // dereferenced.
    if (positions.empty()) throw Platform::InvalidOperationException("CrosswordArrow: a grid without cells");
    const auto [minX, maxX] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
    Platform::SpriteRenderer* sprite = m_spriteRenderer.Get();
    if (m_isRight) {
        SetLocalPositionY(maxY->y + positionOffset);
        // Columns at x = -1.6, 0 and 1.6 with a scaleOffset of 2 give a width of 5.2. A single
        // column leaves just the offset.
        sprite->SetSize({maxX->x - minX->x + scaleOffset, sprite->size().y});
    } else {
        SetLocalPositionX(minX->x - positionOffset);
        // The vertical span also goes into the width; the sprite's own height is kept.
        sprite->SetSize({maxY->y - minY->y + scaleOffset, sprite->size().y});
    }
}

void CrosswordArrowExtensionMethods::Setup(const std::vector<CrosswordArrow*>& arrows, const std::vector<glm::vec2>& positions, float positionOffset,
                                           float scaleOffset) {
    for (CrosswordArrow* arrow : arrows) arrow->Setup(positions, positionOffset, scaleOffset);
}

}  // namespace MyProject
