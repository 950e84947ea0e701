#pragma once
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Graphic.h"

namespace MyProject {

// Tints its graphic (a UI graphic or a sprite renderer) with the category's main colour.
class WorkCategoryColorImage final : public WorkCategoryColorImageBase {
protected:
    void DoSetup(const WorkCategoryColorMaster& master) override;

private:
    Platform::Ref<Platform::Component> m_graphic;

public:
    PLATFORM_FIELDS(WorkCategoryColorImage, m_graphic)
};

}  // namespace MyProject
