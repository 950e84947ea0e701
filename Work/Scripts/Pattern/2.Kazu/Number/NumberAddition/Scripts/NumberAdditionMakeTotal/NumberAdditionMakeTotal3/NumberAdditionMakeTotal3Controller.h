#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore13/NumberAdditionCore13Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit13/NumberAddition1Digit13Controller.h"

namespace MyProject {
class WorkNumberAddition2Master;
}

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal3 {

// The missing part of the task's total, picked from number buttons.
class NumberAdditionMakeTotal3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit13::NumberAddition1Digit13Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionMakeTotal3Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal3
