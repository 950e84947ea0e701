/*
 * Prepares a choice task about the total of one addition row: the choice numbers are created from
 * the total, and the core controller is awaited with them at the default speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit24/NumberAddition1Digit24Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit24 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit24Controller, NumberAddition1Digit24Controller);

Platform::Task<> NumberAddition1Digit24Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // Comes before the choices are created, so an unset reference fails without doing that work.
    if (!core) throw Platform::NullReferenceException();
    // Only the total varies between tasks; the other four arguments are fixed and match those in
    // NumberAddition1Digit1Controller. For 3 + 4 the first argument is 7.
    co_await core->SetupAsync(setupData, patternMaster, ChoiceNumbersCreator::Create(patternMaster.TotalNumber(), 5, 10, 3, 0), NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit24
