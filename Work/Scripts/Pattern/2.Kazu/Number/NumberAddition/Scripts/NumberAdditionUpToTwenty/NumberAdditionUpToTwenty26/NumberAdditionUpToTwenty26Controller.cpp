#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty26/NumberAdditionUpToTwenty26Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty26 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty26Controller, NumberAdditionUpToTwenty26Controller);

namespace {
// The line runs from ten, so every left number above ten is on it.
constexpr int kStartNumber = 10;
}  // namespace

Platform::Task<> NumberAdditionUpToTwenty26Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty26
