/*
 * Creates choice numbers from the right number of a row and hands them to the core with the row
 * and the fast effect speed. The core reference is checked first, so no choices are created when
 * it is missing.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit11/NumberAddition2Digit11Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore11/NumberAdditionCore11Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit11 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit11Controller, NumberAddition2Digit11Controller);

Platform::Task<> NumberAddition2Digit11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // For 8 + 5 = 13 the list is created from 5, the number that completes the total. It is a
    // temporary that lasts until the awaited setup is done.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.RightNumber(), 3, 20, 2, 0), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit11
