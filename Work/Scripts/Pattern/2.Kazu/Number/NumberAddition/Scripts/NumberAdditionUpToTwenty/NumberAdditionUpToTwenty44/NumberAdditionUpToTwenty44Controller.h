#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit44/NumberAddition2Digit44Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty44 {

// On a number line from eleven, the arrow dragged to the sum, with the drag tutorial.
class NumberAdditionUpToTwenty44Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit44::NumberAddition2Digit44Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    PLATFORM_FIELDS(NumberAdditionUpToTwenty44Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty44
