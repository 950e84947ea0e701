/*
 * Declares a wrapper that gives its core two addition rows, one correct and one incorrect, and
 * adds no data of its own to them.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberAdditionCore3Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit3 {

// Layout 3: the correct and the wrong addition passed on as they are.
class NumberAddition1Digit3Controller final : public Sorvel::CacheableBehaviour {
public:
    // Both rows are held by reference while the setup runs, so the caller keeps them alive until
    // the returned task completes.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& correctPatternMaster,
                                const WorkNumberAddition1PatternMaster& incorrectPatternMaster);

private:
    // Must be set before SetupAsync is called, which goes straight through it.
    Platform::Ref<NumberAdditionCore::NumberAdditionCore3::NumberAdditionCore3Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit3Controller, m_coreController)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit3
