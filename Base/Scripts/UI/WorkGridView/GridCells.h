#pragma once
#include <vector>
#include "Platform/Core/Node.h"

namespace MyProject::GridCells {

// The cells a grid shows now, in child order, which is reading order: the view lays its pool out row by row.
template <class TCell>
std::vector<TCell*> ActiveOf(const Platform::Node* grid) {
    std::vector<TCell*> cells;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        Platform::Node* child = grid->GetChild(i);
        if (!child->ActiveSelf() || child->IsDestroyQueued()) continue;
        if (auto* cell = child->GetComponent<TCell>()) cells.push_back(cell);
    }
    return cells;
}

}  // namespace MyProject::GridCells
