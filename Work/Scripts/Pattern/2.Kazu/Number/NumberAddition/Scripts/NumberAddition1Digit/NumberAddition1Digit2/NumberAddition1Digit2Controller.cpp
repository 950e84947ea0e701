/*
 * Forwards an addition row and a total chosen by the caller to the core controller at the default
 * speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit2/NumberAddition1Digit2Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit2 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit2Controller, NumberAddition1Digit2Controller);

Platform::Task<> NumberAddition1Digit2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           int totalNumber) {
    // totalNumber is passed on as given and is not compared with the row's own numbers here.
    co_await m_coreController->SetupAsync(setupData, patternMaster, totalNumber, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit2
