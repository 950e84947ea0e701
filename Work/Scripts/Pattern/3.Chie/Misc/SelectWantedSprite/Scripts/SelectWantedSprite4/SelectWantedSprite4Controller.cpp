/*
 * Draws a task and a pair of pictures from its group, then leaves the board, its buttons and its
 * title to the core controller.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite4/SelectWantedSprite4Controller.h"

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectWantedSprite4 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite4Controller, SelectWantedSprite4Controller);

SelectWantedSprite::Needs SelectWantedSprite4Controller::Needs() { return {.leastTotal = 2, .mostTotal = 8, .lookAlikePair = true}; }

Platform::Task<> SelectWantedSprite4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    // The copy lives in the coroutine frame, so data does not depend on the caller's object once
    // the setup suspends.
    const WorkMixPatternSetupData data = setupData;
    const WantedTask task = DrawTask(data, Needs());
    // The pair depends on the group alone; the number of buttons goes separately to the core as
    // task.total.
    const OddPair pair = DrawOddPair(task.group, task.groupId);
    // No names: the buttons carry no labels, and the board sets its own title.
    std::string noName, noOddName;
    // Both strings are named locals moved into the call, so they are empty on purpose and not read
    // again here.
    co_await m_coreController->SetupAsync(data, pair.right, pair.odd, std::move(noName), std::move(noOddName), task.total);
}

}  // namespace MyProject::SelectWantedSprite4
