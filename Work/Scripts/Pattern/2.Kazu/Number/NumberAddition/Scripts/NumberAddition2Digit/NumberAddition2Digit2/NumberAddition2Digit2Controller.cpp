/*
 * Forwards a row and a separately given number to the layout 2 core at the fast effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit2/NumberAddition2Digit2Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit2 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit2Controller, NumberAddition2Digit2Controller);

Platform::Task<> NumberAddition2Digit2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           int totalNumber) {
    // The row is passed on without reading it, so a caller may ask for 12 with the row 8 + 5 and
    // no check here objects.
    co_await m_coreController->SetupAsync(setupData, patternMaster, totalNumber, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit2
