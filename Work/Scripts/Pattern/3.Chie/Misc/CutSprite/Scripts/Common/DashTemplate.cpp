/*
 * Registers the empty marker component DashTemplate with the platform, under a name scoped to
 * CutSprite.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/DashTemplate.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CutSprite {

PLATFORM_REGISTER_COMPONENT_SCOPED(DashTemplate, CutSpriteDashTemplate, "CutSprite::DashTemplate");

}  // namespace MyProject::CutSprite
