/*
 * Forwards one addition to the core controller, either as a master row or as separate numbers, and
 * leaves the start number as the caller gave it. Each overload checks the core reference before
 * use and awaits the core's setup, so it finishes only when the core has.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit26/NumberAddition1Digit26Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit26 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit26Controller, NumberAddition1Digit26Controller);

Platform::Task<> NumberAddition1Digit26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto* core = m_coreController.Get();
    // An unset reference ends in an exception on the returned task, not in a call through null.
    if (!core) throw Platform::NullReferenceException();
    co_await core->SetupAsync(setupData, patternMaster, startNumber);
}

// For callers without a master row. Nothing here checks that left and right add up to the total,
// so the caller must pass numbers that agree, such as 3, 4 and 7.
Platform::Task<> NumberAddition1Digit26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber, int startNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    co_await core->SetupAsync(setupData, leftNumber, rightNumber, totalNumber, startNumber);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit26
