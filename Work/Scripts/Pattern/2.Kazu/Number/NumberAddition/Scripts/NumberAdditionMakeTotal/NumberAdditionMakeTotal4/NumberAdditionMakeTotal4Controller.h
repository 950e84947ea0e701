#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit14/NumberAddition1Digit14Controller.h"

namespace MyProject {
class WorkNumberAddition2Master;
}

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal4 {

// Number cards dragged into the slots so that they make the task's total.
class NumberAdditionMakeTotal4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit14::NumberAddition1Digit14Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionMakeTotal4Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal4
