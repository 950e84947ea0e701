/*
 * Declares the adapter that reuses the two-digit keypad screen for sums of ten or more. The picker
 * decides which problem is shown and the core controller handles the screen, so the only work here
 * is passing one to the other.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp42 {

// Two groups that make ten or more; the sum typed on the keypad.
class NumberAdditionCarryUp42Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Overrides the common pattern interface, so callers can start this screen without knowing its
    // concrete type.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Must be set before SetupAsync, which uses it right after the problem has been picked.
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    // Both members are listed for field serialization; neither is assigned in the class itself.
    PLATFORM_FIELDS(NumberAdditionCarryUp42Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp42
