#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

// One shape laid out from its hidden grid: the squares are copies of one inactive template, the empty
// ones hidden and the filled ones centred on their parent's origin.
namespace MyProject::NumberArea::NumberAreaShape {

struct Shape {
    // One copy per grid entry, row-major.
    std::vector<SetColorComponent*> cells;
    // The shape's squares in row-major order of the grid.
    std::vector<SetColorComponent*> visibleCells;
};

// Copies of cellSource as a centred grid of tableColumn columns.
std::vector<SetColorComponent*> CloneGrid(SetColorComponent* cellSource, int tableColumn, int count, float spacing);
// Lays out the shape of cells on copies of cellSource under scaleTransform (scaled by scale, x and y) in colorType.
Shape Setup(SetColorComponent* cellSource, Platform::Node* scaleTransform, float spacing, int tableColumn, const std::vector<int>& cells, float scale,
            CommonSpriteColorType colorType);
// The first number effect under each square, hidden ones included.
CorrectNumberEffectExtensionMethods::Effects Effects(const std::vector<SetColorComponent*>& squares);
// The squares of one grid value, in row-major order.
std::vector<SetColorComponent*> Where(const std::vector<SetColorComponent*>& copies, const std::vector<int>& cells, int value);
void SetScaleXY(Platform::Node* node, float scale);
// The fill of a square of the colour, and of the colour's mark in a title: the child matches the two.
Platform::Color SquareColor(CommonSpriteColorType colorType);
// Tints the square in its colour's fill.
void Paint(SetColorComponent* square, CommonSpriteColorType colorType);

}  // namespace MyProject::NumberArea::NumberAreaShape
