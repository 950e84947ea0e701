/*
 * Draws a problem with a left number above ten and gives the core controller the size and column
 * count of the picture layout along with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty15/NumberAdditionUpToTwenty15Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty15 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty15Controller, NumberAdditionUpToTwenty15Controller);

namespace {
// Twenty places in four columns hold every sum of the family.
constexpr int kLayoutPositionCount = 20;
// With 20 places, four columns make 20 / 4 = 5 rows, so the two constants should be changed
// together.
constexpr int kSpriteButtonColumn = 4;
}  // namespace

Platform::Task<> NumberAdditionUpToTwenty15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem, kLayoutPositionCount, kSpriteButtonColumn);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty15
