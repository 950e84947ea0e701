/*
 * Hands an addition row to the core controller with a fixed number and the default speed, once the
 * reference to the core has been checked.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit22/NumberAddition1Digit22Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore22/NumberAdditionCore22Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit22 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit22Controller, NumberAddition1Digit22Controller);

Platform::Task<> NumberAddition1Digit22Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // An unset reference is reported as an exception before the core is touched.
    if (!core) throw Platform::NullReferenceException();
    // The 9 does not depend on the row: 1 + 2 and 4 + 5 both send it. The addends reach the core
    // only inside patternMaster.
    co_await core->SetupAsync(setupData, patternMaster, 9, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit22
