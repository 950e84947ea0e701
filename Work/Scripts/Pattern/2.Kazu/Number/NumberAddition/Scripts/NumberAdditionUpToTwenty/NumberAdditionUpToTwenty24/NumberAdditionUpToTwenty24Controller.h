/*
 * Declares a thin component that owns no question logic: it holds a reference to a problem picker
 * and one to a two-digit addition controller, and its setup passes a problem from the first to the
 * second.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit24/NumberAddition2Digit24Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty24 {

// The shown addition solved; the sum picked from number buttons.
class NumberAdditionUpToTwenty24Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Fails with an exception when the picker is missing or finds no problem.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Does the actual work setup; it is used without a null check, so the template must fill it.
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit24::NumberAddition2Digit24Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    // Setup assigns neither reference, so both are listed here to be filled by serialization.
    PLATFORM_FIELDS(NumberAdditionUpToTwenty24Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty24
