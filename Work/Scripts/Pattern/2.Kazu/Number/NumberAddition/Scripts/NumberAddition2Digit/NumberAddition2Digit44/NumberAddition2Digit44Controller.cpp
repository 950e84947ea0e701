/*
 * Passes a setup call unchanged to the core controller that runs the screen, after checking that
 * this controller is linked.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit44/NumberAddition2Digit44Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit44 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit44Controller, NumberAddition2Digit44Controller);

// Adds no checks of its own on the start number or the drag hint. Awaiting the core means that
// this task completes only when the core's setup has, and an exception thrown there reaches the
// caller.
Platform::Task<> NumberAddition2Digit44Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber, bool isDragTutorial) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    co_await core->SetupAsync(setupData, patternMaster, startNumber, isDragTutorial);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit44
