/*
 * Declares an adapter component that offers the pattern interface on top of an existing 1-digit
 * layout controller. It keeps no state for the running task: its members are a reference to that
 * controller and the paths of the two tables.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit9/NumberAddition1Digit9Controller.h"

namespace MyProject {
class WorkNumberLack1Master;
}

namespace MyProject::NumberAdditionLack::NumberAdditionLack4 {

// How many more make the total: number buttons.
class NumberAdditionLack4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit9::NumberAddition1Digit9Controller> m_coreController;
    // Paths are stored rather than loaded tables, so the component itself owns no rows.
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    // Names the class and its three fields for the field system; a new field that should take part
    // has to be added here as well.
    PLATFORM_FIELDS(NumberAdditionLack4Controller, m_coreController, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberAdditionLack::NumberAdditionLack4
