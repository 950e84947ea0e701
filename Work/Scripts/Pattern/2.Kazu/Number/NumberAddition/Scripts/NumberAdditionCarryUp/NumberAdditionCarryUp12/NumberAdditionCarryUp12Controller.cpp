#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp12/NumberAdditionCarryUp12Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp12Controller, NumberAdditionCarryUp12Controller);

namespace {
// The parts of a carrying sum are single digits, so the distractor stays below ten too.
constexpr int kMaxNumber = 10;
}  // namespace

Platform::Task<> NumberAdditionCarryUp12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem, kMaxNumber);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp12
