#include "Base/Scripts/UI/WorkCategoryColorImage/WorkCategoryColorImage.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryColorImage, WorkCategoryColorImage);

void WorkCategoryColorImage::DoSetup(const WorkCategoryColorMaster& master) {
    if (auto* g = dynamic_cast<Platform::IColorTarget*>(m_graphic.Get())) g->SetColor(master.Color());
}

}  // namespace MyProject
