/*
 * Sets up the layout 33 core with a row and, as a separate argument, that row's left number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit33/NumberAddition2Digit33Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore33/NumberAdditionCore33Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit33 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit33Controller, NumberAddition2Digit33Controller);

Platform::Task<> NumberAddition2Digit33Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The left number is sent by itself although the row holds it too: 8 + 5 passes 8.
    // NumberAddition2Digit26Controller instead lets its caller pick the number in this place.
    co_await core->SetupAsync(setupData, patternMaster, patternMaster.LeftNumber());
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit33
