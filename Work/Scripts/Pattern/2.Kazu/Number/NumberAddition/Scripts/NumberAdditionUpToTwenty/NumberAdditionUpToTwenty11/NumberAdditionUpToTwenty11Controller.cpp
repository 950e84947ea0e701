/*
 * Connects the shared problem picker to this work's core controller, accepting any row that has
 * the drawn total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty11/NumberAdditionUpToTwenty11Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty11 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty11Controller, NumberAdditionUpToTwenty11Controller);

Platform::Task<> NumberAdditionUpToTwenty11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Throws when no problem fits, so the core controller is never started without one.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty11
