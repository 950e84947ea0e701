/*
 * Declares a thin component with no state of its own beyond two references: one serves to pick the
 * problem, the other receives it and does the screen's setup.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore5/NumberSubtractCore5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen5 {

// The formula over a column of pictures: the result is written by hand.
class NumberSubtractUpToTen5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The core is awaited, so the task ends no earlier than the core's setup.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Must be set before SetupAsync runs, which calls through it.
    Platform::Ref<NumberSubtractCore::NumberSubtractCore5::NumberSubtractCore5Controller> m_coreController;
    Platform::AssetRef<NumberSubtractUpToTenUtils> m_utils;  // the family's problem picker
    // Both references are named here for the platform's field serialization; the members and this
    // list have to be kept in step.
    PLATFORM_FIELDS(NumberSubtractUpToTen5Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen5
