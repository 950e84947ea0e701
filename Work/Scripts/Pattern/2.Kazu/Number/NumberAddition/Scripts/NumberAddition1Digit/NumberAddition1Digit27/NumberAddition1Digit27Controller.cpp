/*
 * Builds the choice numbers for an addition row and passes them to the core together with the row
 * and the caller's start number. The choices are made from the total, so the total is the number
 * asked for here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit27/NumberAddition1Digit27Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore27/NumberAdditionCore27Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit27 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit27Controller, NumberAddition1Digit27Controller);

Platform::Task<> NumberAddition1Digit27Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The choice list is a temporary that lives until this co_await has finished, so the core can
    // read it during the whole setup. For 3 + 4 the list is created from 7. The other arguments,
    // apart from the start number, are the same for every row.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, 10, 3, 0), startNumber, 1, 0.25f);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit27
