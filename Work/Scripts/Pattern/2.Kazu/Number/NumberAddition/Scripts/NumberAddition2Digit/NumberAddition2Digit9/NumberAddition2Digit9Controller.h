/*
 * Declares a thin component whose one setup call takes an already picked problem and whose one
 * field is the core controller. Picking the problem from the tables is left to the caller.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore9/NumberAdditionCore9Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit9 {

// Layout 9: the right number and its neighbours below the total (1, 2 and 3 for totals 2 and 3).
class NumberAddition2Digit9Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // Listed in PLATFORM_FIELDS, so it is wired up with the serialized data and has to be in place
    // before setup starts.
    Platform::Ref<NumberAddition2Digit::NumberAdditionCore9::NumberAdditionCore9Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit9Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit9
