/*
 * Looks up a split by task id with PickSplit1 and passes it on to the core controller, which sets
 * up the screen.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose2/NumberDecompose2Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose2 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose2Controller, NumberDecompose2Controller);

Platform::Task<> NumberDecompose2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit1(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // Setup counts as finished when the core's does; m_coreController is dereferenced directly and
    // must be set.
    co_await m_coreController->SetupAsync(setupData, split);
}

}  // namespace MyProject::NumberDecompose::NumberDecompose2
