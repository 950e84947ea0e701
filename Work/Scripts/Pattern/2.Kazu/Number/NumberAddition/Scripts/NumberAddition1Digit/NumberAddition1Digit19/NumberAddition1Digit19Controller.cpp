/*
 * Prepares a choice task about the right part of a sum: the choices come from that part and the
 * total, and the core controller is awaited with them at the default speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit19/NumberAddition1Digit19Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit19 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit19Controller, NumberAddition1Digit19Controller);

Platform::Task<> NumberAddition1Digit19Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // Stops here when the reference is unset, before any choices are made or the core is called.
    if (!core) throw Platform::NullReferenceException();
    // The part comes first and the total second: 3 + 4 gives 4 and 7. Swapping them would still
    // compile, as both are ints.
    co_await core->SetupAsync(setupData, patternMaster, NumberAdditionChoiceNumbers::SplitPartWithinTen(patternMaster.RightNumber(), patternMaster.TotalNumber()), NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit19
