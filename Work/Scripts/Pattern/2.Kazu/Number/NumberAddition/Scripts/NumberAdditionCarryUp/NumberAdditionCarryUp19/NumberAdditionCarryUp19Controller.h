#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit19/NumberAddition2Digit19Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp19 {

// A total of ten or more split in two; the right part picked from the layout's own buttons.
class NumberAdditionCarryUp19Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit19::NumberAddition2Digit19Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    PLATFORM_FIELDS(NumberAdditionCarryUp19Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp19
