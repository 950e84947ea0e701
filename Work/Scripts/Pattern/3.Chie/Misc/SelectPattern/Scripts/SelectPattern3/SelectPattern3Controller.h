#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern3CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

namespace MyProject::SelectPattern3 {

// Pictures of one thing in several patterns; the child drags the one card identical to the sample onto the place.
class SelectPattern3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectPattern::Needs Needs();

    Platform::Ref<SelectPattern3Core::SelectPattern3CoreController> m_coreController;
    PLATFORM_FIELDS(SelectPattern3Controller, m_coreController)
};

}  // namespace MyProject::SelectPattern3
