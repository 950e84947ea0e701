/*
 * Passes an addition row to the core with two fixed extra arguments, so callers supply only the
 * row.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit44/NumberAddition1Digit44Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit44 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit44Controller, NumberAddition1Digit44Controller);

Platform::Task<> NumberAddition1Digit44Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    auto* core = m_coreController.Get();
    // Stops here when the reference is not set, before the core is touched.
    if (!core) throw Platform::NullReferenceException();
    // The 1 and the true are the same for every row; a caller that needs other values cannot set
    // them through this class.
    co_await core->SetupAsync(setupData, patternMaster, 1, true);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit44
