/*
 * Gives the layout 14 core a row and the choice numbers made from its two addends, with the limit
 * fixed here instead of coming from the caller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit14/NumberAddition2Digit14Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit14 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit14Controller, NumberAddition2Digit14Controller);

Platform::Task<> NumberAddition2Digit14Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // The missing reference is reported before any choice numbers are made, so a failed setup does
    // no partial work here.
    if (!core) throw Platform::NullReferenceException();
    // For 8 + 5 the helper gets (8, 5, 19). The list is a temporary of the awaited expression, so
    // it lives until the core's setup has finished, even where the core suspends.
    co_await core->SetupAsync(setupData, patternMaster, NumberAdditionChoiceNumbers::AddendsAndNeighbour(patternMaster.LeftNumber(), patternMaster.RightNumber(), 19), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit14
