#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore3/NumberSubtractCore3Controller.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew5 {

// How much smaller, written by hand on the line from 1 to 9: the same screen as subtraction core 3,
// which it feeds with a problem drawn by the larger number.
class NumberSubtractFew5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberSubtractCore::NumberSubtractCore3::NumberSubtractCore3Controller> m_coreController;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    PLATFORM_FIELDS(NumberSubtractFew5Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew5
