/*
 * Picks a problem whose left number is above ten and hands it to the core controller with a line
 * start of 11 and the drag tutorial switched on.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty44/NumberAdditionUpToTwenty44Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty44 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty44Controller, NumberAdditionUpToTwenty44Controller);

namespace {
// The line starts at the smallest left number.
constexpr int kStartNumber = 11;
constexpr bool kIsDragTutorial = true;
}  // namespace

Platform::Task<> NumberAdditionUpToTwenty44Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The rule and kStartNumber belong together: a row such as 9 + 4 would have its left number
    // before the line begins.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber, kIsDragTutorial);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty44
