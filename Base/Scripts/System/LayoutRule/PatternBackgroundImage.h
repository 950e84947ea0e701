#pragma once
#include <vector>
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Graphic.h"

namespace MyProject {

// A patterned background whose graphics all take the work category's colour.
class PatternBackgroundImage final : public WorkCategoryColorImageBase {
public:
    const std::vector<Platform::Ref<Platform::Graphic>>& Images() const { return m_images; }
    void SetImages(std::vector<Platform::Ref<Platform::Graphic>> images) { m_images = std::move(images); }

protected:
    // NullReferenceException at a missing graphic, after the ones before it were coloured.
    void DoSetup(const WorkCategoryColorMaster& master) override;

private:
    std::vector<Platform::Ref<Platform::Graphic>> m_images;
    PLATFORM_FIELDS(PatternBackgroundImage, m_images)
};

}  // namespace MyProject
