/*
 * Turns the caller's limit and choice count into a list of numbers around the row's total, then
 * sets up the layout 27 core with that list and the line settings.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit27/NumberAddition2Digit27Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore27/NumberAdditionCore27Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit27 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit27Controller, NumberAddition2Digit27Controller);

// Four ints follow each other, so a caller that mixes up their order gets no compile error.
Platform::Task<> NumberAddition2Digit27Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber, int maxNumber, int choiceCount, int addNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // maxNumber and choiceCount end here and reach the core only through the list: 8 + 5 with 20
    // and 3 calls Create(13, 5, 20, 3, 0).
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, maxNumber, choiceCount, 0), startNumber, addNumber, 0.25f);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit27
