/*
 * Builds a list of choice numbers from both addends of a row and the caller's limit, then waits
 * while the layout 12 core sets itself up with it. Nothing about the problem is kept in this
 * class.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit12/NumberAddition2Digit12Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore12/NumberAdditionCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit12 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit12Controller, NumberAddition2Digit12Controller);

// The coroutine holds setupData and patternMaster by reference, so the caller must keep both alive
// until the task has finished.
Platform::Task<> NumberAddition2Digit12Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int maxNumber) {
    auto* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException();
    // The limit goes last, after the left and right numbers: 8 + 5 with maxNumber 20 asks for
    // choices from (8, 5, 20).
    co_await core->SetupAsync(setupData, patternMaster, NumberAdditionChoiceNumbers::AddendsAndDistractorUpToTwenty(patternMaster.LeftNumber(), patternMaster.RightNumber(), maxNumber), NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit12
