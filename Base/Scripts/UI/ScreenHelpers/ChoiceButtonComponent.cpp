/*
 * Registers ChoiceButtonComponent, which has no behaviour of its own.
 */
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ChoiceButtonComponent, ChoiceButtonComponent);

}  // namespace MyProject
