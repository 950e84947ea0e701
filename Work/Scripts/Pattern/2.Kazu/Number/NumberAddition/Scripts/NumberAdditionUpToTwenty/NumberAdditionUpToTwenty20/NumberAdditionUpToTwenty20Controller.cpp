/*
 * Obtains a problem for the task without restricting the left number, then has the core controller
 * build the work.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty20/NumberAdditionUpToTwenty20Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty20 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty20Controller, NumberAdditionUpToTwenty20Controller);

Platform::Task<> NumberAdditionUpToTwenty20Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The reference avoids a copy and stays valid through the await while the picker keeps its
    // table.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty20
