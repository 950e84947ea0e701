/*
 * Declares the adapter behind the number-button version of how many more. It joins two references
 * at setup time: the picker yields a carrying problem, and the two-digit core controller turns it
 * into the screen and its buttons.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit9/NumberAddition2Digit9Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp9 {

// How many more make a total of ten or more, picked from number buttons.
class NumberAdditionCarryUp9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Nothing is returned but the task itself; its completion tells the caller the core's setup is
    // done.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Typed as the concrete two-digit controller because its SetupAsync also takes a problem,
    // unlike the override above.
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit9::NumberAddition2Digit9Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    PLATFORM_FIELDS(NumberAdditionCarryUp9Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp9
