#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp15/NumberAdditionCarryUp15Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp15 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp15Controller, NumberAdditionCarryUp15Controller);

namespace {
// Ten places in two columns hold the larger addend of any carrying problem (at most nine).
constexpr int kLayoutPositionCount = 10;
constexpr int kSpriteButtonColumn = 2;
}  // namespace

Platform::Task<> NumberAdditionCarryUp15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem, kLayoutPositionCount, kSpriteButtonColumn);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp15
