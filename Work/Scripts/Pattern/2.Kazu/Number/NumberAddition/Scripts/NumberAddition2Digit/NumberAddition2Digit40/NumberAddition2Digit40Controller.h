/*
 * Declares the layout 40 component, whose two setups differ only in how the problem is given.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit40 {

// Layout 40 for sums up to 20: the total split into the left number and a written part.
class NumberAddition2Digit40Controller final : public Sorvel::CacheableBehaviour {
public:
    // The row is borrowed until the task has finished.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);
    // The numbers are copied, so only setupData has to outlive the task. The order is left, right,
    // total, and a mix-up would still compile.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber);

private:
    // Both setups go through this one reference, so it must be set before either is called.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore40::NumberAdditionCore40Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit40Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit40
