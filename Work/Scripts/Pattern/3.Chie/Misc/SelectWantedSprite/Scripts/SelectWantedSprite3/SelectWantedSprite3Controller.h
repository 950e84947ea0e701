#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern3CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject::SelectWantedSprite3 {

// A sample from a group of wanted pictures and cards of the group, look-alikes among them; the child drags the equal card onto the place.
class SelectWantedSprite3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    Platform::Ref<SelectPattern3Core::SelectPattern3CoreController> m_coreController;
    PLATFORM_FIELDS(SelectWantedSprite3Controller, m_coreController)
};

}  // namespace MyProject::SelectWantedSprite3
