#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit2/NumberAddition1Digit2Controller.h"

namespace MyProject {
class WorkNumberAddition1Master;
}

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd2 {

// Yes or no: do the two groups make the task's total? Half of the time the groups shown make one more or one less.
class NumberAdditionAnd2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit2::NumberAddition1Digit2Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionAnd2Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd2
