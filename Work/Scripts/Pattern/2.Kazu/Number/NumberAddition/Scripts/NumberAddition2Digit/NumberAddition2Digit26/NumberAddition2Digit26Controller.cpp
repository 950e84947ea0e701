/*
 * Hands a row and the caller's start number to the layout 26 core, without making choice numbers
 * or setting an effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit26/NumberAddition2Digit26Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit26 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit26Controller, NumberAddition2Digit26Controller);

// The start number is independent of the row here; it is neither compared with the left number nor
// limited.
Platform::Task<> NumberAddition2Digit26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // With the row 8 + 5 and startNumber 6, the core gets the 6 unchanged beside the row.
    co_await core->SetupAsync(setupData, patternMaster, startNumber);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit26
