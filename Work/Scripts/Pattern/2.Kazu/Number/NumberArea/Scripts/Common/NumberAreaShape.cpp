/*
 * Turns a flat grid of empty and filled values into coloured squares on screen. Setup clones one
 * square per entry, splits the copies by value with Where, centres the filled ones, hides the rest
 * and paints the shape. CloneGrid, Where, Paint and Effects can also be called on their own, and
 * none of them keeps state.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"

namespace MyProject::NumberArea::NumberAreaShape {

std::vector<SetColorComponent*> CloneGrid(SetColorComponent* cellSource, int tableColumn, int count, float spacing) {
    return CloneExtensionMethods::Clone(cellSource, count, tableColumn, glm::vec2(spacing));
}

// Copies and cells are matched by index, and the loop stops at the end of the shorter list.
std::vector<SetColorComponent*> Where(const std::vector<SetColorComponent*>& copies, const std::vector<int>& cells, int value) {
    std::vector<SetColorComponent*> out;
    for (size_t i = 0; i < copies.size() && i < cells.size(); ++i)
        if (cells[i] == value) out.push_back(copies[i]);
    return out;
}

void SetScaleXY(Platform::Node* node, float scale) {
    // The node's own z scale is read back and kept.
    const glm::vec3 s = node->LocalScale();
    node->SetLocalScale({scale, scale, s.z});
}

Shape Setup(SetColorComponent* cellSource, Platform::Node* scaleTransform, float spacing, int tableColumn, const std::vector<int>& cells, float scale,
            CommonSpriteColorType colorType) {
    Shape shape;
    // Empty entries get a copy too, so index i of the copies stays index i of cells and the grid
    // positions come out right.
    shape.cells = CloneGrid(cellSource, tableColumn, static_cast<int>(cells.size()), spacing);
    shape.visibleCells = Where(shape.cells, cells, GridGenerator::FILL_INDEX);
    const std::vector<SetColorComponent*> empty = Where(shape.cells, cells, GridGenerator::EMPTY_INDEX);
    if (!shape.visibleCells.empty()) {
        std::vector<glm::vec2> points;
        for (SetColorComponent* cell : shape.visibleCells) points.emplace_back(cell->GetNode()->LocalPosition());
        // The centre is that of the bounding box, not the average of the squares. For squares at x
        // 0, 0 and 2 it is 1, so they move to -1, -1 and 1 and the shape's outer edges lie evenly
        // around the origin.
        const glm::vec2 center = Sorvel::Vector2ExtensionMethods::GetBoundingBoxCenter(points);
        for (SetColorComponent* cell : shape.visibleCells) {
            // Only x and y move; z is kept. All points were collected before this loop, so the
            // moves do not shift the centre.
            const glm::vec3 p = cell->GetNode()->LocalPosition();
            cell->GetNode()->SetLocalPosition({p.x - center.x, p.y - center.y, p.z});
        }
    }
    SetScaleXY(scaleTransform, scale);
    for (SetColorComponent* cell : empty) cell->GetNode()->SetActive(false);
    for (SetColorComponent* cell : shape.visibleCells) Paint(cell, colorType);
    return shape;
}

// Paint takes its colour from here as well, so a title mark and the squares cannot drift apart.
Platform::Color SquareColor(CommonSpriteColorType colorType) { return CommonSpriteColorTypeExtensionMethods::GetColor(colorType); }

void Paint(SetColorComponent* square, CommonSpriteColorType colorType) { SetColorComponentExtensionMethods::SetColor2(square, SquareColor(colorType)); }

CorrectNumberEffectExtensionMethods::Effects Effects(const std::vector<SetColorComponent*>& squares) {
    CorrectNumberEffectExtensionMethods::Effects out;
    // The true argument takes in inactive children, so effects that are switched off are found
    // too.
    for (SetColorComponent* square : squares) out.push_back(square->GetNode()->GetComponentInChildren<CorrectNumberEffect>(true));
    return out;
}

}  // namespace MyProject::NumberArea::NumberAreaShape
