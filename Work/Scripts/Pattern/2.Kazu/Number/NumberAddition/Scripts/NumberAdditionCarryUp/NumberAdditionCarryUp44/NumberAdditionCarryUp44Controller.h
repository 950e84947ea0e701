#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit44/NumberAddition2Digit44Controller.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp44 {

// On the number line from the left number, an arrow dragged to the sum; only the smaller totals, whose right number fits the line.
class NumberAdditionCarryUp44Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition2Digit::NumberAddition2Digit44::NumberAddition2Digit44Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table (pattern ids are totals)
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionCarryUp44Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp44
