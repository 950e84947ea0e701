/*
 * Declares the component that offers a two-digit number line work as a pattern for sums up to
 * twenty. It ties together a reference to the two-digit controller and the picker asset shared by
 * the family.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty43 {

// On a number line from ten, the sum typed on the number keypad.
class NumberAdditionUpToTwenty43Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The data comes by reference and the result is a task, so keep the data alive until that task
    // completes.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit43::NumberAddition2Digit43Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    // Both members are named by identifier, so a rename above must be repeated here.
    PLATFORM_FIELDS(NumberAdditionUpToTwenty43Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty43
