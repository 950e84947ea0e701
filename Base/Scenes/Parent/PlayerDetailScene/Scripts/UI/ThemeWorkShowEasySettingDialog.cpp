/*
 * Registers the theme work dialog as a component; its behaviour comes from the base template.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/ThemeWorkShowEasySettingDialog.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(ThemeWorkShowEasySettingDialog, ThemeWorkShowEasySettingDialog);

}  // namespace MyProject::PlayerDetail
