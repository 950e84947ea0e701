#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileBrush.h"
#include <climits>
#include <string>
#include <vector>
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::TileCells {

const Platform::TileChangeData TileBrush::DUMMY_TILE_CHANGE_DATA{{INT_MAX, INT_MAX, 0}, nullptr, Platform::Color::White()};

namespace {

// One batch for every brush: no allocation while it is long enough. Main thread only; between calls
// it holds only the no-op change and positions.
std::vector<Platform::TileChangeData>& SharedChanges() {
    static std::vector<Platform::TileChangeData> changes(1024, TileBrush::DUMMY_TILE_CHANGE_DATA);
    return changes;
}

}  // namespace

TileBrush::TileBrush(CellSet correctPositions, int penSize, int lerpNum)
    : m_correctPositions(std::move(correctPositions)), m_penSize(penSize), m_lerpNum(lerpNum) {
    if (penSize < 1) throw Platform::ArgumentOutOfRangeException("pen size " + std::to_string(penSize) + ": at least 1");
    if (lerpNum < 1) throw Platform::ArgumentOutOfRangeException("line steps " + std::to_string(lerpNum) + ": at least 1");
}

size_t TileBrush::Stamp(Platform::Tilemap& map, glm::ivec3 cell, const std::shared_ptr<Platform::Tile>& tile, const Platform::Color& color) {
    const std::vector<glm::ivec3> cells = m_prevPoint ? DrawLine(*m_prevPoint, cell, m_lerpNum, m_penSize, m_correctPositions)
                                                      : DrawPoint(cell, m_penSize, m_correctPositions);
    m_prevPoint = cell;
    if (cells.empty()) return 0;
    std::vector<Platform::TileChangeData>& changes = SharedChanges();
    if (changes.size() < cells.size()) changes.assign(cells.size(), DUMMY_TILE_CHANGE_DATA);
    for (size_t n = 0; n < changes.size(); ++n)
        changes[n] = n < cells.size() ? Platform::TileChangeData{cells[n], tile, color} : DUMMY_TILE_CHANGE_DATA;
    map.SetTiles(changes, true);
    // The batch outlives every engine: it keeps no tile (nor its texture) past the call.
    for (size_t n = 0; n < cells.size(); ++n) changes[n].tile.reset();
    return cells.size();
}

}  // namespace MyProject::TileCells
