/*
 * Hands an addition row and the caller's start number to the core controller and completes when
 * the core's setup does.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit33/NumberAddition1Digit33Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore33/NumberAdditionCore33Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit33 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit33Controller, NumberAddition1Digit33Controller);

Platform::Task<> NumberAddition1Digit33Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto* core = m_coreController.Get();
    // Checked before the call, so a missing reference shows up as an exception when the task is
    // awaited.
    if (!core) throw Platform::NullReferenceException();
    // The start number is passed on unchecked; whether it suits the row is left to the caller and
    // the core.
    co_await core->SetupAsync(setupData, patternMaster, startNumber);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit33
