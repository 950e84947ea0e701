/*
 * Registers the component that carries a background template's clear colour.
 */
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkBackgroundComponent, WorkBackgroundComponent);

}  // namespace MyProject
