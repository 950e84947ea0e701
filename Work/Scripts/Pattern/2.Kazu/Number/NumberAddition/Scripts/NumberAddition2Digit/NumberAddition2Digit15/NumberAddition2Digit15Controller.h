/*
 * Declares the component through which a caller sets up layout 15 with a grid of its own choosing.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore15/NumberAdditionCore15Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit15 {

// Layout 15 for sums up to 20: the missing part written in the formula, on the caller's grid.
class NumberAddition2Digit15Controller final : public Sorvel::CacheableBehaviour {
public:
    // Both objects are borrowed by reference for the whole task, while the two grid numbers are
    // copied.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int layoutPositionCount, int spriteButtonColumn);

private:
    // The core's header is included above, so the source file can call through this reference
    // without including it again. No code in the class assigns it.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore15::NumberAdditionCore15Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit15Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit15
