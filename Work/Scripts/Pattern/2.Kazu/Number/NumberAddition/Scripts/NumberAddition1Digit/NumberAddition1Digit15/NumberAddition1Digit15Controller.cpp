/*
 * Forwards an addition row to the core controller with its total and a fixed column count, at the
 * default speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit15/NumberAddition1Digit15Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit15 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit15Controller, NumberAddition1Digit15Controller);

namespace {
// Pictures per row of the grid; the same for every total.
constexpr int kSpriteButtonColumn = 2;
}

Platform::Task<> NumberAddition1Digit15Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // The total fills two arguments in a row: for 3 + 4 both are 7, so the core gets the same
    // number twice.
    co_await m_coreController->SetupAsync(setupData, patternMaster, patternMaster.TotalNumber(), patternMaster.TotalNumber(), NumberEffectSpeedType::DEFAULT, kSpriteButtonColumn);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit15
