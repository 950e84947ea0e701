#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore9/NumberAdditionCore9Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit9/NumberAddition2Digit9Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty9 {

// How many more make the total from a number above ten; picked from number buttons.
class NumberAdditionUpToTwenty9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit9::NumberAddition2Digit9Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    PLATFORM_FIELDS(NumberAdditionUpToTwenty9Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty9
