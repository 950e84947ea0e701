/*
 * Forwards a row and the caller's grid settings to the layout 15 core, adding the row's total and
 * the fast effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit15/NumberAddition2Digit15Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit15 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit15Controller, NumberAddition2Digit15Controller);

Platform::Task<> NumberAddition2Digit15Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int layoutPositionCount, int spriteButtonColumn) {
    // The argument order changes on the way: the total and the speed go between the position count
    // and the column count. Both counts are plain ints, so swapping them would still compile.
    co_await m_coreController->SetupAsync(setupData, patternMaster, layoutPositionCount, patternMaster.TotalNumber(), NumberEffectSpeedType::FAST, spriteButtonColumn);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit15
