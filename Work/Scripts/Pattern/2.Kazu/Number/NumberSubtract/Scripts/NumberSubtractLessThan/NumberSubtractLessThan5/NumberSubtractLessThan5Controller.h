#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore2/NumberSubtractCore2Controller.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan5 {

// The number R smaller than L, written by hand on the line from 1 to 9: the screen of subtraction
// core 2, fed with a problem drawn by its left number.
class NumberSubtractLessThan5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberSubtractCore::NumberSubtractCore2::NumberSubtractCore2Controller> m_coreController;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(NumberSubtractLessThan5Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan5
