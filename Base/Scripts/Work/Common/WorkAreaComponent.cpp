#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

// Scene files place it on the work-area node.
PLATFORM_REGISTER_COMPONENT(WorkAreaComponent, WorkAreaComponent);

}  // namespace MyProject
