#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit5/NumberAddition1Digit5Controller.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd5 {

// Two groups put together, the total written by hand: the task's total, not repeated in the work while others are left, on layout 5.
class NumberAdditionAnd5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit5::NumberAddition1Digit5Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionAnd5Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd5
