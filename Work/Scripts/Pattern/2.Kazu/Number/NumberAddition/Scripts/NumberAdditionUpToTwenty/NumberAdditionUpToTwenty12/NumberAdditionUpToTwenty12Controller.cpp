/*
 * Draws a problem with a left number above ten and starts the core controller with it and an upper
 * number limit.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty12/NumberAdditionUpToTwenty12Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty12Controller, NumberAdditionUpToTwenty12Controller);

namespace {
// The distractor stays within the family's numbers, below twenty.
constexpr int kMaxNumber = 20;
}  // namespace

Platform::Task<> NumberAdditionUpToTwenty12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // With the left number at 11 or more, a total of 17 leaves at most 6 for the right number.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem, kMaxNumber);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty12
