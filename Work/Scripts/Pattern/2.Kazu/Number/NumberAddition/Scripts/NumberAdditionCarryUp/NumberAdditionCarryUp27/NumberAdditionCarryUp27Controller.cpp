/*
 * Sets up a hopping screen from a carrying problem, giving the core controller the left addend as
 * the start along with fixed limits for this variant.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp27/NumberAdditionCarryUp27Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp27 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp27Controller, NumberAdditionCarryUp27Controller);

namespace {
// Carrying sums of two single digits reach at most 9 + 9 = 18, so they fit under this limit.
constexpr int kMaxNumber = 20;
constexpr int kChoiceCount = 3;
constexpr int kAddNumber = 1;  // one hop per step
}  // namespace

Platform::Task<> NumberAdditionCarryUp27Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // The last three arguments are all plain ints, so swapping them would still compile.
    co_await m_coreController->SetupAsync(setupData, problem, problem.LeftNumber(), kMaxNumber, kChoiceCount, kAddNumber);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp27
