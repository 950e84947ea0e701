/*
 * Paints one work category's colour onto each graphic in a list, in order, and stops at the first
 * missing one.
 */
#include "Base/Scripts/System/LayoutRule/PatternBackgroundImage.h"

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PatternBackgroundImage, PatternBackgroundImage);

void PatternBackgroundImage::DoSetup(const WorkCategoryColorMaster& master) {
    const Platform::Color color = master.Color();
    for (const auto& image : m_images) {
        auto* graphic = image.Get();
        // With the second of three missing, the third keeps its old colour.
        if (!graphic) throw Platform::NullReferenceException("PatternBackgroundImage has a missing image.");
        graphic->SetColor(color);
    }
}

}  // namespace MyProject
