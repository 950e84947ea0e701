/*
 * Declares a thin adapter that puts carrying problems on the two-digit handwriting screen. It
 * keeps no problem or answer state of its own, just a reference to the core controller that runs
 * the screen and one to the picker that chooses the problem.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit10/NumberAddition2Digit10Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp10 {

// How many more make a total of ten or more, written by hand.
class NumberAdditionCarryUp10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The chosen problem lives only inside this call; no member keeps it afterwards.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // SetupAsync calls straight through this reference, so it must be assigned before setup
    // starts.
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit10::NumberAddition2Digit10Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    PLATFORM_FIELDS(NumberAdditionCarryUp10Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp10
