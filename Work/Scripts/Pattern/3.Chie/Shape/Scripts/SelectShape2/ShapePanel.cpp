/*
 * Registers this namespace's ShapePanel as SelectShape2ShapePanel, apart from the common panel's
 * name.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape2/ShapePanel.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectShape2 {

PLATFORM_REGISTER_COMPONENT(ShapePanel, SelectShape2ShapePanel);

}  // namespace MyProject::SelectShape2
