#pragma once
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/ShowEasySettingDialogBase.h"

namespace MyProject::PlayerDetail {

// The easy settings of theme works: levels and the theme work types SOUGOU, MOJI, KAZU and CHIE.
class ThemeWorkShowEasySettingDialog final : public ShowEasySettingDialogBase<ThemeWorkType> {};

}  // namespace MyProject::PlayerDetail
