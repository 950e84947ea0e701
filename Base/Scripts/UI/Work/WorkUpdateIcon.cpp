/*
 * Hands the flag, the type and the path function for the update badge to SetupBadge, which
 * WorkBadgeIcon provides.
 */
#include "Base/Scripts/UI/Work/WorkUpdateIcon.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkUpdateIcon, WorkUpdateIcon);

void WorkUpdateIcon::Setup(bool isUpdate, WorkType workType) { SetupBadge(isUpdate, workType, &WorkPicturePaths::GetUpdateBadgePath); }

}  // namespace MyProject
