/*
 * Registers the panel as SelectShapeShapePanel, a name distinct from that of SelectShape2's own
 * ShapePanel.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapePanel.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(ShapePanel, SelectShapeShapePanel);

}  // namespace MyProject::SelectShape
