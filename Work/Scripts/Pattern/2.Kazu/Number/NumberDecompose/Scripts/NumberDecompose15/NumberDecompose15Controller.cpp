/*
 * Picks the task's split with PickSplit2 from the two configured tables and leaves the exercise
 * itself to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose15/NumberDecompose15Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose15 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose15Controller, NumberDecompose15Controller);

Platform::Task<> NumberDecompose15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit2(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // The core controller must be set. Awaiting it keeps the local split alive until its setup has
    // finished.
    co_await m_coreController->SetupAsync(setupData, split);
}

}  // namespace MyProject::NumberDecompose::NumberDecompose15
