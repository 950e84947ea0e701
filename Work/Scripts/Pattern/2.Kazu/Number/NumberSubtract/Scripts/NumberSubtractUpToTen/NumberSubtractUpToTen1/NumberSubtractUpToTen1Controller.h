#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit40/NumberAddition1Digit40Controller.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen1 {

// The minuend split into the number taken and the missing part, which the child writes; the problem is
// drawn through the row's picker (NumberSubtractRowPicker).
class NumberSubtractUpToTen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit40::NumberAddition1Digit40Controller> m_coreController;
    PLATFORM_FIELDS(NumberSubtractUpToTen1Controller, m_coreController)
};

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen1
