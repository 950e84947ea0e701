/*
 * Declares a thin component that joins an addition row to the shared core controller, which does
 * the actual screen setup.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore10/NumberAdditionCore10Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit10 {

// Layout 10 for sums up to 10: how many more, written by hand.
class NumberAddition1Digit10Controller final : public Sorvel::CacheableBehaviour {
public:
    // Takes both records by reference and does not copy them, so they must outlive the returned
    // task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // Also named in PLATFORM_FIELDS below, so a rename has to change both.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore10::NumberAdditionCore10Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit10Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit10
