#pragma once
#include <array>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"

// Colour pairs, shape pairs, cells and the shape-field grid of the shape-and-colour tables.
namespace MyProject::NumberTable::NumberTableUtils1 {

using ColorPair = std::array<CommonSpriteColorType, 2>;
using ShapePair = std::array<ShapeType, 2>;
// One cell of the table: the shape of its row in the colour of its column.
using CellData = std::pair<ShapeType, CommonSpriteColorType>;

const std::array<ShapeType, 5>& ALL_SHAPE_TYPES();
// The first colour of a pair heads the left column.
const std::array<ColorPair, 19>& ALL_COLOR_TYPES_ARRAY();

// A pair of ALL_COLOR_TYPES_ARRAY not handed out yet this run; the shared constant itself.
const ColorPair& GetColorTypes();
// Two different shapes, neither handed out recently this run.
ShapePair GetShapeTypes();
// Cell i: shape i / 2 in colour i % 2.
std::array<CellData, 4> GetAllDatas(const ColorPair& colorTypes, const ShapePair& shapeTypes);
// The grid (columns, rows) of value shapes before the coin flip that may swap it.
std::pair<int, int> GetBaseShapeLayoutSize(int value);
// The base grid, its two sides swapped half of the time.
std::pair<int, int> GetShapeLayoutSize(int value);

}  // namespace MyProject::NumberTable::NumberTableUtils1
