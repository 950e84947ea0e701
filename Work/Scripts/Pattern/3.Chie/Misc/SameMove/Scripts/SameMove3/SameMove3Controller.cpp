/*
 * Registers the find-the-pair work; its setup and start are inherited from TapController.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/SameMove3/SameMove3Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SameMove::SameMove3 {

PLATFORM_REGISTER_COMPONENT(SameMove3Controller, SameMove3Controller);

}  // namespace MyProject::SameMove::SameMove3
