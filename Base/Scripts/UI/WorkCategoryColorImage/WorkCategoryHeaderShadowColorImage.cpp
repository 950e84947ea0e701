/*
 * Copies the header shadow colour of a category's colour record onto one graphic, and does nothing
 * when the reference is empty.
 */
#include "Base/Scripts/UI/WorkCategoryColorImage/WorkCategoryHeaderShadowColorImage.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryHeaderShadowColorImage, WorkCategoryHeaderShadowColorImage);

void WorkCategoryHeaderShadowColorImage::DoSetup(const WorkCategoryColorMaster& master) {
    if (auto* g = m_graphic.Get()) g->SetColor(master.HeaderShadowColor());
}

}  // namespace MyProject
