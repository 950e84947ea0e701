#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern2CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject::SelectPatternRabbit1 {

// A sample from a group of wanted pictures among look-alikes and others of the group; the child taps the one equal to it on the pattern tap board.
class SelectWantedSprite2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    Platform::Ref<SelectPattern2Core::SelectPattern2CoreController> m_coreController;
    PLATFORM_FIELDS(SelectWantedSprite2Controller, m_coreController)
};

}  // namespace MyProject::SelectPatternRabbit1
