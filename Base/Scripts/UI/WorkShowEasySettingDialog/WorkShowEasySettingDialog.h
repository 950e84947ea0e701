#pragma once
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/ShowEasySettingDialogBase.h"

namespace MyProject {

// The easy settings of selection works: levels and the work types MOJI, KAZU and CHIE.
class WorkShowEasySettingDialog final : public ShowEasySettingDialogBase<WorkType> {};

}  // namespace MyProject
