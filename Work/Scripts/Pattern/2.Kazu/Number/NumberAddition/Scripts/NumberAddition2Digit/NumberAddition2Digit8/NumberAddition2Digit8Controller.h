/*
 * Declares a thin component around one core controller, set up with a problem the caller has
 * already picked and a button flag. It declares no tables and no state besides the core reference.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore8/NumberAdditionCore8Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit8 {

// Layout 8: the right number and one neighbour below the total ({1, 2} for a total of 2).
class NumberAddition2Digit8Controller final : public Sorvel::CacheableBehaviour {
public:
    // isSmallButton has no default, so each caller has to decide it together with the problem.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, bool isSmallButton);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore8::NumberAdditionCore8Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit8Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit8
