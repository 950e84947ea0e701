/*
 * Declares a thin component that keeps a reference to one core controller and passes its setup on
 * to it. It holds no table and no state of its own, so the problem has to be picked by the caller.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore6/NumberAdditionCore6Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit6 {

// Layout 6: no choices; the count is set on the screen.
class NumberAddition2Digit6Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // Listed in PLATFORM_FIELDS rather than assigned in code; it has to be set before SetupAsync
    // runs, which goes straight through it.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore6::NumberAdditionCore6Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit6Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit6
