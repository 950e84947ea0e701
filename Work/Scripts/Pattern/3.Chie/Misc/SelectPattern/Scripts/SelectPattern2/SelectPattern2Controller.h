#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern2CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

namespace MyProject::SelectPattern2 {

// Pictures of one thing in several patterns; the child taps every picture identical to the sample on the tap board.
class SelectPattern2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // places: the pictures the tap board lays out (0: no bound).
    static SelectPattern::Needs Needs(int places = 0);

    Platform::Ref<SelectPattern2Core::SelectPattern2CoreController> m_coreController;
    PLATFORM_FIELDS(SelectPattern2Controller, m_coreController)
};

}  // namespace MyProject::SelectPattern2
