/*
 * Draws a problem for the task id from the two configured tables, then lets the core controller
 * set up the work with that problem and a start number of 1.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany4/NumberAdditionMany4Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject::NumberAdditionMany::NumberAdditionMany4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMany4Controller, NumberAdditionMany4Controller);

namespace {
constexpr int kStartNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionMany4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // Awaited rather than returned, because problem is a local of this coroutine and must outlive
    // the core's setup.
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany4
