/*
 * Hands the flag, the type and the path function for this badge to SetupBadge, which WorkBadgeIcon
 * provides.
 */
#include "Base/Scripts/UI/Work/WorkNewIcon.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkNewIcon, WorkNewIcon);

void WorkNewIcon::Setup(bool isNew, WorkType workType) { SetupBadge(isNew, workType, &WorkPicturePaths::GetNewBadgePath); }

}  // namespace MyProject
