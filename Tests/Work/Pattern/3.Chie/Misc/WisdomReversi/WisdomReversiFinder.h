#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::WisdomReversiFinder {

// The board game's rule on a row-major board of stage values (1 a stone, 2 or 3 a star): whether the
// star at index lies between two stones along a row, a column or a diagonal, only stars between.
bool IsHeld(const std::vector<int>& cells, int width, int index);

// The shown stars of the sandwiched-stars board, judged by the rule from where the squares, stones
// and stars stand: right, those between two stones that have not turned over yet; wrong, the others.
std::vector<Platform::Node*> Stars(Platform::Node* task, bool isRight);

}  // namespace MyProject::WisdomReversiFinder
