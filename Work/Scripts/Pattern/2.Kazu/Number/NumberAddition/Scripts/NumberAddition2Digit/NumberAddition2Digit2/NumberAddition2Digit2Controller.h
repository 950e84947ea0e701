#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore2/NumberAdditionCore2Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit2 {

// Layout 2: the asked number passed on as it is; it need not be the row's sum.
class NumberAddition2Digit2Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int totalNumber);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore2::NumberAdditionCore2Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit2Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit2
