#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"  // the adapter's field needs it complete
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit19/NumberAddition1Digit19Controller.h"

namespace MyProject::NumberDecompose::NumberDecompose4 {

// The total split, the second part tapped among three numbers.
class NumberDecompose4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit19::NumberAddition1Digit19Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the addition table
    PLATFORM_FIELDS(NumberDecompose4Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose4
