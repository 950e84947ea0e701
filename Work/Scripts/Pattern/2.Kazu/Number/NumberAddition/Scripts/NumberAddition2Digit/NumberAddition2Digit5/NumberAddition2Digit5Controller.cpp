/*
 * Relays an already picked problem, with the setup data, to the core controller and finishes when
 * that setup does; no number is drawn or changed on the way.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit5/NumberAddition2Digit5Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit5 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit5Controller, NumberAddition2Digit5Controller);

Platform::Task<> NumberAddition2Digit5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Both arguments are references, which a coroutine does not copy, so the caller keeps them
    // alive until this task ends.
    co_await m_coreController->SetupAsync(setupData, patternMaster);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit5
