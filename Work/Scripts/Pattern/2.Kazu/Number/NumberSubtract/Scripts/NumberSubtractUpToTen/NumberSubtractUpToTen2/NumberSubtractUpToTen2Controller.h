/*
 * Declares the component that joins the problem choice to the core controller: SetupAsync picks a
 * problem with m_utils, then awaits the core with it.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore2/NumberSubtractCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen2 {

// The number right smaller than left, written on a number line from 1 to 9.
class NumberSubtractUpToTen2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Completes only after the core's own setup has completed.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // SetupAsync dereferences it, so it must be set before that call.
    Platform::Ref<NumberSubtractCore::NumberSubtractCore2::NumberSubtractCore2Controller> m_coreController;
    Platform::AssetRef<NumberSubtractUpToTenUtils> m_utils;  // the family's problem picker
    // Lists the members given to the platform's field serialization; a further reference of that
    // kind belongs here too.
    PLATFORM_FIELDS(NumberSubtractUpToTen2Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen2
