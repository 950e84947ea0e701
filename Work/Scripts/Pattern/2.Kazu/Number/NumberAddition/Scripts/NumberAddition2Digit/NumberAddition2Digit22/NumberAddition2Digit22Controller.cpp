/*
 * Sets up the layout 22 core with a row and a fixed upper number, leaving any choice of numbers to
 * the core.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit22/NumberAddition2Digit22Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore22/NumberAdditionCore22Controller.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit22 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit22Controller, NumberAddition2Digit22Controller);

Platform::Task<> NumberAddition2Digit22Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // Stops the setup before the core is used; the exception is raised inside the coroutine body
    // and so passes through the task.
    if (!core) throw Platform::NullReferenceException();
    // The 19 is the same for all rows, so 8 + 5 and 3 + 4 are both sent with it.
    co_await core->SetupAsync(setupData, patternMaster, 19, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit22
