/*
 * Forwards an addition row to the core unchanged.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit5/NumberAddition1Digit5Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit5 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit5Controller, NumberAddition1Digit5Controller);

Platform::Task<> NumberAddition1Digit5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Awaited, not just started: the caller's references must stay valid while the core reads
    // them, and errors from the core reach the caller this way.
    co_await m_coreController->SetupAsync(setupData, patternMaster);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit5
