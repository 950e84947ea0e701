#include "Base/Scripts/UI/WorkCategoryColorImage/WorkCategoryColorImage.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryColorImage, WorkCategoryColorImage);

void WorkCategoryColorImage::DoSetup(const WorkCategoryColorMaster& master) {
    Platform::Component* graphic = m_graphic.Get();
    if (!graphic) return;
    // A reference by node alone names its first component: the colour goes to the first that takes one.
    auto* target = dynamic_cast<Platform::IColorTarget*>(graphic);
    if (!target) target = graphic->GetNode()->GetComponent<Platform::IColorTarget>();
    if (target) target->SetColor(master.Color());
}

}  // namespace MyProject
