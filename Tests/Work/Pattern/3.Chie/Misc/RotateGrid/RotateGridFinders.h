#pragma once
#include <optional>
#include <vector>
#include "Platform/Core/Color.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

// Reads a turned-grid task off the screen.
namespace MyProject::RotateGridWorks {

// A grid as drawn: side, and per cell its shape's colour (alpha 0 for an empty cell), row by row.
struct ShownGrid {
    int side = 0;
    std::vector<Platform::Color> cells;
    // The local Z angle every shape stands at.
    float angle = 0.0f;
};

std::optional<ShownGrid> Sample(Platform::Node* task);
// The answer grids, in the order they were copied.
std::vector<Platform::Node*> Choices(Platform::Node* task);
std::optional<ShownGrid> ChoiceGrid(Platform::Node* choice);
// The sample's cells turned clockwise by quarter turns.
ShownGrid Turned(const ShownGrid& grid, int clockwiseTurns);
bool SameCells(const ShownGrid& a, const ShownGrid& b);
// The quarter turns clockwise that the shown arrow and the answer grids' shape angle ask for.
std::optional<int> AskedClockwiseTurns(Platform::Node* task);

WorkPlayerSupport::AnswerFinder PickTurnedGrid();

}  // namespace MyProject::RotateGridWorks
