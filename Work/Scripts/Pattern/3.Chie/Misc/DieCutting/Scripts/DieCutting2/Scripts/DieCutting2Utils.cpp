/*
 * Models the heap as plain numbers, with no nodes or tweens. Create turns shapes into numbered
 * cells, Erase takes one block out and settles the rest, and CreateCorrectCells repeats Erase to
 * make a target that removals can reach. IsMatch then compares two such arrays by which cells are
 * filled. The functions keep no state; Erase works on a copy and leaves its input alone.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Utils.h"

#include <algorithm>
#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DieCutting::DieCutting2::DieCutting2Utils {

Cells Create(int column, int row, const std::vector<SquareType>& squareCells, IndexPoint indexPoint) {
    Cells cells(static_cast<size_t>(column * row), 0);
    int n = 1;
    for (int y = 0; y < row; ++y) {
        for (int x = 0; x < column; ++x) {
            const SquareType type = squareCells.at(static_cast<size_t>(column * y + x));
            if (type == SquareType::NONE) continue;
            for (const glm::ivec2 offset : CoveredOffsets(type)) {
                const int cx = x + offset.x, cy = y + offset.y;
                if (cx < 0 || cx >= column || cy < 0 || cy >= row) throw Platform::IndexOutOfRangeException();
                cells[static_cast<size_t>(indexPoint.GetIndex(cx, cy))] = n;
            }
            // Only a shape uses up a number: a row of shape, NONE, shape holds blocks 1 and 2.
            ++n;
        }
    }
    return cells;
}

// In one column of three cells 1, 2, 3 from the top, erasing 3 lets block 2 fall first and then
// block 1 into the room it left. The result is 0, 1, 2 with a drop of 1 for both.
std::pair<Cells, Drops> Erase(const Cells& cells, int clickedNumber, int column, int row, IndexPoint indexPoint) {
    Cells copy = cells;
    std::replace(copy.begin(), copy.end(), clickedNumber, 0);
    Drops drops;
    std::set<int> seen;
    const auto at = [&](int x, int y) -> int& { return copy[static_cast<size_t>(indexPoint.GetIndex(x, y))]; };
    // The bottom row cannot fall, so the scan starts one above it. Going upwards lets lower blocks
    // settle before those resting on them are measured.
    for (int y = row - 2; y >= 0; --y) {
        for (int x = 0; x < column; ++x) {
            const int b = at(x, y);
            // A block covers several cells and may be met again after its fall; seen keeps it from
            // being moved twice.
            if (b == 0 || !seen.insert(b).second) continue;
            std::vector<glm::ivec2> own;
            for (int i = 0; i < column * row; ++i)
                if (copy[static_cast<size_t>(i)] == b) own.push_back(indexPoint.GetPoint(i));
            // The lowest cell of each column first.
            std::sort(own.begin(), own.end(), [](glm::ivec2 p, glm::ivec2 q) { return p.x != q.x ? p.x < q.x : p.y > q.y; });
            // Larger than any possible gap, so the first column measured always replaces it.
            int fall = row;
            for (size_t k = 0; k < own.size(); ++k) {
                // Only the lowest cell of a column has foreign cells or the floor below it; the
                // block's own cells above it would measure a wrong gap.
                if (k > 0 && own[k].x == own[k - 1].x) continue;
                int gap = 0;
                for (int below = own[k].y + 1; below < row && at(own[k].x, below) == 0; ++below) ++gap;
                fall = std::min(fall, gap);
            }
            if (fall <= 0) continue;
            // The sort order matters here. With the upper cell of a two-high block moved first by
            // 1, clearing the lower cell's old place would wipe the upper one just written.
            for (const glm::ivec2 p : own) {
                at(p.x, p.y + fall) = b;
                at(p.x, p.y) = 0;
            }
            drops[b] = fall;
        }
    }
    return {std::move(copy), std::move(drops)};
}

Cells CreateCorrectCells(int eraseCount, Cells cells, int column, int row, IndexPoint indexPoint) {
    std::vector<int> candidates;
    for (int value : cells)
        if (value != 0 && std::find(candidates.begin(), candidates.end(), value) == candidates.end()) candidates.push_back(value);
    // Falls move blocks but never renumber them, so numbers picked from the starting heap stay
    // valid through the later removals.
    for (int number : Sorvel::EnumerableExtensionMethods::RandomElements(candidates, eraseCount))
        cells = Erase(cells, number, column, row, indexPoint).first;
    return cells;
}

// Arrays of different sizes never match; otherwise 1, 1, 0 matches 5, 2, 0, since only zero or not
// zero counts.
bool IsMatch(const Cells& cells, const Cells& correctCells) {
    if (cells.size() != correctCells.size()) return false;
    for (size_t i = 0; i < cells.size(); ++i)
        if ((cells[i] == 0) != (correctCells[i] == 0)) return false;
    return true;
}

}  // namespace MyProject::DieCutting::DieCutting2::DieCutting2Utils
