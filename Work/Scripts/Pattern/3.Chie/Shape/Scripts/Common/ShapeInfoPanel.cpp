/*
 * Fills a panel with one shape's colour, plain picture and name. A repeated call replaces all
 * three, and shapes is read during the call without being stored here.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapeInfoPanel.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(ShapeInfoPanel, SelectShapeShapeInfoPanel);

void ShapeInfoPanel::Setup(const ChieShapeMaster& shapeMaster, const ShapeSpriteSetting& shapes) {
    m_baseSpriteRenderer->SetColor(shapeMaster.Color());
    m_shapeSpriteRenderer->SetSprite(shapes.GetSprite(shapeMaster));
    m_colorNameText->SetText(shapeMaster.Name());
}

}  // namespace MyProject::SelectShape
