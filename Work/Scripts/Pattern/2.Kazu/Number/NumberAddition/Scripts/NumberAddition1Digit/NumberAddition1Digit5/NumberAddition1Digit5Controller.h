/*
 * Declares a wrapper that takes an addition row and leaves the whole screen to its core
 * controller.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore5/NumberAdditionCore5Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit5 {

// Layout 5 for sums up to 10: the total written by hand.
class NumberAddition1Digit5Controller final : public Sorvel::CacheableBehaviour {
public:
    // The task ends when the core's setup ends, not when the child has answered.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // Has to be assigned before setup, as the call goes directly through it.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore5::NumberAdditionCore5Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit5Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit5
