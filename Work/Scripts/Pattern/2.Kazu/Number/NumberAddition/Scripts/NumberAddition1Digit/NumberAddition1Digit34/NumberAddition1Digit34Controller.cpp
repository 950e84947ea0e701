/*
 * Creates choice numbers from the right number of the row and gives them to the core with the row
 * and the caller's start number, so the child looks for the second addend, not the total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit34/NumberAddition1Digit34Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore34/NumberAdditionCore34Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit34 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit34Controller, NumberAddition1Digit34Controller);

Platform::Task<> NumberAddition1Digit34Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // For 3 + 4 = 7 the choices are created from 4. The list is a temporary and stays alive until
    // the awaited setup has finished.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.RightNumber(), 5, 10, 3, 0), startNumber);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit34
