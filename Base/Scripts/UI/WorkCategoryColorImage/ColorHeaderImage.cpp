/*
 * Copies two colours of a category's colour record onto a front and a back image.
 */
#include "Base/Scripts/UI/WorkCategoryColorImage/ColorHeaderImage.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ColorHeaderImage, ColorHeaderImage);

void ColorHeaderImage::DoSetup(const WorkCategoryColorMaster& master) {
    // Each image is checked on its own, so a header with just one of them is still coloured.
    if (auto* front = m_frontImage.Get()) front->SetColor(master.Color());
    if (auto* back = m_backImage.Get()) back->SetColor(master.HeaderShadowColor());
}

}  // namespace MyProject
