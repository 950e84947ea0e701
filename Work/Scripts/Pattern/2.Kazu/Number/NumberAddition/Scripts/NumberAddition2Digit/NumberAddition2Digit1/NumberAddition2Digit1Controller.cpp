/*
 * Creates choice numbers from the total of a row and passes both to the core at the fast effect
 * speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit1/NumberAddition2Digit1Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit1 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit1Controller, NumberAddition2Digit1Controller);

Platform::Task<> NumberAddition2Digit1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // The total is the number asked for: 8 + 5 gives a list created from 13.
    std::vector<int> choiceNumbers = ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, 20, 3, 0);
    // The list is given up here, so it must not be read after this call.
    co_await m_coreController->SetupAsync(setupData, patternMaster, std::move(choiceNumbers), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit1
