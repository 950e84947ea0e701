/*
 * Prepares a choice task from one addition row: the choices are derived from its two addends, and
 * the core controller is then awaited with them at the default speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit14/NumberAddition1Digit14Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit14 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit14Controller, NumberAddition1Digit14Controller);

Platform::Task<> NumberAddition1Digit14Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // Checked before the choices are built, so an unset reference ends in this exception and not
    // in a call through a null pointer.
    if (!core) throw Platform::NullReferenceException();
    // Both addends go to the helper along with a fixed 9; for 3 + 4 it gets 3, 4 and 9. The total
    // is not passed separately.
    co_await core->SetupAsync(setupData, patternMaster, NumberAdditionChoiceNumbers::AddendsAndNeighbour(patternMaster.LeftNumber(), patternMaster.RightNumber(), 9), NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit14
