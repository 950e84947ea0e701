#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit40/NumberAddition2Digit40Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty40 {

// The total split into a given number and a missing one, written by hand.
class NumberAdditionUpToTwenty40Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit40::NumberAddition2Digit40Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    PLATFORM_FIELDS(NumberAdditionUpToTwenty40Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty40
