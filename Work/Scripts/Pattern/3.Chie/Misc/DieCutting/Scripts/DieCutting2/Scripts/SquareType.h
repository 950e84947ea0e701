#pragma once
#include <span>
#include <string>
#include <glm/vec2.hpp>

namespace MyProject::DieCutting::DieCutting2 {

// The block shapes of a heap, each anchored at one cell; the values are the stage files' numbers.
enum class SquareType : int {
    NONE = 0,
    D_1x1 = 1,
    D_2x1 = 2,
    D_1x2 = 4,
    D_2x2_L1 = 9,
    D_2x2_L2 = 10,
    D_2x2_L3 = 25,
    D_2x2_L4 = 27,
};

// Whether value is one of the shapes above (NONE included).
bool IsSquareType(int value);

// The cells a block of this shape covers, as offsets (dx, dy) from its anchor, y down; empty for NONE.
// Any other value: ArgumentOutOfRangeException naming it.
std::span<const glm::ivec2> CoveredOffsets(SquareType type);

}  // namespace MyProject::DieCutting::DieCutting2
