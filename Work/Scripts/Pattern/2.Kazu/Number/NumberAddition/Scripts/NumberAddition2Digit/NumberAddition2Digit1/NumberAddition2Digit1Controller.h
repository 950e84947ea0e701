/*
 * Declares a wrapper that receives only the row; the choices and the effect speed are settled in
 * the implementation.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore1/NumberAdditionCore1Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit1 {

// Layout 1 for sums up to 20: the total and two neighbours as choices.
class NumberAddition2Digit1Controller final : public Sorvel::CacheableBehaviour {
public:
    // Callers cannot pass choices of their own; these follow from the row's total.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // The core includes the whole screen logic, so this reference must be set before SetupAsync
    // runs.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore1::NumberAdditionCore1Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit1Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit1
