#pragma once
#include <memory>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileBrush.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorCells.h"

namespace MyProject::WisdomPictureColor1 {

// The paint layer of a colouring drawing: each touch sample lays the pen's paint on the paintable cells
// (TileCells::TileBrush). The eraser paints the transparent colour with the same tile, so an erased cell
// still counts toward the finish.
class PictureColorPainter final {
public:
    // ArgumentOutOfRangeException for a pen or a line step count below 1 (nothing would be painted).
    PictureColorPainter(CellSet correctPositions, float clearRate, int penSize, int lerpNum);

    // One sample at the cell; true on the sample that first brings the cells holding a tile to the
    // threshold (the tile count is taken only until then).
    bool Paint(Platform::Tilemap& map, glm::ivec3 cell, const std::shared_ptr<Platform::Tile>& tile, const Platform::Color& color);
    // The stroke ends: the next sample starts a new one.
    void EndStroke() { m_brush.EndStroke(); }

    bool IsClear() const { return m_isClear; }
    int Threshold() const { return m_correctThreshold; }
    const CellSet& CorrectPositions() const { return m_brush.CorrectPositions(); }

private:
    TileCells::TileBrush m_brush;
    int m_correctThreshold;
    bool m_isClear = false;
};

}  // namespace MyProject::WisdomPictureColor1
