/*
 * Only registers the grid component; its own setters are inline in the header.
 */
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonGridView.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryButtonGridView, WorkCategoryButtonGridView);

}  // namespace MyProject
