#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/ShadowRubber.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TilemapExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::EraseShadow1 {

namespace {

TileCells::CellSet Cells(const JsonEraseShadowData& data) {
    TileCells::CellSet out(data.Cells().size());
    out.insert(data.Cells().begin(), data.Cells().end());
    return out;
}

// One tile list for every silhouette, grown only for a larger one. Main thread only.
std::vector<std::shared_ptr<Platform::Tile>>& SharedTiles(size_t count, const std::shared_ptr<Platform::Tile>& tile) {
    static std::vector<std::shared_ptr<Platform::Tile>> tiles;
    if (tiles.size() < count) tiles.resize(std::max<size_t>(5000, count));
    std::fill(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(count), tile);
    return tiles;
}

}  // namespace

// A repeated cell in the file is one tile: the share counts distinct cells, or a file with repeats
// would ask for more rubbing than the layer holds.
ShadowRubber::ShadowRubber(const JsonEraseShadowData& data, float clearRate, int penSize, int lerpNum)
    : m_brush(Cells(data), penSize, lerpNum), m_correctThreshold(TileCells::CorrectThreshold(clearRate, m_brush.CorrectPositions().size())) {
    // Above 1 the layer could never be rubbed out far enough; 0 or below would clear on the first touch.
    if (!(clearRate > 0.0f && clearRate <= 1.0f)) throw Platform::ArgumentOutOfRangeException("clear rate " + std::to_string(clearRate) + ": above 0, at most 1");
}

void ShadowRubber::Lay(Platform::Tilemap& map, const std::shared_ptr<Platform::Tile>& tile) const {
    const std::vector<glm::ivec3> cells(CorrectPositions().begin(), CorrectPositions().end());
    std::vector<std::shared_ptr<Platform::Tile>>& tiles = SharedTiles(cells.size(), tile);
    map.SetTiles(cells, std::span<const std::shared_ptr<Platform::Tile>>(tiles.data(), cells.size()));
    // The list outlives every engine: it keeps no tile past the call.
    std::fill(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(cells.size()), nullptr);
}

bool ShadowRubber::Rub(Platform::Tilemap& map, glm::ivec3 cell) {
    if (m_brush.Stamp(map, cell, nullptr, Platform::Color::White()) == 0 || m_isClear) return false;
    const int left = Sorvel::TilemapExtensionMethods::GetTilesCount(&map);
    const int rubbed = static_cast<int>(CorrectPositions().size()) - left;
    if (rubbed < m_correctThreshold) return false;
    m_isClear = true;
    return true;
}

}  // namespace MyProject::EraseShadow1
