#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit1/NumberAddition1Digit1Controller.h"

namespace MyProject {
class WorkNumberAddition1Master;
}

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd1 {

// Two groups put together: the task's total, not repeated in the work while others are left, on layout 1.
class NumberAdditionAnd1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit1::NumberAddition1Digit1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionAnd1Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd1
