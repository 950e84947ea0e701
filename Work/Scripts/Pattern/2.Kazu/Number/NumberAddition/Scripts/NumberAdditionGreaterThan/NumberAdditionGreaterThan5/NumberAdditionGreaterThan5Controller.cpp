/*
 * Adapts one task to a shared layout: the task id and the two table paths select an addition
 * problem, and the core controller is then set up with that problem and a fixed start number of 1.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/NumberAdditionGreaterThan5/NumberAdditionGreaterThan5Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionGreaterThan5Controller, NumberAdditionGreaterThan5Controller);

namespace {
constexpr int kStartNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionGreaterThan5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value in the coroutine frame, so the problem stays valid while the core setup is
    // suspended.
    const WorkNumberAddition1PatternMaster problem = PickAdapterProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan5
