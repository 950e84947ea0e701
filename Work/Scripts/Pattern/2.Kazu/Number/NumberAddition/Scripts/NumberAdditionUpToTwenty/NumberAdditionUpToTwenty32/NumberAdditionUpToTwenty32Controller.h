/*
 * Adapts the two-digit version of this work to sums up to twenty. The class holds no problem data
 * of its own: its setup asks the shared picker for a row and passes it to the wrapped controller.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit32/NumberAddition2Digit32Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty32 {

// How many more of one picture than of another; picked from number buttons.
class NumberAdditionUpToTwenty32Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Finishes only when the wrapped controller's own setup has finished.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Must be set before SetupAsync runs, which calls through it without a check.
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit32::NumberAddition2Digit32Controller> m_coreController;
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> m_utils;  // the family's problem picker
    // The macro takes the members by identifier, so renaming one means changing it here too.
    PLATFORM_FIELDS(NumberAdditionUpToTwenty32Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty32
