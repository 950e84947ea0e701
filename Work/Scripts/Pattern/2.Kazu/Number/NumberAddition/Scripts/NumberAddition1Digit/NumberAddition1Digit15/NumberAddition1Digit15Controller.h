#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore15/NumberAdditionCore15Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit15 {

// Layout 15 for sums up to 10: the missing part written in the formula, on a grid of the total in two columns.
class NumberAddition1Digit15Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore15::NumberAdditionCore15Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit15Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit15
