/*
 * Registers the category button and its column as components, under names that begin with
 * SealCustom.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/FilterButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(FilterButton, SealCustomFilterButton);
PLATFORM_REGISTER_COMPONENT(FilterButtonArray, SealCustomFilterButtonArray);

}  // namespace MyProject::SealCustom
