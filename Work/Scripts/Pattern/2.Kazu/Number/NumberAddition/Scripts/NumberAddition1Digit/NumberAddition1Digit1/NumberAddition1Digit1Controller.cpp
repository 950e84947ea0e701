/*
 * Turns one addition row into a task for the core controller, building the choice numbers from the
 * row's total and awaiting the core's setup at the default speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit1/NumberAddition1Digit1Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit1 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit1Controller, NumberAddition1Digit1Controller);

Platform::Task<> NumberAddition1Digit1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    std::vector<int> choiceNumbers = ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, 10, 3, 0);
    // The list is moved since it is not needed again. Both records are held by reference, so the
    // caller keeps them alive until the task ends.
    co_await m_coreController->SetupAsync(setupData, patternMaster, std::move(choiceNumbers), NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit1
