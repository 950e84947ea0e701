/*
 * Stamps paint through the brush and reports the one sample that completes the drawing.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorPainter.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TilemapExtensionMethods.h"

namespace MyProject::WisdomPictureColor1 {

// m_brush is declared first, so the threshold can read its cell count; correctPositions is moved
// from by then.
PictureColorPainter::PictureColorPainter(CellSet correctPositions, float clearRate, int penSize, int lerpNum)
    : m_brush(std::move(correctPositions), penSize, lerpNum),
      m_correctThreshold(TileCells::CorrectThreshold(clearRate, m_brush.CorrectPositions().size())) {}

bool PictureColorPainter::Paint(Platform::Tilemap& map, glm::ivec3 cell, const std::shared_ptr<Platform::Tile>& tile, const Platform::Color& color) {
    if (m_brush.Stamp(map, cell, tile, color) == 0) return false;
    // A sample that stamps nothing never gets here, so it can't report the finish.
    if (m_isClear || Sorvel::TilemapExtensionMethods::GetTilesCount(&map) < m_correctThreshold) return false;
    m_isClear = true;
    return true;
}

}  // namespace MyProject::WisdomPictureColor1
