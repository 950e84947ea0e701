#pragma once
#include <memory>
#include <glm/vec3.hpp>
#include "Platform/Tilemap/Tilemap.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileBrush.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/JsonEraseShadowData.h"

namespace MyProject::EraseShadow1 {

// The silhouette layer over a picture: laid in one call, then rubbed out a touch sample at a time
// (TileCells::TileBrush with no tile). The task clears once the cells rubbed out reach clearRate of
// the silhouette's distinct cells.
class ShadowRubber final {
public:
    // ArgumentOutOfRangeException for a pen or a line step count below 1, or a rate outside (0, 1].
    ShadowRubber(const JsonEraseShadowData& data, float clearRate, int penSize, int lerpNum);

    // Every silhouette cell gets the tile, in one call.
    void Lay(Platform::Tilemap& map, const std::shared_ptr<Platform::Tile>& tile) const;
    // One sample at the cell; true on the sample that first brings the cells rubbed out to the threshold
    // (the tiles are counted only until then).
    bool Rub(Platform::Tilemap& map, glm::ivec3 cell);
    void EndStroke() { m_brush.EndStroke(); }

    bool IsClear() const { return m_isClear; }
    int Threshold() const { return m_correctThreshold; }
    const TileCells::CellSet& CorrectPositions() const { return m_brush.CorrectPositions(); }

private:
    TileCells::TileBrush m_brush;
    int m_correctThreshold;
    bool m_isClear = false;
};

}  // namespace MyProject::EraseShadow1
