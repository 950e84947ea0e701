#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

// The end of a right half on the choice and writing screens: the second half of the pictures moves out
// into a row of its own and both halves are counted together.
namespace MyProject::NumberHalf::NumberHalfSplit {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

struct Split {
    Pictures first;
    Pictures rest;
    // One centred row of half places, where the rest goes.
    std::vector<glm::vec2> row;
};

// Splits the pictures at the half and re-parents the rest under parent (keeping where they stand).
Split SplitAt(const Pictures& pictures, int half, glm::vec2 spacing, Platform::Node* parent);

// The rest glides into its row; then both halves are counted, the first with sound and voice.
Platform::Task<> MoveAndCountAsync(const Platform::Component* owner, Split split);

}  // namespace MyProject::NumberHalf::NumberHalfSplit
