#pragma once
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A header in the category's colours: the front in the main colour over a back in the shadow colour.
class ColorHeaderImage final : public WorkCategoryColorImageBase {
protected:
    void DoSetup(const WorkCategoryColorMaster& master) override;

private:
    Platform::Ref<Platform::UI::Image> m_frontImage;
    Platform::Ref<Platform::UI::Image> m_backImage;

public:
    PLATFORM_FIELDS(ColorHeaderImage, m_frontImage, m_backImage)
};

}  // namespace MyProject
