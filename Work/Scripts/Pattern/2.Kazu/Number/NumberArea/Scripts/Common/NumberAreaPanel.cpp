/*
 * Lets NumberAreaShape lay out the squares, then keeps what later animation needs from the filled
 * ones.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaPanel.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"

namespace MyProject::NumberArea {

PLATFORM_REGISTER_COMPONENT(Panel, NumberAreaPanel);

void Panel::Setup(int tableColumn, const std::vector<int>& cells, float scale, CommonSpriteColorType colorType) {
    const NumberAreaShape::Shape shape =
        NumberAreaShape::Setup(m_cellTransformSource.Get(), m_scaleTransform.Get(), m_cellTransformLayoutSpacing, tableColumn, cells, scale, colorType);
    // Effects adds one entry per filled square in row-major order, so a count over the list runs
    // in reading order. Hidden squares are left out of both lists.
    m_correctNumberEffects = NumberAreaShape::Effects(shape.visibleCells);
    m_visibleCellTransforms = SequenceExtensionMethods::Nodes(shape.visibleCells);
}

}  // namespace MyProject::NumberArea
