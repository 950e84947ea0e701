/*
 * Maps each block shape to the cells it covers and tells which integers name a shape. Both
 * switches list the enumerators without a default, so a new shape has to be added to each of them
 * and given an offset table.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/SquareType.h"

#include <array>
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DieCutting::DieCutting2 {

namespace {
constexpr std::array<glm::ivec2, 1> k1x1{{{0, 0}}};
constexpr std::array<glm::ivec2, 2> k2x1{{{0, 0}, {1, 0}}};
constexpr std::array<glm::ivec2, 2> k1x2{{{0, 0}, {0, 1}}};
// With y down, this covers the anchor, the cell below it and the one to the right of that, leaving
// the upper right of the 2 x 2 box open.
constexpr std::array<glm::ivec2, 3> kL1{{{0, 0}, {0, 1}, {1, 1}}};
constexpr std::array<glm::ivec2, 3> kL2{{{0, 0}, {1, 0}, {1, 1}}};
constexpr std::array<glm::ivec2, 3> kL3{{{0, 0}, {1, 0}, {0, 1}}};
// The only table with a negative offset: the anchor is the upper right cell and the shape reaches
// one column to its left.
constexpr std::array<glm::ivec2, 3> kL4{{{0, 0}, {-1, 1}, {0, 1}}};
}  // namespace

bool IsSquareType(int value) {
    // The values have gaps, so a range test would not do: 4 is a shape, 3 is not.
    switch (static_cast<SquareType>(value)) {
        case SquareType::NONE:
        case SquareType::D_1x1:
        case SquareType::D_2x1:
        case SquareType::D_1x2:
        case SquareType::D_2x2_L1:
        case SquareType::D_2x2_L2:
        case SquareType::D_2x2_L3:
        case SquareType::D_2x2_L4: return true;
    }
    return false;
}

// The spans point into constant tables with static lifetime, so callers may keep them.
std::span<const glm::ivec2> CoveredOffsets(SquareType type) {
    switch (type) {
        case SquareType::NONE: return {};
        case SquareType::D_1x1: return k1x1;
        case SquareType::D_2x1: return k2x1;
        case SquareType::D_1x2: return k1x2;
        case SquareType::D_2x2_L1: return kL1;
        case SquareType::D_2x2_L2: return kL2;
        case SquareType::D_2x2_L3: return kL3;
        case SquareType::D_2x2_L4: return kL4;
    }
    throw Platform::ArgumentOutOfRangeException("squareType " + std::to_string(static_cast<int>(type)) + " is no block shape");
}

}  // namespace MyProject::DieCutting::DieCutting2
