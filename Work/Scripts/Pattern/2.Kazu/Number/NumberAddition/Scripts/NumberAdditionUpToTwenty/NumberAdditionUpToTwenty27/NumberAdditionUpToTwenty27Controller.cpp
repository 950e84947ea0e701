/*
 * Sets up a number line addition task by picking one problem row for the task and handing it to
 * the core controller together with the fixed shape of the line.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty27/NumberAdditionUpToTwenty27Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty27 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty27Controller, NumberAdditionUpToTwenty27Controller);

namespace {
// A line of ten to twenty in steps of one, three choices.
constexpr int kStartNumber = 10;
constexpr int kMaxNumber = 20;
constexpr int kChoiceCount = 3;
constexpr int kAddNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionUpToTwenty27Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    // The last four arguments are plain ints, so a swapped pair would still compile: first number
    // 10, last number 20, 3 choices, step 1.
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber, kMaxNumber, kChoiceCount, kAddNumber);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty27
