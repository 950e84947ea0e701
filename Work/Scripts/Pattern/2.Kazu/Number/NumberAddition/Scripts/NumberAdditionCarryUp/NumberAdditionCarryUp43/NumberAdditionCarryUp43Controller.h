#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp43 {

// The number that is the right number more than the left one, from the left number on a number line; typed on
// the keypad.
class NumberAdditionCarryUp43Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit43::NumberAddition2Digit43Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    PLATFORM_FIELDS(NumberAdditionCarryUp43Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp43
