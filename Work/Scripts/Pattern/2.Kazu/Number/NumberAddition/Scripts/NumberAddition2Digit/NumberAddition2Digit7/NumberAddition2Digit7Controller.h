#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore7/NumberAdditionCore7Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit7 {

// Layout 7: cards of the right number and one neighbour below the total ({1, 2} for a total of 2).
class NumberAddition2Digit7Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore7::NumberAdditionCore7Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit7Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit7
