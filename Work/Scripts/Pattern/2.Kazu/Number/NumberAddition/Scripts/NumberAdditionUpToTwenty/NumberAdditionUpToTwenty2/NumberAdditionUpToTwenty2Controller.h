#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit2/NumberAddition2Digit2Controller.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty2 {

// Yes or no: do the two numbers make the task's total? Otherwise they make one more or one less.
class NumberAdditionUpToTwenty2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit2::NumberAddition2Digit2Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table (pattern ids are totals)
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionUpToTwenty2Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty2
