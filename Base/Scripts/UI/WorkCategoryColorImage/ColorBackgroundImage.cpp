/*
 * Copies the background colour of a category's colour record onto one image, and leaves everything
 * alone when no image is set.
 */
#include "Base/Scripts/UI/WorkCategoryColorImage/ColorBackgroundImage.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ColorBackgroundImage, ColorBackgroundImage);

void ColorBackgroundImage::DoSetup(const WorkCategoryColorMaster& master) {
    if (auto* i = m_image.Get()) i->SetColor(master.BackgroundColor());
}

}  // namespace MyProject
