#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"

namespace MyProject {

std::vector<Platform::Color> DrawSquareColorManager::Colors() { return CommonSpriteColorTypeExtensionMethods::GetColors(ColorTypes); }

Platform::Color DrawSquareColorManager::GetColor(const WorkMixPatternSetupData& setupData) { return setupData.GetRepeatedValue(Colors()); }

}  // namespace MyProject
