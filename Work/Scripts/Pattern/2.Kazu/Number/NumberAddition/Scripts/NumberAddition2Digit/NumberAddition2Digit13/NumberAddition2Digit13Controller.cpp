/*
 * Sets up the layout 13 core with choice numbers built around the row's right number, at the fast
 * effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit13/NumberAddition2Digit13Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore13/NumberAdditionCore13Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit13 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit13Controller, NumberAddition2Digit13Controller);

// Takes no limit from the caller; the range of the choices is fixed in the call below.
Platform::Task<> NumberAddition2Digit13Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The right number is the value the choices are made for, so 8 + 5 passes 5, not 13. The 20
    // and the 3 stand where NumberAddition2Digit27Controller passes its maxNumber and choiceCount.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.RightNumber(), 5, 20, 3, 0), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit13
