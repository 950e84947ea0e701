/*
 * Chooses the answer numbers for the right addend, with a case of its own for very small totals,
 * and passes them to the core with the row.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit9/NumberAddition1Digit9Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit9 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit9Controller, NumberAddition1Digit9Controller);

Platform::Task<> NumberAddition1Digit9Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    const int total = patternMaster.TotalNumber(), right = patternMaster.RightNumber();
    // Totals 2 and 3 go through FixedOrCreate with the list 1, 2, 3; the rest are created around
    // the right number with the total as an argument. So 1 + 2 = 3 takes the first way, and 2 + 3
    // = 5 calls Create(3, 5, 5, 3, 0).
    std::vector<int> choiceNumbers = total == 2 || total == 3 ? NumberAdditionChoices::FixedOrCreate({1, 2, 3}, right, 5, total, 3)
                                                              : ChoiceNumbersCreator::Create(right, 5, total, 3, 0);
    co_await m_coreController->SetupAsync(setupData, patternMaster, std::move(choiceNumbers), NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit9
