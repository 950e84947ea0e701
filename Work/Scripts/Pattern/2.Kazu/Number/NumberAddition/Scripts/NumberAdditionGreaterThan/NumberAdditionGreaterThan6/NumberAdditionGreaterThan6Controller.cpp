/*
 * Thin adapter that turns a task id into an addition problem through the two table paths and
 * leaves the rest of the setup to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/NumberAdditionGreaterThan6/NumberAdditionGreaterThan6Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan6 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionGreaterThan6Controller, NumberAdditionGreaterThan6Controller);

Platform::Task<> NumberAdditionGreaterThan6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickAdapterProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // Awaited rather than started and left, so this setup does not finish before the core
    // controller's does; the local problem lives in the frame until then.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan6
