/*
 * Fills in the DoSetup step of WorkCategoryColorImageBase for a single image.
 */
#pragma once
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Tints its graphic with the category's background colour.
class ColorBackgroundImage final : public WorkCategoryColorImageBase {
protected:
    void DoSetup(const WorkCategoryColorMaster& master) override;

private:
    // Listed in PLATFORM_FIELDS below; it may be unset, in which case DoSetup does nothing.
    Platform::Ref<Platform::UI::Image> m_image;

public:
    PLATFORM_FIELDS(ColorBackgroundImage, m_image)
};

}  // namespace MyProject
