#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit15/NumberAddition1Digit15Controller.h"

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal5 {

// The part that makes the total with the left number, written by hand, on layout 15.
class NumberAdditionMakeTotal5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit15::NumberAddition1Digit15Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    PLATFORM_FIELDS(NumberAdditionMakeTotal5Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal5
