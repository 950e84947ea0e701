/*
 * Sets up the layout 24 core with choice numbers built around the row's total, at the fast effect
 * speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit24/NumberAddition2Digit24Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit24 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit24Controller, NumberAddition2Digit24Controller);

// The row is read while the coroutine runs, so it must outlive the task and not just the call.
Platform::Task<> NumberAddition2Digit24Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The choices are made for the sum: 8 + 5 passes 13. Apart from that first value, the numbers
    // match those used by NumberAddition2Digit13Controller, which passes the right number.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, 20, 3, 0), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit24
