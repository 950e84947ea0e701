#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit14/NumberAddition2Digit14Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp14 {

// Number cards dragged into the slots so that they make a total of ten or more.
class NumberAdditionCarryUp14Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit14::NumberAddition2Digit14Controller> m_coreController;
    Platform::AssetRef<NumberAdditionCarryUpUtils> m_utils;  // the carrying problem picker
    PLATFORM_FIELDS(NumberAdditionCarryUp14Controller, m_coreController, m_utils)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp14
