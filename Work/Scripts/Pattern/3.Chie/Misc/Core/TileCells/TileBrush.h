#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"

namespace MyProject::TileCells {

// A finger's strokes over a tile map: each touch sample takes the pen's disc, or the line from the
// stroke's last cell, on the brush's cells and lays them on the map in one batch.
class TileBrush final {
public:
    // ArgumentOutOfRangeException for a pen or a line step count below 1 (no sample would reach a cell).
    TileBrush(CellSet correctPositions, int penSize, int lerpNum);

    // One sample at the cell: the cells it takes get the tile (none removes them) and the colour.
    // Returns how many cells it took; the stroke's last cell moves to the sample either way.
    size_t Stamp(Platform::Tilemap& map, glm::ivec3 cell, const std::shared_ptr<Platform::Tile>& tile, const Platform::Color& color);
    // The stroke ends: the next sample starts a new one with a single disc.
    void EndStroke() { m_prevPoint.reset(); }

    const CellSet& CorrectPositions() const { return m_correctPositions; }

    // The change that places nothing: the batch is padded with it instead of being shrunk.
    static const Platform::TileChangeData DUMMY_TILE_CHANGE_DATA;

private:
    CellSet m_correctPositions;
    int m_penSize;
    int m_lerpNum;
    std::optional<glm::ivec3> m_prevPoint;
};

}  // namespace MyProject::TileCells
