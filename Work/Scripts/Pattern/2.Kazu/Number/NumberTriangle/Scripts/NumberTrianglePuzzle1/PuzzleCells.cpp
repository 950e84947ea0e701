/*
 * Decides which orientation a frame cell accepts and keeps track of the one the loose pieces
 * share.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTrianglePuzzle1/PuzzleCells.h"

#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"

namespace MyProject::NumberTriangle::NumberTrianglePuzzle1 {

namespace {
constexpr int kFullSquare = 5;
}  // namespace

bool PuzzleCells::Drop(int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(m_cells.size())) throw Platform::ArgumentOutOfRangeException("cellIndex");
    int& code = m_cells[static_cast<size_t>(cellIndex)];
    if (code != kFullSquare) return code == m_orientation;
    // With orientation 2 the square keeps 3, so its second piece needs two more turns, 2 -> 4 ->
    // 3.
    code = kFullSquare - m_orientation;
    return true;
}

// Uses the stage's own turning rule, so that pieces and cells cannot disagree.
void PuzzleCells::Rotate() { m_orientation = JsonStage::RotateCells({m_orientation}, 1).front(); }

}  // namespace MyProject::NumberTriangle::NumberTrianglePuzzle1
