/*
 * Obtains two problem rows for the task, one right and one wrong, and hands both to the core
 * controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero3/NumberAdditionZero3Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero3Controller, NumberAdditionZero3Controller);

Platform::Task<> NumberAdditionZero3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The names bind by position, so the first element is the correct row; swapping the names
    // would give the core the two rows in opposite roles.
    const auto [correct, incorrect] = PickPair(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, correct, incorrect);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero3
