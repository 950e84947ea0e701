/*
 * Sets up the layout 20 core with choice numbers derived from the row's right number and its
 * total; the left number takes no part in building them here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit20/NumberAddition2Digit20Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore20/NumberAdditionCore20Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit20 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit20Controller, NumberAddition2Digit20Controller);

// The task completes after the core's own setup has completed, so a caller that awaits it can rely
// on the core being set up.
Platform::Task<> NumberAddition2Digit20Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The part comes first and the whole second: 8 + 5 asks for choices from (5, 13). Both are
    // ints, so a swapped pair would compile unnoticed.
    co_await core->SetupAsync(setupData, patternMaster, NumberAdditionChoiceNumbers::SplitPartUpToTwenty(patternMaster.RightNumber(), patternMaster.TotalNumber()), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit20
