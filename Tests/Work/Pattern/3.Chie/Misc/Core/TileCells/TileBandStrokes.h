#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"

namespace MyProject::TileCellsTest {

// Strokes across a tile layer as a child sweeps it: one a band of band rows, from the leftmost to the
// rightmost cell still pending in it, a point every step cells (the line between samples fills the rest),
// through the middle of the band. Keep band well inside the pen's disc, so bands leave no row between them.
inline std::vector<std::vector<glm::vec2>> BandStrokes(const TileCells::CellSet& cells, const std::function<bool(glm::ivec3)>& pending,
                                                       const std::function<glm::vec2(glm::ivec3)>& screenOf, int band, int step) {
    std::map<int, std::pair<int, int>> spans;
    for (const glm::ivec3& cell : cells) {
        if (!pending(cell)) continue;
        // Floor division: a layer may have rows below 0.
        const int b = cell.y >= 0 ? cell.y / band : -((-cell.y + band - 1) / band);
        auto [it, added] = spans.try_emplace(b, cell.x, cell.x);
        if (!added) it->second = {std::min(it->second.first, cell.x), std::max(it->second.second, cell.x)};
    }
    std::vector<std::vector<glm::vec2>> strokes;
    for (const auto& [b, span] : spans) {
        const int row = b * band + band / 2;
        std::vector<glm::vec2> stroke;
        for (int x = span.first; x < span.second + step; x += step) stroke.push_back(screenOf({std::min(x, span.second), row, 0}));
        if (stroke.size() == 1) stroke.push_back(stroke.front() + glm::vec2(1.0f, 0.0f));
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

}  // namespace MyProject::TileCellsTest
