#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit3/NumberAddition2Digit3Controller.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty3 {

// Which of two additions makes the task's total; the other one makes one more or one less.
class NumberAdditionUpToTwenty3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit3::NumberAddition2Digit3Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table (pattern ids are totals)
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionUpToTwenty3Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty3
